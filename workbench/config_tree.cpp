/*
 * Finds a configuration's folder tree on disk and turns it into manifest entries. ReadConfigFolder
 * chooses between a manifest file and a tree; for a tree, FindConfigTree locates the root and
 * TreeReader walks down from it, adding entries as it meets them. The order of that walk decides
 * the module IDs, so the sorting in List and by kind is part of the result. Folder paths are
 * joined to names directly and therefore have to end in a backslash.
 */
#include "config_tree.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace workbench {

namespace {

// Kind folders in the order the Configurator lists the kinds, with the name of one
// object of the kind.
struct KindFolder {
    const char *folder;
    const char *object;
};

const KindFolder kindFolders[] = {
    {"Константы", "Константа"},
    {"Справочники", "Справочник"},
    {"Документы", "Документ"},
    {"ЖурналыДокументов", "ЖурналДокументов"},
    {"Перечисления", "Перечисление"},
    {"Отчеты", "Отчет"},
    {"Обработки", "Обработка"},
    {"ПланыСчетов", "ПланСчетов"},
    {"ВидыСубконто", "ВидСубконто"},
    {"ПараметрыБухгалтерии", "ПараметрыБухгалтерии"},
    {"Регистры", "Регистр"},
    {"ЖурналыРасчетов", "ЖурналРасчетов"},
    {"ВидыРасчетов", "ВидРасчета"},
    {"ГруппыРасчетов", "ГруппаРасчетов"},
    {"ПравилаПерерасчета", "ПравилоПерерасчета"},
    {"Календари", "Календарь"},
    {"Последовательности", "Последовательность"},
    {"КритерииОтбора", "КритерийОтбора"},
    {"ГрафыОтбора", "ГрафаОтбора"},
    {"ОбщиеТаблицы", "ОбщаяТаблица"},
    {"Интерфейсы", "Интерфейс"},
    {"Права", "Права"},
};
// One past the last index of the table: as a sort key it puts unlisted folders after all the
// listed ones, and as a result it must not be used to index the table.
const int unknownKind = static_cast<int>(sizeof kindFolders / sizeof kindFolders[0]);

// What marks the root of a tree.
const char *const rootMarks[] = {"ГлобальныйМодуль.1s", "ОбъектыМетаданных.txt", "gcomp.ini",
                                 "ОписаниеКонфигурации.mdp"};
const char globalModuleFile[] = "ГлобальныйМодуль.1s";
const char descriptionFile[] = "Описание.txt";
const char formModuleName[] = "МодульФормы";
// Deeper than any object's forms go; a loop of links stops here.
const int maxDepth = 8;

// Windows-1251 lower case: the process's own code page need not be that one.
unsigned char Lower(unsigned char ch) {
    // Both ranges lie 0x20 below their lower case: 'A' 0x41 becomes 0x61, and 0xC0 becomes 0xE0.
    // The letter at 0xA8 is outside them and has its pair at 0xB8, hence the separate case below.
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDF))
        return static_cast<unsigned char>(ch + 0x20);
    return ch == 0xA8 ? 0xB8 : ch;
}

std::string Lowered(const std::string &text) {
    std::string result = text;
    for (char &ch : result)
        ch = static_cast<char>(Lower(static_cast<unsigned char>(ch)));
    return result;
}

bool SameName(const std::string &a, const std::string &b) {
    return Lowered(a) == Lowered(b);
}

bool EndsWith(const std::string &name, const std::string &end) {
    // The length test has to come first: with a name shorter than the ending, the unsigned
    // subtraction would wrap and substr would throw.
    return name.size() >= end.size() && SameName(name.substr(name.size() - end.size()), end);
}

