// Moving by procedure in the real workbench with the plug-in, through the keyboard
// and the mouse: the procedure list with a filter typed, go to definition into the
// global module and back, and the global module's methods coloured in a module. What
// was typed at the place a jump reached is saved and read back from the file.
#include "workbench_process.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const char componentClass[] = "Scintilla";

// The component's messages the test reads its state with (integers only, so they
// cross the process boundary).
const UINT sciGetCurrentPos = 2008;
const UINT sciGetStyleAt = 2010;
const UINT sciPointXFromPosition = 2164;
const UINT sciPointYFromPosition = 2165;
const UINT sciLineFromPosition = 2166;
const UINT sciTextHeight = 2279;
const int styleIdentifier = 7;
const int styleGlobalMethod = 9;

// The list and the filter field of the procedure list.
const int listID = 1052;
const int filterID = 1054;
const UINT idExpandAll = 20065;
const UINT idNextModified = 20071;
const UINT idPreviousModified = 20072;
const UINT idSettings = 20060;
// The check box of block navigation in the settings dialog.
const int modifiedBlocksID = 1055;

LRESULT Sci(HWND editor, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(editor, message, wParam, lParam);
}

int CaretLine(HWND editor) {
    return static_cast<int>(Sci(editor, sciLineFromPosition, Sci(editor, sciGetCurrentPos)));
}

// The line (from 0) of a byte offset in a text.
int LineOf(const std::string &text, size_t offset) {
    int line = 0;
    for (size_t i = 0; i < offset && i < text.size(); i++)
        line += text[i] == '\n';
    return line;
}

size_t LineStart(const std::string &text, int line) {
    size_t pos = 0;
    for (int k = 0; k < line; k++)
        pos = text.find('\n', pos) + 1;
    return pos;
}

// The middle of the character at a position of the component's text, once the
// component has handled what came before and painted: a click must meet the layout
// that the point was read from.
POINT PointOf(HWND editor, size_t pos) {
    RedrawWindow(editor, nullptr, nullptr, RDW_UPDATENOW);
    const int x = static_cast<int>(Sci(editor, sciPointXFromPosition, 0, pos));
    const int y = static_cast<int>(Sci(editor, sciPointYFromPosition, 0, pos));
    const int height = static_cast<int>(Sci(editor, sciTextHeight, 0));
    return POINT{x + 3, y + height / 2};
}

// The focused component window other than `other`, once it holds the focus.
HWND WaitForOtherEditor(WorkbenchProcess &workbench, HWND other) {
    for (int attempt = 0; attempt < 40; attempt++) {
        HWND editor = workbench.WaitForFocus(componentClass);
        if (editor && editor != other)
            return editor;
        Sleep(100);
    }
    return nullptr;
}

// Wine hands a list item across processes as wide characters.
std::string ListItem(HWND list, int item) {
    wchar_t wide[512] = L"";
    SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(wide));
    char text[1024] = "";
    WideCharToMultiByte(1251, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

// The first pane of the status bar, read through the workbench's own memory: a
// status bar's text does not cross processes by itself.
std::string StatusText(WorkbenchProcess &workbench) {
    HWND status = FindWindowExA(workbench.MainWindow(), nullptr, "msctls_statusbar32", nullptr);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                 workbench.Id());
    if (!status || !process)
        return "(no status bar)";
    const size_t size = 1024;
    void *remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    char text[size] = "";
    if (remote) {
        SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process, remote, text, size - 1, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

HWND WaitForSettingsDialog() {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000; Sleep(50)) {
        HWND dialog = FindWindowA("#32770", "Настройки");
        if (dialog && IsWindowVisible(dialog))
            return dialog;
    }
    return nullptr;
}

POINT Centre(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    return {rect.right / 2, rect.bottom / 2};
}

// A toolbar command of the plug-in, and the caret line it leaves.
int AfterCommand(WorkbenchProcess &workbench, HWND editor, UINT id) {
    SendMessageA(workbench.MainWindow(), WM_COMMAND, id, 0);
    return CaretLine(editor);
}

}  // namespace

TEST(Navigator, FilterTypedThenEnterJumpsToTheProcedure) {
    SampleCopy samples;
    const std::string before = samples.Read("Documents/Invoice.txt");
    const size_t header = before.find("Процедура ОбработкаПроведения()");
    ASSERT_NE(header, std::string::npos);
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Documents/Invoice.txt"}));
    HWND editor = workbench.WaitForFocus(componentClass);
    ASSERT_NE(editor, nullptr);

    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F12}));
    HWND filter = workbench.WaitForFocus("Edit");
    ASSERT_NE(filter, nullptr) << "the procedure list opens with the focus in its filter";
    ASSERT_EQ(GetDlgCtrlID(filter), filterID);
    HWND dialog = GetParent(filter);
    HWND list = GetDlgItem(dialog, listID);
    const int all = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(all, 2);
    EXPECT_NE(ListItem(list, 0).find("Функция ПроверитьОстатки()"), std::string::npos)
        << ListItem(list, 0);

    ASSERT_TRUE(workbench.TypeText("ПРОВЕД"));
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1) << "the filter ignores case";
    EXPECT_EQ(ListItem(list, 0), std::to_string(LineOf(before, header) + 1) +
                                     ": Процедура ОбработкаПроведения()");
    SaveScreenshot("navigator.png");

    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    ASSERT_EQ(workbench.WaitForFocus(componentClass), editor);
    EXPECT_EQ(CaretLine(editor), LineOf(before, header));

    ASSERT_TRUE(workbench.TypeText("// сюда\r"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    std::string expected = before;
    expected.insert(header, "// сюда\r\n");
    const std::string after = WaitForChange(samples.Path("Documents/Invoice.txt"), before);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, expected);
}

