// The editor's own commands in the real workbench, through the plug-in's toolbar
// and the system's keyboard and mouse: the bookmark and modified-line lists take the
// caret to the chosen line, colour highlighting marks the selected lines.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace reach;

// The markers that show colour blocks as line backgrounds: 1 to 20.
const LRESULT colourMarkers = 0x1FFFFE;

// One module of a copy of the samples open in the plug-in's editor, which has the focus.
class EditorCommandsE2E : public ::testing::Test {
protected:
    void SetUp() override {
        before = samples.Read(module);
        editor = OpenInEditor(workbench, samples, module);
        ASSERT_NE(editor, nullptr);
    }

    // A click on the button of the plug-in's toolbar.
    bool ClickToolbar(UINT command) { return ClickToolbarButton(workbench, command); }
    // Ctrl+S, and the module's file as it was written.
    std::vector<std::string> SavedLines() {
        if (!workbench.PressChord({VK_CONTROL, 'S'}))
            return {};
        return SplitLines(WaitForChange(samples.Path(module), before));
    }

    const char *const module = "Documents/Receipt.txt";
    SampleCopy samples;
    std::string before;
    WorkbenchProcess workbench;
    HWND editor = nullptr;
};

}  // namespace

TEST_F(EditorCommandsE2E, ModifiedLineListFromTheToolbarTakesTheCaretToTheChosenLine) {
    // Three lines edited at their ends: 0, 2 and 3.
    const char typed[] = " // правка";
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    for (int downs : {0, 2, 1}) {
        for (int i = 0; i < downs; i++)
            ASSERT_TRUE(workbench.PressKey(VK_DOWN));
        ASSERT_TRUE(workbench.PressKey(VK_END));
        ASSERT_TRUE(workbench.TypeText(typed));
    }
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_EQ(ModifiedLines(editor), (std::vector<int>{0, 2, 3}));

    ASSERT_TRUE(ClickToolbar(idModifiedList));
    HWND dialog = WaitForDialog(workbench, " Измененные строки");
    ASSERT_NE(dialog, nullptr) << "the modified-line list opens";
    std::string why;
    EXPECT_TRUE(CentredOver(dialog, workbench.MainWindow(), why)) << "the list: " << why;
    HWND list = GetDlgItem(dialog, idLineList);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    ASSERT_TRUE(workbench.ClickAt(list, ListItemCentre(list, 1)));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1) << "the click chose the second line";
    SaveScreenshot("line-list.png");
    HWND ok = GetDlgItem(dialog, IDOK);
    ASSERT_TRUE(workbench.ClickAt(ok, Centre(ok)));
    ASSERT_TRUE(WaitUntilClosed(dialog)) << "OK ends the list";

    EXPECT_EQ(CaretLine(editor), 2) << "the caret is on the chosen line";

    // The edits themselves reach the file.
    std::vector<std::string> expected = SplitLines(before);
    for (int line : {0, 2, 3})
        expected[line] += typed;
    EXPECT_EQ(SavedLines(), expected);
}

// The bookmark list from the toolbar: bookmarks set with Ctrl+F2 on three lines of
// the unfolded module are listed in text order, the one clicked shows the text
// around it, and OK takes the caret to it.
TEST_F(EditorCommandsE2E, BookmarkListFromTheToolbarTakesTheCaretToTheChosenBookmark) {
    ASSERT_TRUE(ClickToolbar(idExpandAll));
    ASSERT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, 6, 1));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    const int marked[] = {2, 20, 7};   // "Перем ОшибкаПроведения;", two lines inside functions
    for (int line : marked) {
        ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, line)));
        ASSERT_EQ(CaretLine(editor), line);
        ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F2}));
    }
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(workbench.WaitForInputIdle());

    ASSERT_TRUE(ClickToolbar(idBookmarkList));
    HWND dialog = WaitForDialog(workbench, " Закладки");
    ASSERT_NE(dialog, nullptr) << "the bookmark list opens";
    HWND list = GetDlgItem(dialog, idLineList);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(atoi(ListItem(list, 1).c_str()), 8) << ListItem(list, 1);
    ASSERT_TRUE(workbench.ClickAt(list, ListItemCentre(list, 1)));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1) << "the click chose the second bookmark";
    SaveScreenshot("bookmark-list.png");
    ASSERT_TRUE(ClickToClose(workbench, dialog, IDOK)) << "OK ends the list";

    EXPECT_EQ(CaretLine(editor), 7) << "the caret is on the chosen bookmark";
}

