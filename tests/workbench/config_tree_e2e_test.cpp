// A configuration as a repository keeps it, opened by its folder in the real workbench:
// the tree by kind and object, modules opened from it with the mouse, edited with the
// keyboard and saved, each file keeping its own line ends; and the references of a
// global procedure found with the plug-in's key, one opened from the list.
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Dialog control of the references list that shows the text around the chosen line; the second
// test reads it once for the first entry and once after a click.
const int previewID = IDC_LINE_PREVIEW;

const char fixture[] = TEST_DATA_DIR "\\config_tree";
// Has to hold bare LF line ends only: the first test asserts that it has no CR, and both tests
// build the expected saved text by matching a line together with its "\n".
const char lfForm[] = "stock/src/Документы/АвансовыйОтчет/МодульФормы.1s";
// Has to contain CR LF, the counterpart of the LF file; one save of both then shows whether each
// keeps its own line ends.
const char crLfPosting[] = "stock/src/Документы/АвансовыйОтчет/МодульПроведения.1s";
// Has to end without a line end. The expected text after the save is the old text plus the typed
// comment, so a line end added by the save would fail the comparison.
const char openEnded[] = "stock/src/Документы/ПриходнаяНакладная/МодульПроведения.1s";
const char globalModule[] = "stock/src/ГлобальныйМодуль.1s";

using reach::CaretLine;
using reach::Sci;

// Memory in the workbench's process, for the tree control's answers.
class RemoteMemory {
public:
    // Tree messages such as TVM_GETITEMA carry a pointer that the control follows in its own
    // process, so the structure has to lie there and not in the test. If the process cannot be
    // opened, the address stays null and Read and Write return false.
    RemoteMemory(DWORD process, size_t size)
        : handle(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process)),
          address(handle ? VirtualAllocEx(handle, nullptr, size, MEM_COMMIT, PAGE_READWRITE) : nullptr) {}
    ~RemoteMemory() {
        // The memory is freed before the handle is closed, as freeing it needs the handle.
        // MEM_RELEASE takes the whole block and requires a size of 0.
        if (address)
            VirtualFreeEx(handle, address, 0, MEM_RELEASE);
        if (handle)
            CloseHandle(handle);
    }
    // The result is an address in the workbench's process: it may go into a message or a structure
    // sent there, but must not be dereferenced here.
    char *At(size_t offset) const { return static_cast<char *>(address) + offset; }
    // The offset and size are not compared with the size of the block; callers keep to the layout
    // they allocated.
    bool Write(size_t offset, const void *data, size_t size) const {
        return address && WriteProcessMemory(handle, At(offset), data, size, nullptr);
    }
    bool Read(size_t offset, void *data, size_t size) const {
        return address && ReadProcessMemory(handle, At(offset), data, size, nullptr);
    }

private:
    // Declared before the address on purpose: members are initialised in the order of declaration,
    // and the address's initialiser uses the handle.
    HANDLE handle;
    void *address;
};

// One item of the tree in two forms: the outline lets the whole tree be compared as plain lines,
// while the path tells apart items with the same text, such as the many called МодульФормы.
struct TreeItem {
    HTREEITEM item;
    std::string outline;             // two blanks a level, then the item's text
    std::vector<std::string> path;   // the texts from the top down to the item's own
};

// The flag and the item handle travel by value, so this message needs no RemoteMemory. A null
// result means there is no such item, which is what ends the loop in Collect.
HTREEITEM Next(HWND tree, UINT how, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

// Walks the tree depth first: the loop goes along the siblings, the recursion goes down, and
// `above` carries the texts of the parents. An item is added before its children, so the result
// has the order a fully expanded tree shows.
void Collect(HWND tree, const RemoteMemory &memory, HTREEITEM item, const std::vector<std::string> &above,
             std::vector<TreeItem> &items) {
    for (; item; item = Next(tree, TVGN_NEXT, item)) {
        TVITEMA query = {};
        query.mask = TVIF_TEXT;
        query.hItem = item;
        // The block holds the structure first and the text right behind it. The pointer is the
        // workbench's address of that second part, because the control writes the text there.
        query.pszText = memory.At(sizeof query);
        query.cchTextMax = 256;
        // Starts out all zero and gets at most 255 bytes, so the last byte remains as the
        // terminator. If the query fails, the item is still listed, with an empty text, and its
        // children are still visited.
        char text[256] = "";
        if (memory.Write(0, &query, sizeof query) && SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(memory.At(0))))
            memory.Read(sizeof query, text, sizeof text - 1);
        std::vector<std::string> path = above;
        path.push_back(text);
        // Two blanks for each parent: МодульФормы under Документы and АвансовыйОтчет has two texts
        // above it and so gets four blanks.
        items.push_back(TreeItem{item, std::string(2 * above.size(), ' ') + text, path});
        // The same remote block serves every level, which works because the item's text has been
        // copied out before the recursion overwrites the block.
        Collect(tree, memory, Next(tree, TVGN_CHILD, item), path, items);
    }
}

