// Moving by procedure in the real workbench with the plug-in, through the keyboard
// and the mouse: the procedure list with a filter typed, go to definition into the
// global module and back, and the global module's methods coloured in a module. What
// was typed at the place a jump reached is saved and read back from the file.
#include "support/e2e_names.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int styleIdentifier = SCE_1C_IDENTIFIER;
const int styleGlobalMethod = SCE_1C_GLOBALMETHOD;

// The list, the filter field and the preview of the procedure list.
const int listID = IDC_LINE_LIST;
const int filterID = IDC_PROCEDURE_FILTER;
const int previewID = IDC_LINE_PREVIEW;
const UINT idNextModified = ID_EDITOR_NEXT_MODIFIED;
const UINT idPreviousModified = ID_EDITOR_PREV_MODIFIED;
// The plug-in's menu on the menu bar of a module window, and its settings item, the last.
const int menuPlugin = 3;
const int settingsFromEnd = 1;
// The check box of block navigation in the settings dialog.
const int modifiedBlocksID = IDC_MODIFIED_BLOCKS;

using reach::CaretLine;
using reach::Sci;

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
    const int x = static_cast<int>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos));
    const int y = static_cast<int>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos));
    const int height = static_cast<int>(Sci(editor, SCI_TEXTHEIGHT, 0));
    return POINT{x + 3, y + height / 2};
}

// A click on the character at a position of the component's text; whether the caret
// came there.
bool ClickOn(WorkbenchProcess &workbench, HWND editor, size_t pos) {
    if (!workbench.ClickAt(editor, PointOf(editor, pos)))
        return false;
    const LRESULT caret = Sci(editor, SCI_GETCURRENTPOS);
    return caret + 1 >= static_cast<LRESULT>(pos) && caret <= static_cast<LRESULT>(pos) + 1;
}

// The focused component window other than `other`, once it holds the focus.
HWND WaitForOtherEditor(WorkbenchProcess &workbench, HWND other) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000; Sleep(50)) {
        HWND editor = workbench.WaitForFocus(componentClass, false, 50);
        if (editor && editor != other)
            return editor;
    }
    return nullptr;
}

// A click on a toolbar button of the plug-in, and the caret line it leaves.
int AfterButton(WorkbenchProcess &workbench, HWND editor, UINT id) {
    if (!reach::ClickToolbarButton(workbench, id) || !workbench.WaitForInputIdle())
        return -1;
    return CaretLine(editor);
}

// Procedures are folded on opening: the user unfolds them all with the toolbar's button.
void UnfoldAll(WorkbenchProcess &workbench, HWND editor) {
    ASSERT_TRUE(reach::ClickToolbarButton(workbench, idExpandAll));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_TRUE(reach::WaitFor(editor, SCI_GETALLLINESVISIBLE, 0, 1));
}

// A module of many procedures whose names share their beginnings, as a large global
// module's do: "ЗаписатьЛогКонтроля17", "ПрочитатьЖурналНачала4321".
std::string ProcedureName(int n) {
    static const char *const verbs[] = {"Записать", "Прочитать", "Проверить", "Обновить", "Удалить", "Создать"};
    static const char *const nouns[] = {"Лог", "Документ", "Остаток", "Журнал", "Контроль", "Справочник"};
    static const char *const tails[] = {"Контроля", "Конца", "Корректировки", "Начала", "Отбора"};
    return std::string(verbs[n % 6]) + nouns[n / 6 % 6] + tails[n / 36 % 5] + std::to_string(n);
}

std::string ModuleOfProcedures(int count) {
    std::string text = "Перем глСчетчик;\r\n\r\n";
    for (int n = 0; n < count; n++) {
        text += (n % 3 ? "Процедура " : "Функция ") + ProcedureName(n) + "(Параметр)" + (n % 2 ? " Экспорт" : "") +
                "\r\n\tглСчетчик = глСчетчик + Параметр;\r\n" + (n % 3 ? "КонецПроцедуры" : "КонецФункции") +
                "\r\n\r\n";
    }
    return text;
}