// Colour highlighting from the toolbar: two whole lines, chosen with Shift and the
// arrows, between the markers of the colour that the dialog starts with (taken with
// Enter); the saved file has them.
TEST_F(EditorCommandsE2E, ColourHighlightingFromTheToolbarMarksTheSelectedLines) {
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(workbench.PressKey(VK_DOWN));
    ASSERT_TRUE(workbench.PressKey(VK_DOWN));
    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
    ASSERT_TRUE(workbench.WaitForInputIdle());

    ASSERT_TRUE(ClickToolbar(idColourBlock));
    HWND dialog = WaitForDialog(workbench, nullptr);
    ASSERT_NE(dialog, nullptr) << "the colour dialog opens";
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    ASSERT_TRUE(WaitUntilClosed(dialog)) << "Enter takes the colour";
    ASSERT_TRUE(workbench.WaitForInputIdle());
    SaveScreenshot("colour-block.png");

    // Lines 3 and 4 between the markers, in the block's colour.
    const LRESULT linesBefore = static_cast<LRESULT>(SplitLines(before).size());
    EXPECT_EQ(SendMessageA(editor, SCI_GETLINECOUNT, 0, 0), linesBefore + 2);
    EXPECT_TRUE(SendMessageA(editor, SCI_MARKERGET, 3, 0) & colourMarkers);
    EXPECT_FALSE(SendMessageA(editor, SCI_MARKERGET, 5, 0) & colourMarkers);

    std::vector<std::string> expected = SplitLines(before);
    expected.insert(expected.begin() + 4, "//color");
    expected.insert(expected.begin() + 2, "//color8454143");
    EXPECT_EQ(SavedLines(), expected);

    // Opened again, the module shows the block as it was left.
    WorkbenchProcess again;
    HWND reopened = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
    EXPECT_TRUE(SendMessageA(reopened, SCI_MARKERGET, 3, 0) & colourMarkers);
    EXPECT_FALSE(SendMessageA(reopened, SCI_MARKERGET, 1, 0) & colourMarkers);
}

// A condition folded with a click in the fold margin, its first line then typed over
// with the keyboard: the condition is gone, so its body is in sight again, and the
// saved file has the new line in its place.
TEST_F(EditorCommandsE2E, TypingOverAFoldedConditionsFirstLineShowsItsBody) {
    ASSERT_TRUE(ClickToolbar(idExpandAll));
    ASSERT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, 6, 1));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    const int condition = 8;  // "Если ПустоеЗначение(Склад) = 1 Тогда"
    ASSERT_TRUE(workbench.ClickAt(editor, MarginPoint(editor, 2, condition)));
    ASSERT_TRUE(WaitFor(editor, SCI_GETLINEVISIBLE, condition + 1, 0)) << "the click folds the condition";

    ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, condition)));
    ASSERT_TRUE(workbench.PressKey(VK_END));
    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_HOME}));
    ASSERT_TRUE(workbench.TypeText("Склад = 1"));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    for (int line = condition + 1; line <= condition + 3; line++)
        EXPECT_TRUE(WaitFor(editor, SCI_GETLINEVISIBLE, line, 1)) << "line " << line << " in sight";
    SaveScreenshot("folded-first-line-typed-over.png");

    std::vector<std::string> expected = SplitLines(before);
    expected[condition] = "\tСклад = 1";
    EXPECT_EQ(SavedLines(), expected);
}
