// The changes against the saved text in the real workbench, through the system's keyboard
// and mouse: the markers are those of a line diff (End and Enter on an unchanged line
// marks only the new one, undo back to the saved text clears them), resting on a marker
// shows the block's saved lines, the modified-line list previews them, and a block put
// back to its saved text, by its key or by Alt and a click on its marker, reaches the
// file, comes back with Ctrl+Z and is what a new start opens.
#include "e2e_steps.h"
#include "support/e2e_names.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace reach;

class SavedTextE2E : public ::testing::Test {
protected:
    void SetUp() override {
        before = samples.Read(module);
        editor = OpenInEditor(workbench, samples, module);
        ASSERT_NE(editor, nullptr);
    }

    // The caret at the end of a line, by a click on it and End.
    bool ToLineEnd(int line) {
        return workbench.ClickAt(editor, LineStartPoint(editor, line)) && workbench.PressKey(VK_END);
    }
    // Ctrl+S, and the module's file as it was written.
    std::vector<std::string> Save() {
        const std::string old = samples.Read(module);
        if (!workbench.PressChord({VK_CONTROL, 'S'}))
            return {};
        return SplitLines(WaitForChange(samples.Path(module), old));
    }

    const char *const module = "Global.txt";
    SampleCopy samples;
    std::string before;
    WorkbenchProcess workbench;
    HWND editor = nullptr;
};

}  // namespace

TEST_F(SavedTextE2E, MarkersFollowTheSavedTextAndABlockGoesBackToIt) {
    // End and Enter on line 9 ("Перем глРежимОтладки Экспорт;"): only the new line 10.
    ASSERT_TRUE(ToLineEnd(8));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_EQ(CaretLine(editor), 8);
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(ModifiedLines(editor), (std::vector<int>{9}));
    // Undone, the text is the saved one again and nothing is marked.
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'}));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(ModifiedLines(editor), std::vector<int>{});

    // Two blocks changed, the second below the first.
    const char first[] = " // первая";
    const char second[] = " // вторая";
    ASSERT_TRUE(ToLineEnd(5));
    ASSERT_TRUE(workbench.TypeText(first));
    ASSERT_TRUE(ToLineEnd(8));
    ASSERT_TRUE(workbench.TypeText(second));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_EQ(ModifiedLines(editor), (std::vector<int>{5, 8}));

    // Resting on the first block's marker shows its saved line.
    ASSERT_TRUE(workbench.MoveTo(editor, MarginPoint(editor, 1, 5)));
    EXPECT_TRUE(WaitFor(editor, SCI_CALLTIPACTIVE, 0, 1)) << "the saved lines' tip shows";
    SaveScreenshot("saved-lines-tip.png");
    ASSERT_TRUE(workbench.MoveTo(editor, LineStartPoint(editor, 20)));

    // The list's preview has the block as it is and as it was saved.
    ASSERT_TRUE(ClickToolbarButton(workbench, idModifiedList));
    HWND dialog = WaitForDialog(workbench, " Измененные строки");
    ASSERT_NE(dialog, nullptr) << "the modified-line list opens";
    HWND list = GetDlgItem(dialog, idLineList);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    ASSERT_TRUE(workbench.ClickAt(list, ListItemCentre(list, 0)));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    const std::vector<std::string> saved = SplitLines(before);
    const std::string preview = WindowTextOf(GetDlgItem(dialog, IDC_LINE_PREVIEW));
    EXPECT_NE(preview.find(saved[5] + first + "\r\n"), std::string::npos) << preview;
    EXPECT_NE(preview.find("сохранено: ----\r\n" + saved[5] + "\r\n"), std::string::npos) << preview;
    SaveScreenshot("line-list-saved.png");
    ASSERT_TRUE(ClickToClose(workbench, dialog, IDCANCEL));

    // The first block back to its saved text by its key: the file has the saved first
    // line and the second block's edit.
    ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, 5)));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_MENU, 'Z'}));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(ModifiedLines(editor), (std::vector<int>{8}));
    std::vector<std::string> expected = saved;
    expected[8] += second;
    EXPECT_EQ(Save(), expected);

    // Ctrl+Z takes the revert back, as one change of the host's.
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'}));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(ModifiedLines(editor), (std::vector<int>{5, 8}));
    expected[5] += first;
    EXPECT_EQ(Save(), expected);
}

// Alt and a click on a changed block's marker put that block back as saved: the block
// below keeps its edit, the marker's tip after the save shows the line as saved then, and
// the file saved is what the next start opens, unmarked.
TEST_F(SavedTextE2E, AltClickOnAMarkerPutsItsBlockBackThroughASaveAndANewStart) {
    std::vector<std::string> lines = SplitLines(before);
    const std::string saved = lines[5];
    WorkbenchProcess again;
    HWND reopened = nullptr;
    RunSteps("saved-block-alt-click", {
        {"type at the ends of lines 6 and 9",
         [&] {
             ASSERT_TRUE(ToLineEnd(5));
             ASSERT_TRUE(workbench.TypeText(" // первая"));
             ASSERT_TRUE(ToLineEnd(8));
             ASSERT_TRUE(workbench.TypeText(" // вторая"));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             lines[5] += " // первая";
             lines[8] += " // вторая";
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_EQ(ModifiedLines(editor), (std::vector<int>{5, 8}));
         }},

        {"Alt and a click on line 6's marker",
         [&] {
             ASSERT_TRUE(workbench.ClickAt(editor, MarginPoint(editor, 1, 5), {VK_MENU}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             lines[5] = saved;
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_EQ(ModifiedLines(editor), (std::vector<int>{8}));
             EXPECT_EQ(Sci(editor, SCI_MARKERGET, 5), 0) << "no marker left there, and no bookmark made by the click";
             SaveScreenshot("saved-block-alt-click.png");
         }},

        {"save, type on line 9 again and rest on its marker",
         [&] {
             EXPECT_EQ(Save(), lines);
             ASSERT_TRUE(ToLineEnd(8));
             ASSERT_TRUE(workbench.TypeText("!"));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             lines[8] += "!";
             ASSERT_TRUE(workbench.MoveTo(editor, MarginPoint(editor, 1, 8)));
         },
         [&] {
             EXPECT_EQ(ModifiedLines(editor), (std::vector<int>{8}));
             EXPECT_TRUE(WaitFor(editor, SCI_CALLTIPACTIVE, 0, 1)) << "the tip of the line saved with its edit";
             SaveScreenshot("saved-lines-tip-after-save.png");
         }},

        {"save again and start again",
         [&] {
             ASSERT_TRUE(workbench.MoveTo(editor, LineStartPoint(editor, 20)));
             EXPECT_EQ(Save(), lines);
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
         },
         [&] {
             ExpectShownLines(reopened, lines);
             EXPECT_EQ(ModifiedLines(reopened), std::vector<int>{}) << "the new start opens the text as saved";
             std::string box;
             EXPECT_EQ(again.Close(box), 0) << box;
         }},
    });
}