struct Listing {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// The folder's files and folders, each by name without regard to case; hidden ones
// (".git") left out.
Listing List(const std::string &folder) {
    Listing listing;
    WIN32_FIND_DATAA data;
    // Without the short names, which cost the system a search of their own for each.
    HANDLE find = FindFirstFileExA((folder + "*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    // A folder that cannot be listed gives the same empty result as one with nothing in it, so
    // callers simply find no files there.
    if (find == INVALID_HANDLE_VALUE)
        return listing;
    do {
        const std::string name = data.cFileName;
        // The test for a dot also drops "." and "..", which would otherwise lead ReadFolder back
        // into the same folder or up out of it.
        if (name.empty() || name[0] == '.')
            continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            listing.folders.push_back(name);
        else
            listing.files.push_back(name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    // The file system promises no particular order, and without a fixed one the IDs could differ
    // between two copies of the same tree.
    const auto byName = [](const std::string &a, const std::string &b) { return Lowered(a) < Lowered(b); };
    std::sort(listing.files.begin(), listing.files.end(), byName);
    std::sort(listing.folders.begin(), listing.folders.end(), byName);
    return listing;
}

bool HasFile(const Listing &listing, const char *name) {
    for (const std::string &file : listing.files) {
        if (SameName(file, name))
            return true;
    }
    return false;
}

bool IsRoot(const std::string &folder) {
    const Listing listing = List(folder);
    for (const char *mark : rootMarks) {
        if (HasFile(listing, mark))
            return true;
    }
    return false;
}

// The index serves both as the sort key of the kinds and as the way to the object's name in the
// table.
int KindOrder(const std::string &folder) {
    for (int i = 0; i < unknownKind; i++) {
        if (SameName(folder, kindFolders[i].folder))
            return i;
    }
    return unknownKind;
}

// A further form's folder "ФормаСписка.fls" shows as "ФормаСписка".
std::string FolderCaption(const std::string &folder) {
    return EndsWith(folder, ".fls") ? folder.substr(0, folder.size() - 4) : folder;
}

// Walks one tree for one manifest. The counter of IDs runs on through all folders, so a reader is
// used for a single ReadRoot; the manifest is held by reference and must outlive it.
class TreeReader {
public:
    TreeReader(const std::string &root, Manifest &manifest) : root(root), manifest(manifest) {}

    void ReadRoot() {
        const Listing listing = List(root);
        // A pass of its own puts the global module ahead of the other root modules, wherever its
        // name sorts among them.
        for (const std::string &file : listing.files) {
            if (SameName(file, globalModuleFile))
                Add(ModuleKind::Global, file, "ГлобальныйМодуль", {});
        }
        for (const std::string &file : listing.files) {
            if (SameName(file, descriptionFile))
                Add(ModuleKind::Description, file, "Описание", {});
            else if (!SameName(file, globalModuleFile) && EndsWith(file, ".1s"))
                Add(ModuleKind::Module, file, file.substr(0, file.size() - 3), {});
        }
        std::vector<std::string> kinds = listing.folders;
        // Folders outside the table all share one key; the stable sort leaves them in the name
        // order that List gave.
        std::stable_sort(kinds.begin(), kinds.end(), [](const std::string &a, const std::string &b) {
            return KindOrder(a) < KindOrder(b);
        });
        // The kind folder itself is depth 1. "Документы\Счет\МодульФормы.1s" is reached with the
        // prefix "Документ", then "Документ.Счет", and ends as the workbook
        // "Документ.Счет.МодульФормы" placed under "Документы", "Счет".
        for (const std::string &kind : kinds)
            ReadFolder(kind + "\\", {kind}, ObjectKindName(kind), 1);
    }

private:
    // The modules of a folder below the root, then its folders; `prefix` is the start
    // of the full names of what is in it ("Документ.Счет").
    void ReadFolder(const std::string &relative, const std::vector<std::string> &place,
                    const std::string &prefix, int depth) {
        const Listing listing = List(root + relative);
        for (const std::string &file : listing.files) {
            if (!EndsWith(file, ".1s"))
                continue;
            const std::string base = file.substr(0, file.size() - 3);
            Add(SameName(base, formModuleName) ? ModuleKind::Workbook : ModuleKind::Module, relative + file,
                prefix + "." + base, place);
        }
        // A second pass, so that a description follows the modules of its folder instead of being
        // sorted among them.
        for (const std::string &file : listing.files) {
            if (SameName(file, descriptionFile))
                Add(ModuleKind::Description, relative + file, prefix + ".Описание", place);
        }
        // Checked after the files are added: a folder at depth 8 still gives its own modules, and
        // only the folders below it are skipped.
        if (depth >= maxDepth)
            return;
        for (const std::string &folder : listing.folders) {
            std::vector<std::string> below = place;
            below.push_back(FolderCaption(folder));
            // The path on disk keeps the folder's real name, with ".fls", while the place and the
            // full name take the caption without it.
            ReadFolder(relative + folder + "\\", below, prefix + "." + FolderCaption(folder), depth + 1);
        }
    }

    void Add(ModuleKind kind, const std::string &file, const std::string &name,
             const std::vector<std::string> &place) {
        ManifestEntry entry;
        entry.kind = kind;
        // A description gets -1 and leaves the counter alone, so the module IDs have no gaps where
        // descriptions stand between them.
        entry.id = kind == ModuleKind::Description ? -1 : ++lastId;
        entry.file = file;
        entry.path = root + file;
        entry.name = name;
        entry.place = place;
        manifest.entries.push_back(entry);
    }

    const std::string root;
    Manifest &manifest;
    long lastId = 0;
};

// The folder's own name, without the path before it.
std::string LastName(const std::string &folder) {
    std::string path = folder;
    // Trailing backslashes go first, or the name after the last one would be empty:
    // "C:\work\conf\" gives "conf". A bare drive such as "C:\" gives an empty name.
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    const size_t slash = path.find_last_of("\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}

std::string ObjectKindName(const std::string &folder) {
    const int order = KindOrder(folder);
    return order < unknownKind ? kindFolders[order].object : folder;
}

std::string FindConfigTree(const std::string &folder) {
    const std::string top = NormaliseFolder(folder);
    if (IsRoot(top))
        return top;
    for (const std::string &below : List(top).folders) {
        if (IsRoot(top + below + "\\"))
            return top + below + "\\";
    }
    return std::string();
}

bool ReadConfigTree(const std::string &folder, Manifest &manifest, std::string &error) {
    // Cleared before the search, so after a failure the caller holds an empty manifest and not the
    // entries of an earlier one.
    manifest = Manifest();
    const std::string root = FindConfigTree(folder);
    if (root.empty()) {
        error = "В папке " + NormaliseFolder(folder) + " нет ни manifest.txt, ни дерева конфигурации (" +
                globalModuleFile + ")";
        return false;
    }
    manifest.folder = root;
    manifest.tree = true;
    manifest.title = LastName(folder);
    TreeReader(root, manifest).ReadRoot();
    return true;
}

bool ReadConfigFolder(const std::string &folder, Manifest &manifest, std::string &error) {
    const std::string manifestPath = NormaliseFolder(folder) + "manifest.txt";
    // The tree is read only if there is no manifest and a root was found. With neither,
    // LoadManifest is still called and its result and error are the ones returned.
    if (GetFileAttributesA(manifestPath.c_str()) == INVALID_FILE_ATTRIBUTES && !FindConfigTree(folder).empty())
        return ReadConfigTree(folder, manifest, error);
    return LoadManifest(folder, manifest, error);
}

}
