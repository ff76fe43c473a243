// A user's working day in the real workbench, only through the system's keyboard and
// mouse: the global module opened from the configuration window, typed in, folded,
// bookmarked, walked through its lists, highlighted, searched, split; closed and
// opened again; the settings changed and another module opened with them; saved;
// quit. The files left behind hold exactly what the day did to them. Each step has a
// name; the first that fails names itself and leaves a picture of the screen in the
// build folder.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "window_capture.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace reach;

namespace {

// Fields of the host's find, replace and go-to-line dialogs.
const int idFindWhat = IDC_FIND_WHAT;
const int idReplaceWith = IDC_REPLACE_WITH;
const int idLineNumber = IDC_LINE_NUMBER;
const int idReplaceAll = IDC_REPLACE_ALL;
// Fields of the settings dialog; the basic colours of the system's colour dialog.
const int idTabWidth = IDC_TAB_WIDTH;
const int idForeColour = IDC_STYLE_FORE;
const int idBasicColours = COLOR_BOX1;
// The component's style of the built-in language's keywords.
const int keywordStyle = SCE_1C_KEYWORD;

// The menu bar of a module window: "Файл", "Текст", "Правка", "Tintra", "Окна".
enum Menu { menuFile = 0, menuEdit = 2, menuPlugin = 3, menuWindows = 4 };

// The line of the bookmark marker and the markers of colour blocks (1 to 20).
const sptr_t bookmarkMarker = 1;
// Both constants are masks for the marker bits that SCI_MARKERGET returns: 1 tests marker 0, and
// 0x1FFFFE has bits 1 to 20 set and bit 0 clear, so a bookmark alone never passes for a colour
// block.
const sptr_t colourMarkers = 0x1FFFFE;

// Goes on behind each inserted text, so a replacement that contains the searched word is not
// replaced again. The searched word must not be empty: it would be found at every position and the
// loop would not end.
void ReplaceAll(std::string &text, const std::string &what, const std::string &with) {
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
}

// The line number a line list shows in front of an item ("12: text"), from 0.
int ListedLine(HWND list, int item) {
    // atoi stops at the colon, so "12: text" gives 11, the number the component uses for that
    // line. An item without leading digits gives -1, which matches no line.
    return atoi(ListItem(list, item).c_str()) - 1;
}

// Keeps a model of the expected texts and line numbers beside the running workbench. A step
// changes the workbench, then makes the same change to the model and compares the two.
class WorkingDay : public ::testing::Test {
protected:
    void Run(const std::vector<Step> &steps) { RunSteps("journey", steps); }
    // Compares with the model as it is now, so a step that edits the module has to update global
    // before it calls this.
    void ExpectText(HWND component) { ExpectShownLines(component, global); }

    // Counts in the model, not in the window, and without overlaps. The replace step needs the
    // number from before its own replacement, so it asks while global still holds the old word.
    int Occurrences(const std::string &word) const {
        const std::string text = JoinLines(global);
        int count = 0;
        for (size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += word.size())
            count++;
        return count;
    }

    // The click puts the caret at the line's start and gives the component the keyboard. The steps
    // rely on both: bookmarks, selections and searches begin from this caret.
    void ClickLine(int line) {
        ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, line)));
        ASSERT_EQ(CaretLine(editor), line);
    }

    // Opens a line list from the toolbar; the dialog.
    HWND OpenList(UINT command, const char *title) {
        if (!ClickToolbarButton(workbench, command))
            return nullptr;
        return WaitForDialog(workbench, title);
    }

    // Expects the configuration window to have the focus with the global module still chosen in
    // it, as it is after the module's window closes. The old handle belongs to a destroyed window,
    // so editor is replaced.
    void Reopen() {
        ASSERT_TRUE(workbench.WaitForFocus(treeClass));
        ASSERT_TRUE(workbench.PressKey(VK_RETURN));
        editor = workbench.WaitForFocus(componentClass);
        ASSERT_NE(editor, nullptr);
    }

    // Stands before the members whose initialisers read files through it, because members are
    // initialised in the order of their declaration.
    SampleCopy samples;
    WorkbenchProcess workbench;
    HWND editor = nullptr;
    // What the global module holds as the day goes on, line by line.
    std::vector<std::string> global = SplitLines(samples.Read("Global.txt"));
    // Stays as it was read at the start: the save step tells by it that the file on disk has
    // changed, while receipt follows the typing.
    const std::string receiptBefore = samples.Read("Documents/Receipt.txt");
    std::string receipt = receiptBefore;
    // Lines of the day's work in the global module, as they are after each step.
    int procedure = 9, firstBookmark = 6, secondBookmark = 20;
    // Set by the split step and valid only until the next one closes the module's window with both
    // panes.
    HWND otherPane = nullptr;
};

}  // namespace