// Every item of the configuration window's tree, in order.
std::vector<TreeItem> TreeItems(WorkbenchProcess &workbench, HWND tree) {
    std::vector<TreeItem> items;
    // The 256 bytes behind the structure match cchTextMax in Collect; change both together. The
    // structure is written in the test's own layout, so the test and the workbench need the same
    // pointer size.
    RemoteMemory memory(workbench.Id(), sizeof(TVITEMA) + 256);
    Collect(tree, memory, Next(tree, TVGN_ROOT, nullptr), {}, items);
    return items;
}

// A double click on the tree's item of a module, which opens it in the editor; the
// editor once it has the focus.
HWND OpenFromTree(WorkbenchProcess &workbench, HWND tree, const std::vector<std::string> &path, HWND previous) {
    for (const TreeItem &item : TreeItems(workbench, tree)) {
        // The whole path is compared, as the last text alone would match the first of several
        // objects' modules.
        if (item.path != path)
            continue;
        // A RECT has room for the item handle too, which TVM_GETITEMRECT expects at the start of
        // the rectangle it is to fill.
        RemoteMemory memory(workbench.Id(), sizeof(RECT));
        // The item goes in where the rectangle comes out.
        RECT rect = {};
        // Expands the parents and scrolls where needed. It has to come before the rectangle is
        // asked for, since an item that is not visible has none and scrolling would move it.
        SendMessageA(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item.item));
        // The order matters: the handle goes in, the message replaces it with the rectangle, and
        // the rectangle is read back. TRUE asks for the rectangle of the text alone, so that the
        // click lands on the text and not on the blank rest of the row.
        if (!memory.Write(0, &item.item, sizeof item.item) ||
            !SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(memory.At(0))) ||
            !memory.Read(0, &rect, sizeof rect))
            return nullptr;
        // Up to three double clicks. A try counts only if the focus is in an editor other than
        // `previous`; otherwise a module opened earlier could pass for the new one. After the
        // third the result is null, and the caller's assertion reports it.
        for (int attempt = 0; attempt < 3; attempt++) {
            if (!workbench.DoubleClickAt(tree, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}))
                return nullptr;
            HWND editor = workbench.WaitForFocus(componentClass, false, 5000);
            if (editor && editor != previous)
                return editor;
        }
        return nullptr;
    }
    // Reached only when no item has the path. The path must not be empty, as its last text goes
    // into the message.
    ADD_FAILURE() << "no item " << path.back() << " in the tree";
    return nullptr;
}

// The middle of the character at a position of the component's text, once it has painted.
POINT PointOf(HWND editor, size_t pos) {
    // Carries out any pending painting at once, so that the positions asked for next belong to the
    // text as it is shown.
    RedrawWindow(editor, nullptr, nullptr, RDW_UPDATENOW);
    const int x = static_cast<int>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos));
    const int y = static_cast<int>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos));
    return POINT{x + 3, y + static_cast<int>(Sci(editor, SCI_TEXTHEIGHT, 0)) / 2};
}

// A key chord and then text typed, as the user moves to a place and writes there.
void TypeAt(WorkbenchProcess &workbench, const std::vector<std::vector<WORD>> &moves, const std::string &text) {
    // Each inner vector is one chord, its keys held together. A failed assertion returns from this
    // function only, not from the step; RunSteps then sees the failure and leaves out the step's
    // check.
    for (const std::vector<WORD> &move : moves)
        ASSERT_TRUE(workbench.PressChord(move));
    ASSERT_TRUE(workbench.TypeText(text));
    ASSERT_TRUE(workbench.WaitForInputIdle());
}

// Changes the first occurrence only. When there is none it returns a message instead of the text,
// so the comparison that uses it fails and shows what was looked for. A `what` that ends in "()\n"
// also pins the line end, since it does not match "()\r\n".
std::string Replaced(const std::string &text, const std::string &what, const std::string &with) {
    std::string result = text;
    const size_t at = result.find(what);
    if (at == std::string::npos)
        return "(no \"" + what + "\" in the text)";
    return result.replace(at, what.size(), with);
}