TEST(Navigator, GoToDefinitionOpensTheGlobalModuleAndBackReturns) {
    SampleCopy samples;
    const std::string module = samples.Read("Documents/Invoice.txt");
    const std::string global = samples.Read("Global.txt");
    const size_t call = module.find("СкидкаПокупателя(");
    const size_t definition = global.find("Функция СкидкаПокупателя(");
    ASSERT_NE(call, std::string::npos);
    ASSERT_NE(definition, std::string::npos);
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Documents/Invoice.txt"}));
    HWND editor = workbench.WaitForFocus(componentClass);
    ASSERT_NE(editor, nullptr);

    // Procedures are folded on opening: the user unfolds them all first.
    SendMessageA(workbench.MainWindow(), WM_COMMAND, idExpandAll, 0);
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, call + 4)));
    const LRESULT clicked = Sci(editor, sciGetCurrentPos);
    ASSERT_EQ(CaretLine(editor), LineOf(module, call));
    ASSERT_TRUE(workbench.PressKey(VK_F12));
    HWND globalEditor = WaitForOtherEditor(workbench, editor);
    ASSERT_NE(globalEditor, nullptr) << "the global module opens in its own window";
    EXPECT_EQ(CaretLine(globalEditor), LineOf(global, definition));

    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_F12}));
    ASSERT_EQ(workbench.WaitForFocus(componentClass), editor) << "back returns to the module";
    EXPECT_EQ(Sci(editor, sciGetCurrentPos), clicked);

    // A word that names nothing: the status line says so, and the caret stays.
    const size_t local = module.find("ТаблицаНехватки");
    ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, local + 2)));
    const LRESULT there = Sci(editor, sciGetCurrentPos);
    ASSERT_TRUE(workbench.PressKey(VK_F12));
    EXPECT_EQ(workbench.WaitForFocus(componentClass), editor);
    EXPECT_EQ(Sci(editor, sciGetCurrentPos), there);
    EXPECT_EQ(StatusText(workbench), "Процедура или функция \"ТаблицаНехватки\" не найдена");

    // Forward again, type at the definition, save: the global module's file has it.
    ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, call + 2)));
    ASSERT_TRUE(workbench.PressKey(VK_F12));
    ASSERT_EQ(WaitForOtherEditor(workbench, editor), globalEditor);
    ASSERT_TRUE(workbench.TypeText("// определение\r"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    std::string expected = global;
    expected.insert(LineStart(global, LineOf(global, definition)), "// определение\r\n");
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), global), expected);
}

TEST(Navigator, GlobalMethodsAreColouredInAModule) {
    SampleCopy samples;
    const std::string module = samples.Read("Documents/Invoice.txt");
    // The style's default looks like any name: the user has given it a colour of its own.
    CreateDirectoryA(samples.Path("Config").c_str(), nullptr);
    samples.Write("Config/Vexilo.ini",
                  "[Styles]\r\nGlobalMethods=Courier;8388736;16777215;1;0;10;0;\r\n");
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Documents/Invoice.txt"}));
    HWND editor = workbench.WaitForFocus(componentClass);
    ASSERT_NE(editor, nullptr);
    struct Word {
        const char *text;
        int style;
    };
    const Word words[] = {
        {"СкидкаПокупателя(", styleGlobalMethod},  // exported
        {"ОстатокТовара(", styleGlobalMethod},
        {"ПроверитьОстатки()", styleIdentifier},  // the module's own
    };
    for (const Word &word : words) {
        const size_t pos = module.find(std::string("= ") + word.text);
        const size_t at = pos == std::string::npos ? module.find(word.text) : pos + 2;
        ASSERT_NE(at, std::string::npos) << word.text;
        EXPECT_EQ(Sci(editor, sciGetStyleAt, at + 1), word.style) << word.text;
    }
    SendMessageA(workbench.MainWindow(), WM_COMMAND, idExpandAll, 0);
    ASSERT_TRUE(workbench.WaitForInputIdle());
    SaveScreenshot("global-methods.png");
}


// Modified lines typed in two places: line by line at first; with the box ticked in
// the settings dialog, next and previous go from block to block, and the settings
// file keeps the choice.
TEST(Navigator, ModifiedBlocksOnceTheSettingIsTicked) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Documents/Invoice.txt"}));
    HWND editor = workbench.WaitForFocus(componentClass);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(workbench.TypeText("// 1\r// 2\r"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_END}));
    ASSERT_TRUE(workbench.TypeText("\r// конец"));
    const int lines = static_cast<int>(Sci(editor, 2154));  // SCI_GETLINECOUNT
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    EXPECT_EQ(AfterCommand(workbench, editor, idNextModified), 1);

    workbench.PostCommand(idSettings);
    HWND dialog = WaitForSettingsDialog();
    ASSERT_NE(dialog, nullptr);
    HWND box = GetDlgItem(dialog, modifiedBlocksID);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(workbench.ClickAt(box, {6, Centre(box).y}));
    ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_TRUE(workbench.ClickAt(GetDlgItem(dialog, IDOK), Centre(GetDlgItem(dialog, IDOK))));
    ASSERT_EQ(workbench.WaitForFocus(componentClass), editor);
    EXPECT_NE(samples.Read("Config/Vexilo.ini").find("NavigateModifiedBlocks=1\r\n"),
              std::string::npos);

    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    const int tail = AfterCommand(workbench, editor, idNextModified);
    EXPECT_GE(tail, lines - 2) << "over the rest of the first block to the one at the end";
    EXPECT_EQ(AfterCommand(workbench, editor, idPreviousModified), 0);
}
