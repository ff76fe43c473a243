/*
 * Fills a tree control by sending it one insert message per item, in one of two layouts chosen by
 * the manifest's tree flag. One layout groups the entries under fixed captions, the other builds
 * folders from each entry's place. In both, an entry's item carries its index in manifest.entries,
 * so the manifest must keep its order while the tree is in use. Folders are expanded only after
 * their children exist, and the first entry's item comes back to be selected.
 */
#include "module_tree.h"

#include <commctrl.h>

#include <map>
#include <string>

namespace workbench {

namespace {

// A group takes up to two kinds; a group of one kind names it twice, so the test in FillByKind
// needs no special case.
struct Group {
    const char *caption;
    ModuleKind kinds[2];
};

const Group groups[] = {
    {"Глобальный модуль", {ModuleKind::Global, ModuleKind::Global}},
    {"Модули", {ModuleKind::Module, ModuleKind::Module}},
    {"Формы и отчеты", {ModuleKind::Workbook, ModuleKind::Workbook}},
    {"Описания и справка", {ModuleKind::Description, ModuleKind::UserHelp}},
    {"Внешние файлы", {ModuleKind::External, ModuleKind::External}},
};

// A configuration this small opens with every object unfolded; a larger one with its
// kinds only.
const size_t maxUnfolded = 300;

HTREEITEM AddItem(HWND tree, HTREEITEM parent, const std::string &text, LPARAM param) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    // The control copies the text during the call, so the string need not outlive it.
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPSTR>(text.c_str());
    insert.item.lParam = param;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void Expand(HWND tree, HTREEITEM item) {
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

HTREEITEM FillByKind(HWND tree, const Manifest &manifest) {
    HTREEITEM first = nullptr;
    for (const Group &group : groups) {
        HTREEITEM groupItem = nullptr;
        for (size_t i = 0; i < manifest.entries.size(); i++) {
            const ManifestEntry &entry = manifest.entries[i];
            // A kind found in no group gets no item at all.
            if (entry.kind != group.kinds[0] && entry.kind != group.kinds[1])
                continue;
            // The caption is added with its first entry, so a group without entries does not
            // appear.
            if (!groupItem)
                groupItem = AddItem(tree, TVI_ROOT, group.caption, -1);
            HTREEITEM item = AddItem(tree, groupItem, entry.name, static_cast<LPARAM>(i));
            if (!first)
                first = item;
        }
        if (groupItem)
            Expand(tree, groupItem);
    }
    return first;
}

HTREEITEM FillByPlace(HWND tree, const Manifest &manifest) {
    HTREEITEM first = nullptr;
    // The items of kinds, objects and forms by the captions on the way to them.
    std::map<std::string, HTREEITEM> folders;
    // Expanding has to wait: a folder has no children when it is created, and TVM_EXPAND does
    // nothing to an item without any.
    std::vector<HTREEITEM> unfold;
    const bool unfoldAll = manifest.entries.size() <= maxUnfolded;
    for (size_t i = 0; i < manifest.entries.size(); i++) {
        const ManifestEntry &entry = manifest.entries[i];
        HTREEITEM parent = TVI_ROOT;
        std::string key;
        for (size_t depth = 0; depth < entry.place.size(); depth++) {
            // The key is the whole way down, not the caption alone: place {A, B} gives "A\" and
            // then "A\B\", so a B under another parent stays a separate folder.
            key += entry.place[depth] + '\\';
            HTREEITEM &item = folders[key];
            if (!item) {
                item = AddItem(tree, parent, entry.place[depth], -1);
                if (depth == 0 || unfoldAll)
                    unfold.push_back(item);
            }
            parent = item;
        }
        // Under its object a module is named by what it is of the object ("МодульФормы");
        // its window's caption gives the full name.
        const size_t dot = entry.place.empty() ? std::string::npos : entry.name.rfind('.');
        // With a place, "A.B.C" is shown as "C". An entry without a place sits at the root under
        // its full name.
        HTREEITEM item = AddItem(tree, parent, dot == std::string::npos ? entry.name : entry.name.substr(dot + 1),
                                 static_cast<LPARAM>(i));
        if (!first)
            first = item;
    }
    for (HTREEITEM item : unfold)
        Expand(tree, item);
    return first;
}

}

void FillModuleTree(HWND tree, const Manifest &manifest) {
    HTREEITEM first = manifest.tree ? FillByPlace(tree, manifest) : FillByKind(tree, manifest);
    if (first)
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
}

}