// The caption of the module window an editor is in.
std::string FrameCaption(HWND editor) {
    HWND window = editor;
    // Climbs one parent at a time with `window` a step behind `parent`. When the parent is the MDI
    // client, `window` is its direct child, the frame that carries the caption.
    for (HWND parent = GetParent(window); parent; window = parent, parent = GetParent(window)) {
        char className[64] = "";
        GetClassNameA(parent, className, sizeof className);
        if (lstrcmpiA(className, "MDIClient") == 0)
            return WindowTextOf(window);
    }
    return "(no module window)";
}

// The modules shown coloured by lexer 90.
void ExpectColoured(HWND editor, const std::string &word) {
    EXPECT_EQ(Sci(editor, SCI_GETLEXER), 90);
    const std::string text = WindowTextOf(editor);
    const size_t at = text.find(word);
    // Has to stop here: npos + 1 wraps round to 0, and the style of the text's first character
    // would be checked instead.
    ASSERT_NE(at, std::string::npos) << word;
    // Looks at the second position of the word's first occurrence, inside the word and not at its
    // edge. That occurrence must be the keyword itself, not the same letters in a comment or a
    // string.
    EXPECT_EQ(Sci(editor, SCI_GETSTYLEAT, at + 1), SCE_1C_KEYWORD) << word;
}

}  // namespace

