// Copy on selection in the real workbench, through the system's keyboard and mouse:
// the clipboard takes what the user selects (Shift and an arrow, Ctrl+A, a double
// click), and keeps its text through the host's caret moves (go to line, find, a
// bookmark jump), which select on their way nothing the user chose.
#include "support/clipboard_text.h"
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reach;

namespace {

// Fields of the host's find and go-to-line dialogs.
const int idFindWhat = IDC_FIND_WHAT;
const int idLineNumber = IDC_LINE_NUMBER;

const std::vector<std::string> moduleLines = {
    "Перем глСчет;",
    "Процедура Первая()",
    "\tглСчет = 0;",
    "КонецПроцедуры",
    "Процедура Вторая()",
    "\tглСчет = глСчет + 1;",
    "КонецПроцедуры",
    "",
};

// Text that is not in the module, so anything the workbench copies by itself shows as a change of
// the clipboard.
const char kept[] = "текст из другой программы";

}  // namespace

TEST(CopyOnSelection, OnlyWhatTheUserSelectsReachesTheClipboard) {
    SampleCopy samples;
    // Written before the workbench starts, so that it starts with copying on selection turned on.
    samples.Write("Config/Vexilo.ini", "[Settings]\r\nCopyOnSelection=1\r\n");
    // The text the module should have now; it gets the pasted line later, while moduleLines stays
    // as the text before the edit.
    std::vector<std::string> lines = moduleLines;
    samples.Write("Global.txt", JoinLines(lines));
    WorkbenchProcess workbench, reopened;
    HWND editor = OpenInEditor(workbench, samples, "Global.txt");
    ASSERT_NE(editor, nullptr);
    // Shift+Down from the start of a line selects its line end as well, so the expected copy
    // includes it.
    const std::string line2 = lines[2] + "\r\n";

    // Ctrl and a key open the host's dialog; its field gets the text and Enter ends it.
    auto hostDialog = [&](WORD key, const char *title, int field, const std::string &text) {
        // A failed assertion leaves only this lambda; RunSteps sees the failure after the action
        // and ends the run.
        ASSERT_TRUE(workbench.PressChord({VK_CONTROL, key}));
        HWND dialog = WaitForDialog(workbench, title);
        ASSERT_NE(dialog, nullptr) << title;
        ASSERT_TRUE(ReplaceFieldText(workbench, dialog, field, text));
        ASSERT_TRUE(workbench.PressKey(VK_RETURN));
        ASSERT_TRUE(WaitUntilClosed(dialog));
        ASSERT_TRUE(workbench.WaitForInputIdle());
    };
    auto selected = [&] {
        // Cuts the selection out of the window's text by the component's positions, afresh at each
        // call. The editor is captured by reference, so the lambda follows it when it changes.
        return WindowTextOf(editor).substr(static_cast<size_t>(Sci(editor, SCI_GETSELECTIONSTART)),
                                           static_cast<size_t>(Sci(editor, SCI_GETSELECTIONEND) -
                                                               Sci(editor, SCI_GETSELECTIONSTART)));
    };

    RunSteps("copy-on-select", {
        {"go to line 6 with Ctrl+G",
         [&] {
             ASSERT_TRUE(SetClipboardText(kept));
             hostDialog('G', "Перейти к строке", idLineNumber, "6");
         },
         [&] {
             // The dialog counts lines from 1 and CaretLine from 0, so 6 becomes 5.
             EXPECT_EQ(CaretLine(editor), 5);
             EXPECT_EQ(ClipboardText(), kept);
         }},

        {"find a word from the top with Ctrl+F, and again with F3",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
             hostDialog('F', "Поиск", idFindWhat, "глСчет");
         },
         [&] {
             EXPECT_EQ(CaretLine(editor), 0);
             EXPECT_EQ(selected(), "глСчет") << "the host selects what it found";
             EXPECT_EQ(ClipboardText(), kept);
             ASSERT_TRUE(workbench.PressKey(VK_F3));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             EXPECT_EQ(CaretLine(editor), 2);
             EXPECT_EQ(selected(), "глСчет");
             EXPECT_EQ(ClipboardText(), kept);
         }},

        {"set a bookmark on line 3 with Ctrl+F2, go to the end and back with F2",
         [&] {
             // The click puts the caret in the line to be marked and also drops the selection that
             // the search left.
             ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, 2)));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F2}));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_END}));
             ASSERT_TRUE(workbench.PressKey(VK_F2));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(CaretLine(editor), 2);
             EXPECT_EQ(ClipboardText(), kept);
         }},

        {"select the bookmarked line with Shift+Down",
         [&] {
             // The jump left the caret at the line's start.
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(selected(), line2);
             EXPECT_EQ(ClipboardText(), line2);
             SaveScreenshot("copy-on-select.png");
         }},

        {"go to line 1 with Ctrl+G: the line stays on the clipboard",
         [&] { hostDialog('G', "Перейти к строке", idLineNumber, "1"); },
         [&] {
             // The clipboard must still hold the line from the step before: moving the caret away
             // neither copies nor clears.
             EXPECT_EQ(CaretLine(editor), 0);
             EXPECT_EQ(ClipboardText(), line2);
         }},

        {"select all with Ctrl+A",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'A'}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { EXPECT_EQ(ClipboardText(), JoinLines(lines)); }},

        {"paste the copied line at the end with Shift+Down and Ctrl+V, save with Ctrl+S",
         [&] {
             // Ctrl+A has put the whole module on the clipboard, so the line is selected again. No
             // copy key is pressed: the selection alone has to supply what Ctrl+V pastes.
             ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, 2)));
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_END}));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'V'}));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
         },
         [&] {
             // The paste went in at the very end, before the empty last string, so the new line
             // has index 7.
             lines.insert(lines.end() - 1, moduleLines[2]);
             EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), JoinLines(moduleLines)), JoinLines(lines));
         }},

        {"open the module again and copy a word by a double click",
         [&] {
             // Replaces the editor with the one in the new process. The macro is needed because a
             // fatal failure inside StartAgain would return only from there and let this action go
             // on.
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, reopened, samples, "Global.txt", editor));
             ASSERT_TRUE(SetClipboardText(kept));
             // Inside the word after the pasted line's tab.
             POINT word = LineStartPoint(editor, 7);
             // Only x is replaced; y stays that of the line. Position 3 is past the tab and two
             // characters into the word.
             word.x = static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0, Sci(editor, SCI_POSITIONFROMLINE, 7) + 3));
             ASSERT_TRUE(reopened.DoubleClickAt(editor, word));
             ASSERT_TRUE(reopened.WaitForInputIdle());
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_EQ(ClipboardText(), "глСчет");
         }},
    });
}
