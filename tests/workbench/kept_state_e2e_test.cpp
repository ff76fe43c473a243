// The global module opens where the user left it, through the system's keyboard and
// mouse: folds changed in the fold margin, the caret put at line 60 column 5 with Ctrl+G
// and the arrows, a bookmark with Ctrl+F2; the window closed from "Файл" and opened
// again from the configuration window, then the workbench quit with Alt+F4 and started
// again. Each time the folds, the caret and the bookmark are as left, and a letter typed
// lands at the caret in the saved file.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reach;

namespace {

const char module[] = "Global.txt";
// Lines of the sample global module, counted from 0: a procedure folded on opening, a
// region that is not, and the function holding line 60.
const int procedure = 13;
const int untouched = 19;
const int region = 29;
const int function = 57;
const int caretLine = 59;
const int caretColumn = 4;

enum Menu { menuFile = 0 };
// "Закрыть", counted from the end of "Файл": "Выход" is the last item.
const int closeFromEnd = 2;

int CaretColumn(HWND editor) {
    const sptr_t pos = Sci(editor, SCI_GETCURRENTPOS);
    return static_cast<int>(pos - Sci(editor, SCI_POSITIONFROMLINE, Sci(editor, SCI_LINEFROMPOSITION, pos)));
}

class KeptStateE2E : public ::testing::Test {
protected:
    // The user's folds, caret and bookmark, as left; column is where the caret is now.
    void ExpectAsLeft(HWND editor, int column) {
        EXPECT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, procedure), 1) << "the procedure unfolded by a click";
        EXPECT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, region), 0) << "the region folded by a click";
        EXPECT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, function), 1) << "the function the caret went into";
        EXPECT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, untouched), 0) << "a procedure folded on opening stays so";
        EXPECT_EQ(CaretLine(editor), caretLine);
        EXPECT_EQ(CaretColumn(editor), column);
        EXPECT_TRUE(Sci(editor, SCI_MARKERGET, caretLine) & 1) << "the bookmark";
    }
    // Ctrl+G and line 60 in the host's dialog.
    void GoToLine60() {
        ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'G'}));
        HWND dialog = WaitForDialog(workbench, "Перейти к строке");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(ReplaceFieldText(workbench, dialog, IDC_LINE_NUMBER, "60"));
        ASSERT_TRUE(workbench.PressKey(VK_RETURN));
        ASSERT_TRUE(WaitUntilClosed(dialog));
    }
    // A letter at the caret and Ctrl+S: the saved file has it at line 60.
    void TypeAndSave(WorkbenchProcess &process, const char *letter, int column) {
        const std::string before = samples.Read(module);
        ASSERT_TRUE(process.TypeText(letter));
        ASSERT_TRUE(process.PressChord({VK_CONTROL, 'S'}));
        lines[caretLine].insert(static_cast<size_t>(column), letter);
        EXPECT_EQ(WaitForChange(samples.Path(module), before), JoinLines(lines));
    }

    SampleCopy samples;
    WorkbenchProcess workbench;
    WorkbenchProcess again;
    HWND editor = nullptr;
    std::vector<std::string> lines = SplitLines(samples.Read(module));
};

}  // namespace

TEST_F(KeptStateE2E, GlobalModuleOpensWhereItWasLeftAfterItsWindowClosedAndAfterARestart) {
    RunSteps("kept-state", {
        {"open the global module, unfold a procedure and fold a region in the fold margin",
         [&] {
             editor = OpenInEditor(workbench, samples, module);
             ASSERT_NE(editor, nullptr);
             ASSERT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, procedure), 0) << "folded on opening";
             ASSERT_TRUE(workbench.ClickAt(editor, MarginPoint(editor, 2, procedure)));
             ASSERT_TRUE(workbench.ClickAt(editor, MarginPoint(editor, 2, region)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, procedure), 1);
             EXPECT_EQ(Sci(editor, SCI_GETFOLDEXPANDED, region), 0);
         }},

        {"go to line 60 with Ctrl+G, four characters right, a bookmark with Ctrl+F2",
         [&] {
             ASSERT_NO_FATAL_FAILURE(GoToLine60());
             for (int i = 0; i < caretColumn; i++)
                 ASSERT_TRUE(workbench.PressKey(VK_RIGHT));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F2}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { ExpectAsLeft(editor, caretColumn); }},

        {"close the window from \"Файл\" and open the module again from the configuration window",
         [&] {
             ASSERT_TRUE(RunMenuItem(workbench, menuFile, closeFromEnd));
             ASSERT_EQ(workbench.CountWindows(componentClass, false, -1), 0);
             ASSERT_TRUE(workbench.WaitForInputIdle());
             // The global module is the one chosen in the configuration window.
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             editor = workbench.WaitForFocus(componentClass);
             ASSERT_NE(editor, nullptr);
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             ExpectAsLeft(editor, caretColumn);
             EXPECT_NE(samples.Read("Config/VexiloState.dat").find("\tГлобальныйМодуль\t"),
                       std::string::npos)
                 << "written when the window closed";
         }},

        {"type a letter and save with Ctrl+S",
         [&] { TypeAndSave(workbench, "Ж", caretColumn); },
         [&] { ExpectAsLeft(editor, caretColumn + 1); }},

        {"quit with Alt+F4 and start the workbench again on the module",
         [&] {
             workbench.PressChord({VK_MENU, VK_F4});
             ASSERT_EQ(workbench.WaitForExit(15000), 0) << "nothing unsaved is asked about";
             editor = OpenInEditor(again, samples, module);
             ASSERT_NE(editor, nullptr);
             ASSERT_TRUE(again.WaitForInputIdle());
         },
         [&] {
             ExpectAsLeft(editor, caretColumn + 1);
             ExpectShownLines(editor, lines);
             SaveScreenshot("kept-state-after-restart.png");
         }},

        {"type a letter there and save with Ctrl+S",
         [&] { TypeAndSave(again, "Щ", caretColumn + 1); },
         [&] {
             std::string box;
             EXPECT_EQ(again.Close(box), 0) << box;
         }},
    });
}

// The state file cannot be written (a folder stands where it should be): closing the
// module's window says so on the message line, with no box, and the module is kept for
// the run all the same.
TEST_F(KeptStateE2E, AStateFileThatCannotBeWrittenIsToldOnTheMessageLine) {
    CreateDirectoryA(samples.Path("Config").c_str(), nullptr);
    ASSERT_TRUE(CreateDirectoryA(samples.Path("Config/VexiloState.dat").c_str(), nullptr));
    RunSteps("kept-state-unwritable", {
        {"open the global module and go to line 60 with Ctrl+G",
         [&] {
             editor = OpenInEditor(workbench, samples, module);
             ASSERT_NE(editor, nullptr);
             ASSERT_NO_FATAL_FAILURE(GoToLine60());
         },
         [&] { EXPECT_EQ(CaretLine(editor), caretLine); }},

        {"close the window from \"Файл\"",
         [&] {
             ASSERT_TRUE(RunMenuItem(workbench, menuFile, closeFromEnd));
             ASSERT_EQ(workbench.CountWindows(componentClass, false, -1), 0);
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(StatusText(workbench).find("Не удалось записать положение в модулях"), 0u)
                 << StatusText(workbench);
             SaveScreenshot("kept-state-unwritable.png");
         }},

        {"open the module again from the configuration window",
         [&] {
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             editor = workbench.WaitForFocus(componentClass);
             ASSERT_NE(editor, nullptr);
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(CaretLine(editor), caretLine) << "kept for the run";
             std::string box;
             EXPECT_EQ(workbench.Close(box), 0) << box;
         }},
    });
}