// The steps share one workbench and build on each other: three modules are edited in turn, one
// Ctrl+S saves them together, and only then are the files compared and the workbench started anew.
TEST(ConfigTreeEndToEnd, OpenedByPathEditedAndSavedWithEachFilesLineEnds) {
    SampleCopy tree(fixture);
    // Read before the workbench starts, so these are the texts the saved files are measured
    // against, including two files that nobody edits.
    const std::string lf = tree.Read(lfForm), crLf = tree.Read(crLfPosting), open = tree.Read(openEnded),
                      global = tree.Read(globalModule), description = tree.Read("stock/src/Описание.txt");
    // The next three assertions check the sample files themselves. If a checkout had converted
    // their line ends, the test would otherwise prove nothing about keeping them.
    ASSERT_EQ(lf.find('\r'), std::string::npos);
    ASSERT_NE(crLf.find("\r\n"), std::string::npos);
    ASSERT_NE(open.back(), '\n');
    WorkbenchProcess workbench;
    HWND treeView = nullptr;
    HWND form = nullptr, posting = nullptr, ended = nullptr;
    const std::string lfSaved = Replaced(lf, "Процедура ПриОткрытии()\n", "Процедура ПриОткрытии() // правка\n");
    const std::string crLfSaved =
        Replaced(crLf, "Процедура ОбработкаПроведения()\r\n", "Процедура ОбработкаПроведения() // правка\r\n");
    const std::string openSaved = open + " // конец";

    RunSteps("config-tree", {
        {"the workbench starts on the folder of the repository",
         [&] {
             ASSERT_TRUE(workbench.Start({tree.Path("stock")}));
             treeView = workbench.WaitForWindow(treeClass);
             ASSERT_NE(treeView, nullptr);
         },
         [&] {
             std::vector<std::string> outline;
             for (const TreeItem &item : TreeItems(workbench, treeView))
                 outline.push_back(item.outline);
             const std::vector<std::string> expected = {
                 "ГлобальныйМодуль",
                 "Описание",
                 "Справочники",
                 "  Контрагенты",
                 "    МодульФормы",
                 "    ФормаСписка",
                 "      МодульФормы",
                 "Документы",
                 "  АвансовыйОтчет",
                 "    МодульПроведения",
                 "    МодульФормы",
                 "    Описание",
                 "  ПриходнаяНакладная",
                 "    МодульПроведения",
                 "    МодульФормы",
                 "Отчеты",
                 "  ОстаткиТоваров",
                 "    МодульФормы",
                 "ПараметрыБухгалтерии",
                 "  Операция",
                 "    ФормаОперации",
                 "      МодульФормы",
             };
             // Does not stop the step when the outlines differ, so the screenshot is still taken.
             EXPECT_EQ(outline, expected);
             SaveScreenshot("config-tree.png");
         }},
        {"a double click opens a form's module, LF in its file, in a workbook; a line is typed at",
         [&] {
             form = OpenFromTree(workbench, treeView, {"Документы", "АвансовыйОтчет", "МодульФормы"}, nullptr);
             ASSERT_NE(form, nullptr);
             // Ctrl+Home and two Downs lead to the third line, which is index 2 in the check
             // below.
             TypeAt(workbench, {{VK_CONTROL, VK_HOME}, {VK_DOWN}, {VK_DOWN}, {VK_END}}, " // правка");
         },
         [&] {
             ExpectColoured(form, "Процедура");
             EXPECT_EQ(FrameCaption(form), "Документ.АвансовыйОтчет.МодульФормы");
             EXPECT_EQ(workbench.CountWindows(WC_TABCONTROLA, false), 1) << "a form opens with its dialog page";
             EXPECT_EQ(SplitLines(WindowTextOf(form))[2], "Процедура ПриОткрытии() // правка");
         }},
        {"the posting module, CR LF in its file, opens as a plain module and is typed at",
         [&] {
             // The form's editor is passed as the previous one, so it cannot be taken for the
             // posting module's.
             posting = OpenFromTree(workbench, treeView, {"Документы", "АвансовыйОтчет", "МодульПроведения"}, form);
             ASSERT_NE(posting, nullptr);
             TypeAt(workbench, {{VK_CONTROL, VK_HOME}, {VK_END}}, " // правка");
         },
         [&] {
             ExpectColoured(posting, "Процедура");
             EXPECT_EQ(FrameCaption(posting), "Документ.АвансовыйОтчет.МодульПроведения");
             // Still 1, as the form from the step before stays open with its page and this module
             // adds none.
             EXPECT_EQ(workbench.CountWindows(WC_TABCONTROLA, false), 1) << "a plain module has no dialog page";
         }},
        {"a module whose file has no final line end gets a comment at its end",
         [&] {
             ended = OpenFromTree(workbench, treeView, {"Документы", "ПриходнаяНакладная", "МодульПроведения"},
                                 posting);
             ASSERT_NE(ended, nullptr);
             TypeAt(workbench, {{VK_CONTROL, VK_END}}, " // конец");
         },
         [&] { ExpectColoured(ended, "КонецПроцедуры"); }},
        {"Ctrl+S saves the configuration",
         [&] { ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'})); },
         [&] {
             // Each file differs from what the repository holds by the edited line alone.
             EXPECT_EQ(WaitForChange(tree.Path(lfForm), lf), lfSaved);
             EXPECT_EQ(WaitForChange(tree.Path(crLfPosting), crLf), crLfSaved);
             EXPECT_EQ(WaitForChange(tree.Path(openEnded), open), openSaved);
             // These two are read after the three edited files have been compared, and must equal
             // what was read at the start.
             EXPECT_EQ(tree.Read(globalModule), global);
             EXPECT_EQ(tree.Read("stock/src/Описание.txt"), description);
         }},
        {"started again, the module shows what was saved",
         [&] {
             std::string box;
             ASSERT_EQ(workbench.Close(box), 0) << box;
             // Lives only inside this action, so everything about the second run is checked here
             // and the step's own check is empty.
             WorkbenchProcess again;
             ASSERT_TRUE(again.Start({tree.Path("stock"), "--open", "Документ.АвансовыйОтчет.МодульФормы"}));
             HWND reopened = again.WaitForFocus(componentClass);
             ASSERT_NE(reopened, nullptr);
             EXPECT_EQ(SplitLines(WindowTextOf(reopened))[2], "Процедура ПриОткрытии() // правка");
             ASSERT_EQ(again.Close(box), 0) << box;
             // Opening and closing without an edit must leave the file as the save wrote it.
             EXPECT_EQ(tree.Read(lfForm), lfSaved);
         },
         [] {}},
    });
}

// The run goes from a call in the global module to the list of references and on to another
// module. Each step relies on the focus, the dialog or the caret that the one before it left.
TEST(ConfigTreeEndToEnd, ReferencesOfAGlobalProcedureListedOnceAndOpened) {
    SampleCopy tree(fixture);
    const std::string form = tree.Read(lfForm);
    WorkbenchProcess workbench;
    HWND global = nullptr, dialog = nullptr, opened = nullptr;
    const std::string name = "глСообщитьОшибку";
    // Every line that calls it, once, in the configuration's order; none of the comments,
    // strings, the query text, the longer name or the attribute of the same name.
    const std::vector<std::string> expected = {
        "ГлобальныйМодуль: 4: Процедура глСообщитьОшибку(Текст) Экспорт",
        "ГлобальныйМодуль: 10: глСообщитьОшибку(\"отрицательное слагаемое\");",
        "Справочник.Контрагенты.МодульФормы: 3: глСообщитьОшибку(\"не указан ИНН\");",
        "Справочник.Контрагенты.ФормаСписка.МодульФормы: 2: Контекст.глСообщитьОшибку(\"выбор не сделан\");",
        "Документ.АвансовыйОтчет.МодульПроведения: 3: глСообщитьОшибку(\"пустой документ\"); "
        "глСообщитьОшибку(\"проведение отменено\");",
        "Документ.АвансовыйОтчет.МодульФормы: 10: глСообщитьОшибку(\"сумма не указана\");",
        "Документ.ПриходнаяНакладная.МодульФормы: 7: глСообщитьОшибку(\"запрос не выполнен\");",
    };
    const int chosen = 5;

    RunSteps("references", {
        {"the global module opens; the caret goes onto a call of the procedure",
         [&] {
             ASSERT_TRUE(workbench.Start({tree.Path("stock"), "--open", "ГлобальныйМодуль"}));
             global = workbench.WaitForFocus(componentClass);
             ASSERT_NE(global, nullptr);
             // A call inside a folded procedure has no place on the screen to click, so everything
             // is unfolded first and the wait below confirms that all lines are visible.
             ASSERT_TRUE(reach::ClickToolbarButton(workbench, idExpandAll));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             ASSERT_TRUE(reach::WaitFor(global, SCI_GETALLLINESVISIBLE, 0, 1));
             // The two tabs pick the indented call and pass over the declaration, where the name
             // follows "Процедура ".
             const size_t call = WindowTextOf(global).find("\t\t" + name);
             ASSERT_NE(call, std::string::npos);
             // Two tabs and two more characters: the click falls inside the name, not beside it.
             ASSERT_TRUE(workbench.ClickAt(global, PointOf(global, call + 4)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { EXPECT_EQ(CaretLine(global), 9); }},
        {"Ctrl+Shift+F12 lists the references",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_SHIFT, VK_F12}));
             dialog = reach::WaitForDialog(workbench, (" Ссылки на " + name + ": 7").c_str());
             ASSERT_NE(dialog, nullptr) << "status: " << reach::StatusText(workbench);
         },
         [&] {
             HWND list = GetDlgItem(dialog, idLineList);
             std::vector<std::string> items;
             for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); i++)
                 items.push_back(reach::ListItem(list, i));
             EXPECT_EQ(items, expected);
             EXPECT_EQ(reach::StatusText(workbench), "Ссылок на " + name + ": 7");
             // The first is chosen, and the preview shows the text around it.
             EXPECT_NE(WindowTextOf(GetDlgItem(dialog, previewID)).find("Процедура глСообщитьОшибку(Текст) Экспорт\r\n"
                                                                        "\tСообщить("),
                       std::string::npos);
         }},
        {"a click chooses a reference in a form's module: the preview shows its lines",
         [&] {
             HWND list = GetDlgItem(dialog, idLineList);
             ASSERT_TRUE(workbench.ClickAt(list, reach::ListItemCentre(list, chosen)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(SendMessageA(GetDlgItem(dialog, idLineList), LB_GETCURSEL, 0, 0), chosen);
             const std::string preview = WindowTextOf(GetDlgItem(dialog, previewID));
             // The preview is matched with CR LF although this module's file has bare LF.
             EXPECT_NE(preview.find("Процедура Проверить()\r\n"), std::string::npos) << preview;
             SaveScreenshot("references.png");
         }},
        {"OK opens that module at the line",
         [&] {
             ASSERT_TRUE(reach::ClickToClose(workbench, dialog, IDOK));
             // Once the dialog is gone the focus may first be back in the global module, so
             // finding that editor does not end the loop; it asks again up to 40 times.
             for (int attempt = 0; attempt < 40 && (!opened || opened == global); attempt++) {
                 opened = workbench.WaitForFocus(componentClass);
                 Sleep(100);
             }
             ASSERT_NE(opened, global);
         },
         [&] {
             EXPECT_EQ(CaretLine(opened), 9);
             const LRESULT caret = Sci(opened, SCI_GETCURRENTPOS);
             // The difference from the line's start is its two tabs, so the caret stands right
             // before the name.
             EXPECT_EQ(caret - Sci(opened, SCI_POSITIONFROMLINE, 9), 2) << "at the name, after the tabs";
         }},
        {"a comment typed at the end of that line is saved into the form's file",
         [&] {
             // Relies on the caret still being in the line that OK opened; End takes it from the
             // name to the end of that line.
             ASSERT_TRUE(workbench.PressKey(VK_END));
             ASSERT_TRUE(workbench.TypeText(" // проверено"));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
         },
         [&] {
             // The searched text includes the "\n", so the comparison also shows that the form's
             // file keeps its bare LF.
             EXPECT_EQ(WaitForChange(tree.Path(lfForm), form),
                       Replaced(form, "(\"сумма не указана\");\n", "(\"сумма не указана\"); // проверено\n"));
         }},
    });
}