// The steps build on each other: each starts with the windows, caret and line numbers the previous
// one left. Adding, removing or moving a step that inserts lines changes the numbers all later
// steps expect.
TEST_F(WorkingDay, EveryFeatureThroughTheKeyboardAndTheMouse) {
    const std::string typedProcedure[] = {"Процедура Журнал(Text)", "\tЗапись = \"abc\";", "КонецПроцедуры"};
    const char pasted[] = "// вставлено из буфера";
    // Read from the settings file in one step and compared with the component's style in the next.
    // Until then it holds a value that no style colour can equal.
    COLORREF keywordColour = CLR_INVALID;

    Run({
        {"open the global module from the configuration window",
         [&] {
             ASSERT_TRUE(workbench.Start({samples.Folder()}));
             ASSERT_NE(workbench.WaitForFocus(treeClass), nullptr);
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             editor = workbench.WaitForFocus(componentClass);
             ASSERT_NE(editor, nullptr);
         },
         [&] { ExpectText(editor); }},

        {"unfold everything from the toolbar",
         [&] { ASSERT_TRUE(ClickToolbarButton(workbench, idExpandAll)); },
         [&] {
             EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, 0, 1));
             EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, 13, 1));
         }},

        {"type a procedure with both alphabets, Enter, Tab, Backspace, Delete and a paste",
         [&] {
             ClickLine(procedure);
             // \r is Enter, \t is Tab and \b is Backspace: "abcd" loses its last letter, which
             // leaves the "abc" of typedProcedure.
             ASSERT_TRUE(workbench.TypeText("Процедура Журнал(Text)\r\tЗапись = \"abcd\b\";\r"));
             // Whatever indentation the new line was given is typed over.
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_HOME}));
             ASSERT_TRUE(workbench.TypeText("КонецПроцедуры\r"));
             // The line break is part of the clipboard text, so after the paste the caret stands
             // at the start of the old empty line, and Delete removes just that line.
             ASSERT_TRUE(SetClipboardText(std::string(pasted) + "\r\n"));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'V'}));
             // The empty line that was here goes.
             ASSERT_TRUE(workbench.PressKey(VK_DELETE));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             // Both inserts use the same index, so the later one pushes the pasted line down: the
             // typed lines become 9 to 11 and the pasted one 12.
             global.erase(global.begin() + procedure);
             global.insert(global.begin() + procedure, pasted);
             global.insert(global.begin() + procedure, std::begin(typedProcedure), std::end(typedProcedure));
             firstBookmark = 6;
             secondBookmark += 3;
             ExpectText(editor);
         }},

        {"fold the new procedure in the margin and read its hint",
         [&] {
             // Margin 2 is the fold margin; a click beside a header line folds or unfolds its
             // block.
             ASSERT_TRUE(workbench.ClickAt(editor, MarginPoint(editor, 2, procedure)));
             ASSERT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, procedure, 0));
             POINT hint = LineStartPoint(editor, procedure);
             // Aims 12 pixels to the right of the header's last character, on the line that stays
             // visible when the block is folded.
             hint.x = static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0,
                                            Sci(editor, SCI_GETLINEENDPOSITION, procedure))) + 12;
             // Goes elsewhere first, so that the second move is a real change of place even if the
             // pointer already rested on the hint's spot.
             ASSERT_TRUE(workbench.MoveTo(editor, {hint.x + 200, hint.y + 40}));
             ASSERT_TRUE(workbench.MoveTo(editor, hint));
         },
         [&] {
             EXPECT_TRUE(WaitFor(editor, SCI_CALLTIPACTIVE, 0, 1)) << "the fold hint shows";
             SaveScreenshot("journey-fold-hint.png");
             // Takes the pointer away from the hint before the next step clicks in the text.
             EXPECT_TRUE(workbench.MoveTo(editor, {20, 400}));
         }},

        {"set two bookmarks with Ctrl+F2 and walk them with F2 and Shift+F2",
         [&] {
             ClickLine(firstBookmark);
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F2}));
             ClickLine(secondBookmark);
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F2}));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
         },
         [&] {
             EXPECT_TRUE(Sci(editor, SCI_MARKERGET, firstBookmark) & bookmarkMarker);
             EXPECT_TRUE(Sci(editor, SCI_MARKERGET, secondBookmark) & bookmarkMarker);
             ASSERT_TRUE(workbench.PressKey(VK_F2));
             EXPECT_EQ(CaretLine(editor), firstBookmark);
             ASSERT_TRUE(workbench.PressKey(VK_F2));
             EXPECT_EQ(CaretLine(editor), secondBookmark);
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_F2}));
             EXPECT_EQ(CaretLine(editor), firstBookmark);
         }},

        {"jump to the second bookmark from the bookmark list",
         [&] {
             HWND dialog = OpenList(idBookmarkList, " Закладки");
             ASSERT_NE(dialog, nullptr);
             HWND list = GetDlgItem(dialog, idLineList);
             ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
             EXPECT_EQ(ListedLine(list, 1), secondBookmark);
             ASSERT_TRUE(workbench.DoubleClickAt(list, ListItemCentre(list, 1)));
             ASSERT_TRUE(WaitUntilClosed(dialog)) << "a double click takes the line";
         },
         [&] { EXPECT_EQ(CaretLine(editor), secondBookmark); }},

        {"jump to a typed line from the modified-line list",
         [&] {
             HWND dialog = OpenList(idModifiedList, " Измененные строки");
             ASSERT_NE(dialog, nullptr);
             HWND list = GetDlgItem(dialog, idLineList);
             // Three typed lines and the pasted one make at least four items. Item 0 is the
             // procedure's header and item 3 the pasted line, three lines further down.
             ASSERT_GE(SendMessageA(list, LB_GETCOUNT, 0, 0), 4);
             EXPECT_EQ(ListedLine(list, 0), procedure);
             ASSERT_TRUE(workbench.ClickAt(list, ListItemCentre(list, 3)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             SaveScreenshot("journey-modified-list.png");
             ASSERT_TRUE(ClickToClose(workbench, dialog, IDOK)) << "OK takes the line";
         },
         [&] { EXPECT_EQ(CaretLine(editor), procedure + 3) << "the pasted line"; }},

        {"highlight two lines in colour",
         [&] {
             ClickLine(4);
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
             ASSERT_TRUE(ClickToolbarButton(workbench, idColourBlock));
             HWND dialog = WaitForDialog(workbench, nullptr);
             ASSERT_NE(dialog, nullptr) << "the colour dialog opens";
             ASSERT_TRUE(workbench.WaitForInputIdle());
             // Enter accepts the colour the dialog opens with; the number in the expected opening
             // comment depends on it.
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             ASSERT_TRUE(WaitUntilClosed(dialog));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             global.insert(global.begin() + 6, "//color");
             global.insert(global.begin() + 4, "//color8454143");
             firstBookmark += 2, secondBookmark += 2, procedure += 2;
             ExpectText(editor);
             EXPECT_TRUE(Sci(editor, SCI_MARKERGET, 5) & colourMarkers);
             SaveScreenshot("journey-colour-block.png");
         }},

        {"find from the host's menu",
         [&] {
             // The search starts at the caret, so this click decides which occurrence is found:
             // the first one after the new procedure's header.
             ClickLine(procedure);
             HWND dialog = OpenMenuDialog(workbench, menuEdit, 6, "Поиск");
             ASSERT_NE(dialog, nullptr);
             ASSERT_TRUE(ReplaceFieldText(workbench, dialog, idFindWhat, "глКэшКурсов"));
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             ASSERT_TRUE(WaitUntilClosed(dialog));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             const std::string text = JoinLines(global);
             // An offset in the joined text serves as a position in the component, since both
             // count bytes and include the line breaks. The inner find starts the search where the
             // caret was.
             const sptr_t at = static_cast<sptr_t>(text.find("глКэшКурсов", text.find(typedProcedure[0])));
             EXPECT_EQ(Sci(editor, SCI_GETSELECTIONSTART), at);
             // The word has 11 letters, each one byte long in the module's encoding.
             EXPECT_EQ(Sci(editor, SCI_GETSELECTIONEND), at + 11);
         }},

        {"replace every occurrence from the host's menu",
         [&] {
             HWND dialog = OpenMenuDialog(workbench, menuEdit, 2, "Замена");
             ASSERT_NE(dialog, nullptr);
             ASSERT_TRUE(ReplaceFieldText(workbench, dialog, idFindWhat, "глКэшКурсов"));
             ASSERT_TRUE(ReplaceFieldText(workbench, dialog, idReplaceWith, "глКурсы"));
             HWND box = ClickForDialog(workbench, dialog, idReplaceAll);
             ASSERT_NE(box, nullptr) << "the count of replacements";
             char count[64] = "";
             // 0xFFFF is the control number of the text in a system message box.
             GetDlgItemTextA(box, 0xFFFF, count, sizeof count);
             EXPECT_EQ(std::string(count), "Заменено: " + std::to_string(Occurrences("глКэшКурсов")));
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             ASSERT_TRUE(WaitUntilClosed(box, dialog));
             // The replace dialog stays open after its message box is closed, so it has to be
             // closed on its own before the text is compared.
             ASSERT_TRUE(ClickToClose(workbench, dialog, IDCANCEL));
         },
         [&] {
             for (std::string &line : global)
                 ReplaceAll(line, "глКэшКурсов", "глКурсы");
             ExpectText(editor);
         }},

        {"go to a line from the host's menu",
         [&] {
             HWND dialog = OpenMenuDialog(workbench, menuEdit, 1, "Перейти к строке");
             ASSERT_NE(dialog, nullptr);
             ASSERT_TRUE(ReplaceFieldText(workbench, dialog, idLineNumber, "3"));
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             ASSERT_TRUE(WaitUntilClosed(dialog));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { EXPECT_EQ(CaretLine(editor), 2); }},

        {"split the window and type in the second pane",
         [&] {
             // "Разделить" comes first in "Окна", above two items, a separator and
             // the list of the two windows.
             ASSERT_TRUE(RunMenuItem(workbench, menuWindows, 7));
             ASSERT_EQ(workbench.CountWindows(componentClass, false, 2), 2);
             // With exactly two component windows counted above, the one that is not editor is the
             // new pane.
             for (HWND pane : ComponentWindows(workbench.MainWindow()))
                 if (pane != editor)
                     otherPane = pane;
             ASSERT_NE(otherPane, nullptr);
             ASSERT_TRUE(workbench.ClickAt(otherPane, LineStartPoint(otherPane, 0)));
             ASSERT_EQ(CaretLine(otherPane), 0);
             ASSERT_TRUE(workbench.TypeText("// вторая панель\r"));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             global.insert(global.begin(), "// вторая панель");
             firstBookmark++, secondBookmark++, procedure++;
             ExpectText(editor);
             // Both panes show one module, so a line typed in the second has to appear in the
             // first as well.
             ExpectText(otherPane);
             SaveScreenshot("journey-split.png");
         }},

        {"close the module window from the menu and open it again",
         [&] {
             // The 2 counts from the end of "Файл", where the closing command stands just before
             // the last item.
             ASSERT_TRUE(RunMenuItem(workbench, menuFile, 2));
             ASSERT_EQ(workbench.CountWindows(componentClass, false, -1), 0);
             Reopen();
         },
         [&] {
             // No step has saved yet, so this also checks that the edits outlive the closing of
             // the window.
             ExpectText(editor);
             EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, procedure, 0)) << "the fold is back";
             EXPECT_TRUE(Sci(editor, SCI_MARKERGET, firstBookmark) & bookmarkMarker);
             EXPECT_TRUE(Sci(editor, SCI_MARKERGET, secondBookmark) & bookmarkMarker);
             // The first highlighted line was 5 and moved to 6 with the line typed at the top in
             // the second pane.
             EXPECT_TRUE(Sci(editor, SCI_MARKERGET, 6) & colourMarkers);
         }},

        {"change the tab width and the keyword colour in the settings dialog",
         [&] {
             HWND dialog = OpenMenuDialog(workbench, menuPlugin, 1, "Настройки");
             ASSERT_NE(dialog, nullptr);
             ASSERT_TRUE(ReplaceFieldText(workbench, dialog, idTabWidth, "8"));
             HWND colour = ClickForDialog(workbench, dialog, idForeColour);
             ASSERT_NE(colour, nullptr);
             HWND cells = GetDlgItem(colour, idBasicColours);
             ASSERT_NE(cells, nullptr);
             RECT rect;
             GetClientRect(cells, &rect);
             // The basic colours form a grid of 8 columns and 6 rows, so a sixteenth of the width
             // and a twelfth of the height is the centre of the top left cell.
             ASSERT_TRUE(workbench.ClickAt(cells, {rect.right / 16, rect.bottom / 12}));
             // The colour dialog lies over the settings dialog and has to close first; only the
             // second OK confirms the settings.
             ASSERT_TRUE(ClickToClose(workbench, colour, IDOK, dialog));
             ASSERT_TRUE(ClickToClose(workbench, dialog, IDOK));
         },
         [&] {
             const std::string ini = samples.Read("Config/Vexilo.ini");
             // The line breaks on both sides make the whole line match, so a value such as 80 or a
             // longer key name does not pass.
             EXPECT_NE(ini.find("\r\nTabWidth=8\r\n"), std::string::npos) << ini;
             keywordColour = StyleFore(ini, "KeyWord");
             EXPECT_NE(keywordColour, 0x0000FFu) << "a new colour for the keywords";
         }},

        {"open another module from the configuration window and type in it",
         [&] {
             ASSERT_TRUE(RunMenuItem(workbench, menuWindows, 6));   // "Окно конфигурации"
             ASSERT_NE(workbench.WaitForFocus(treeClass), nullptr);
             // From the global module down to the first module of "Модули".
             ASSERT_TRUE(workbench.PressKey(VK_DOWN));
             ASSERT_TRUE(workbench.PressKey(VK_DOWN));
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             HWND other = nullptr;
             // The old module's component has the same window class and may still be reported as
             // focused, so the loop asks again, up to 50 times with pauses of 100 ms, until
             // another window answers.
             for (int i = 0; i < 50 && (!other || other == editor); i++, Sleep(100))
                 other = workbench.WaitForFocus(componentClass);
             ASSERT_NE(other, editor);
             editor = other;
             ASSERT_EQ(WindowTextOf(editor), receipt) << "the receipt's module";
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
             ASSERT_TRUE(workbench.TypeText("// с новыми настройками\r"));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             receipt.insert(0, "// с новыми настройками\r\n");
             EXPECT_EQ(WindowTextOf(editor), receipt);
             EXPECT_EQ(Sci(editor, SCI_GETTABWIDTH), 8);
             // Ties the file to the screen: a module opened after the change must show the colour
             // the settings file holds.
             EXPECT_EQ(static_cast<COLORREF>(Sci(editor, SCI_STYLEGETFORE, keywordStyle)), keywordColour);
         }},

        {"save with Ctrl+S",
         [&] { ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'})); },
         [&] {
             EXPECT_EQ(WaitForChange(samples.Path("Documents/Receipt.txt"), receiptBefore), receipt);
             // Ctrl+S was pressed in the receipt's window, yet the global module's edits are
             // expected on disk too.
             EXPECT_EQ(samples.Read("Global.txt"), JoinLines(global));
         }},

        {"quit with Alt+F4",
         // The workbench may be gone before the keys' marker of handled input comes
         // back, so only the exit tells whether they arrived.
         [&] { workbench.PressChord({VK_MENU, VK_F4}); },
         [&] {
             EXPECT_EQ(workbench.WaitForExit(15000), 0) << "nothing unsaved is asked about";
             // Reads the files again once the process has ended, to show that quitting changed
             // nothing in what was saved.
             EXPECT_EQ(samples.Read("Global.txt"), JoinLines(global));
             EXPECT_EQ(samples.Read("Documents/Receipt.txt"), receipt);
             EXPECT_NE(samples.Read("Config/Vexilo.ini").find("\r\nTabWidth=8\r\n"), std::string::npos);
         }},
    });
}