std::string Lowered(std::string text) {
    CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// Enter in the procedure list takes the editor to the line of the chosen procedure's
// header, where a comment line is typed and the module saved; the text saved.
void CommentTheChosenProcedure(WorkbenchProcess &workbench, HWND editor, const SampleCopy &samples,
                               const std::string &before, size_t header, std::string &after) {
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    ASSERT_EQ(workbench.WaitForFocus(componentClass), editor);
    EXPECT_EQ(CaretLine(editor), LineOf(before, header));

    ASSERT_TRUE(workbench.TypeText("// сюда\r"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    after = WaitForChange(samples.Path("Documents/Invoice.txt"), before);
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
    std::string why;
    EXPECT_TRUE(reach::CentredOver(dialog, workbench.MainWindow(), why)) << "the procedure list: " << why;
    HWND list = GetDlgItem(dialog, listID);
    HWND preview = GetDlgItem(dialog, previewID);
    const int all = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    EXPECT_EQ(all, 2);
    EXPECT_EQ(WindowTextOf(preview).rfind("Функция ПроверитьОстатки()", 0), 0u) << WindowTextOf(preview);

    ASSERT_TRUE(workbench.TypeText("ПРОВЕД"));
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1) << "the filter ignores case";
    EXPECT_EQ(WindowTextOf(preview).rfind("Процедура ОбработкаПроведения()\r\n", 0), 0u)
        << WindowTextOf(preview);
    SaveScreenshot("navigator.png");

    std::string after;
    ASSERT_NO_FATAL_FAILURE(CommentTheChosenProcedure(workbench, editor, samples, before, header, after));
    std::string expected = before;
    expected.insert(header, "// сюда\r\n");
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

    ASSERT_NO_FATAL_FAILURE(UnfoldAll(workbench, editor));
    ASSERT_TRUE(ClickOn(workbench, editor, call + 4));
    const LRESULT clicked = Sci(editor, SCI_GETCURRENTPOS);
    ASSERT_EQ(CaretLine(editor), LineOf(module, call));
    ASSERT_TRUE(workbench.PressKey(VK_F12));
    HWND globalEditor = WaitForOtherEditor(workbench, editor);
    ASSERT_NE(globalEditor, nullptr) << "the global module opens in its own window";
    EXPECT_EQ(CaretLine(globalEditor), LineOf(global, definition));

    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_F12}));
    ASSERT_EQ(workbench.WaitForFocus(componentClass), editor) << "back returns to the module";
    EXPECT_EQ(Sci(editor, SCI_GETCURRENTPOS), clicked);

    // A word that names nothing: the status line says so, and the caret stays.
    const size_t local = module.find("ТаблицаНехватки");
    ASSERT_TRUE(ClickOn(workbench, editor, local + 2));
    const LRESULT there = Sci(editor, SCI_GETCURRENTPOS);
    ASSERT_TRUE(workbench.PressKey(VK_F12));
    EXPECT_EQ(workbench.WaitForFocus(componentClass), editor);
    EXPECT_EQ(Sci(editor, SCI_GETCURRENTPOS), there);
    EXPECT_EQ(reach::StatusText(workbench), "Процедура или функция \"ТаблицаНехватки\" не найдена");

    // Forward again, type at the definition, save: the global module's file has it.
    ASSERT_TRUE(ClickOn(workbench, editor, call + 2));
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
        EXPECT_EQ(Sci(editor, SCI_GETSTYLEAT, at + 1), word.style) << word.text;
    }
    ASSERT_NO_FATAL_FAILURE(UnfoldAll(workbench, editor));
    // The pointer leaves the toolbar, where the picture would show the button's tip.
    HWND status = FindWindowExA(workbench.MainWindow(), nullptr, STATUSCLASSNAMEA, nullptr);
    ASSERT_TRUE(status && workbench.MoveTo(status, reach::Centre(status)));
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
    const int lines = static_cast<int>(Sci(editor, SCI_GETLINECOUNT));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    EXPECT_EQ(AfterButton(workbench, editor, idNextModified), 1);

    HWND dialog = reach::OpenMenuDialog(workbench, menuPlugin, settingsFromEnd, "Настройки");
    ASSERT_NE(dialog, nullptr) << "the plug-in's menu opens the settings";
    HWND box = GetDlgItem(dialog, modifiedBlocksID);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(workbench.ClickAt(box, {6, reach::Centre(box).y}));
    ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_TRUE(reach::ClickToClose(workbench, dialog, IDOK, workbench.MainWindow()));
    ASSERT_EQ(workbench.WaitForFocus(componentClass), editor);
    EXPECT_NE(samples.Read("Config/Vexilo.ini").find("NavigateModifiedBlocks=1\r\n"),
              std::string::npos);

    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    const int tail = AfterButton(workbench, editor, idNextModified);
    EXPECT_GE(tail, lines - 2) << "over the rest of the first block to the one at the end";
    EXPECT_EQ(AfterButton(workbench, editor, idPreviousModified), 0);
}

// A filter typed as fast as keys come, a slip taken back with Backspace among them, over
// a module of 5,000 procedures: the field holds every key and the list what matches it.
// Widened again by a few Backspaces, Down chooses the second match, and Enter goes there.
TEST(Navigator, FilterTypedFastOverManyProceduresKeepsEveryKey) {
    const int count = 5000;
    const int target = 4321;
    SampleCopy samples;
    const std::string before = ModuleOfProcedures(count);
    samples.Write("Documents/Invoice.txt", before);
    const std::string name = ProcedureName(target);
    WorkbenchProcess workbench;
    HWND editor = reach::OpenInEditor(workbench, samples, "Documents/Invoice.txt");
    ASSERT_NE(editor, nullptr);

    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F12}));
    HWND filter = workbench.WaitForFocus("Edit");
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(GetDlgCtrlID(filter), filterID);
    HWND list = GetDlgItem(GetParent(filter), listID);
    HWND preview = GetDlgItem(GetParent(filter), previewID);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), count);

    // Lower case, so that the filter's case folding of Cyrillic is on the way too.
    const std::string wanted = Lowered(name);
    ASSERT_TRUE(workbench.TypeText(wanted.substr(0, 10) + "ж\b" + wanted.substr(10)));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(WindowTextOf(filter), wanted) << "every key typed reaches the filter";
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(WindowTextOf(preview).rfind("Процедура " + name + "(Параметр) Экспорт\r\n", 0), 0u)
        << WindowTextOf(preview);
    SaveScreenshot("navigator-many-procedures.png");

    ASSERT_TRUE(workbench.TypeText("\b\b\b"));
    const std::string widened = wanted.substr(0, wanted.size() - 3);
    std::vector<int> matching;
    for (int n = 0; n < count; n++) {
        if (Lowered(ProcedureName(n)).find(widened) != std::string::npos)
            matching.push_back(n);
    }
    ASSERT_GE(matching.size(), 2u);
    ASSERT_TRUE(workbench.PressKey(VK_DOWN));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(WindowTextOf(filter), widened);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(matching.size()));
    const size_t header = before.find(" " + ProcedureName(matching[1]) + "(");
    ASSERT_NE(header, std::string::npos);

    std::string after;
    ASSERT_NO_FATAL_FAILURE(CommentTheChosenProcedure(workbench, editor, samples, before, header, after));
    std::string expected = before;
    expected.insert(LineStart(before, LineOf(before, header)), "// сюда\r\n");
    EXPECT_EQ(after, expected);
}
