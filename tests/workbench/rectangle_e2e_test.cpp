// Rectangles in the plug-in's editor through the system's keyboard and mouse: made
// with Alt+Shift and the arrows or by dragging with Alt, then deleted, typed over,
// typed into at zero width, cut, pasted and taken back. Each changes exactly the
// columns the editor shows selected, in the host's document too: the saved file holds
// the same bytes, and so does the module opened again.
#include "e2e_steps.h"
#include "ui_reach.h"

#include <gtest/gtest.h>

namespace {

using reach::Sci;

// The global module of the samples: "Перем ..." on lines 5 to 7, a description
// comment on line 12 above the procedure "Отладка", folded on opening, on 13 to 17.
const int firstVar = 5;
const int comment = 12;
const int procedure = 13;
const int afterProcedure = 18;
const int blank = 9;

// Just inside the left edge of a column of a line: the nearest character boundary
// is that column.
POINT ColumnPoint(HWND editor, int line, int column) {
    RedrawWindow(editor, nullptr, nullptr, RDW_UPDATENOW);
    const sptr_t pos = Sci(editor, SCI_POSITIONFROMLINE, line) + column;
    return POINT{static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos)) + 1,
                 static_cast<LONG>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos) + Sci(editor, SCI_TEXTHEIGHT, line) / 2)};
}

// A click at the start of a line, after one on a blank line elsewhere: two clicks at
// one place would be a double click, which selects a word.
bool ClickLineStart(WorkbenchProcess &workbench, HWND editor, int line) {
    return workbench.ClickAt(editor, reach::LineStartPoint(editor, blank)) &&
           workbench.ClickAt(editor, reach::LineStartPoint(editor, line));
}

bool PressRepeated(WorkbenchProcess &workbench, const std::vector<WORD> &chord, int times) {
    for (int i = 0; i < times; i++) {
        if (!workbench.PressChord(chord))
            return false;
    }
    return true;
}

}  // namespace

TEST(PluginEditor, RectanglesChangeExactlyTheirColumnsAndSurviveASave) {
    SampleCopy samples;
    const std::string original = samples.Read("Global.txt");
    const std::vector<std::string> lines = SplitLines(original);
    ASSERT_GT(lines.size(), static_cast<size_t>(afterProcedure));
    WorkbenchProcess workbench;
    HWND editor = reach::OpenInEditor(workbench, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(reach::WaitFor(editor, SCI_GETFOLDEXPANDED, procedure, 0)) << "the procedure folds on open";

    // What the module should hold: the original lines with the changes so far.
    std::vector<std::string> expected = lines;
    const auto varLines = [&](const std::function<std::string(const std::string &)> &change) {
        for (int line = firstVar; line < firstVar + 3; line++)
            expected[line] = change(lines[line]);
    };
    const auto shown = [&]() { ExpectShownLines(editor, expected); };
    // The 3 x 3 rectangle at the start of the three lines, by the keyboard.
    const auto keyRectangle = [&]() {
        ASSERT_TRUE(ClickLineStart(workbench, editor, firstVar));
        ASSERT_TRUE(PressRepeated(workbench, {VK_MENU, VK_SHIFT, VK_RIGHT}, 3));
        ASSERT_TRUE(PressRepeated(workbench, {VK_MENU, VK_SHIFT, VK_DOWN}, 2));
    };

    RunSteps("rectangle", {
        {"Alt+Shift and the arrows select a rectangle of three lines", keyRectangle,
         [&]() {
             EXPECT_EQ(Sci(editor, SCI_SELECTIONISRECTANGLE), 1);
             EXPECT_EQ(Sci(editor, SCI_GETSELECTIONS), 3);
             SaveScreenshot("rectangle-selected.png");
         }},
        {"Delete takes three characters from each of its lines, nothing else",
         [&]() { ASSERT_TRUE(workbench.PressKey(VK_DELETE)); },
         [&]() {
             varLines([](const std::string &line) { return line.substr(3); });
             shown();
         }},
        {"one Ctrl+Z gives all three back", [&]() { ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'})); },
         [&]() {
             expected = lines;
             shown();
         }},
        {"typing over the rectangle types on every line, at zero width too",
         [&]() {
             keyRectangle();
             ASSERT_TRUE(workbench.TypeText("Xy"));
         },
         [&]() {
             varLines([](const std::string &line) { return "Xy" + line.substr(3); });
             shown();
         }},
        {"Backspace takes a character before each caret", [&]() { ASSERT_TRUE(workbench.TypeText("\b")); },
         [&]() {
             varLines([](const std::string &line) { return "X" + line.substr(3); });
             shown();
         }},
        {"each Ctrl+Z takes back one key on all lines",
         [&]() { ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'})); },
         [&]() {
             varLines([](const std::string &line) { return "Xy" + line.substr(3); });
             shown();
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'}));
             varLines([](const std::string &line) { return "X" + line.substr(3); });
             shown();
         }},
        {"a drag with Alt selects a rectangle that Ctrl+X cuts",
         [&]() {
             ASSERT_TRUE(workbench.DragBetween(editor, ColumnPoint(editor, firstVar, 1),
                                               ColumnPoint(editor, firstVar + 2, 3), {VK_MENU}));
             ASSERT_EQ(Sci(editor, SCI_GETSELECTIONS), 3);
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'X'}));
         },
         [&]() {
             varLines([](const std::string &line) { return "X" + line.substr(5); });
             shown();
         }},
        {"Ctrl+V at a caret pastes the cut columns as a rectangle",
         [&]() {
             ASSERT_TRUE(ClickLineStart(workbench, editor, firstVar));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'V'}));
         },
         [&]() {
             varLines([](const std::string &line) { return line.substr(3, 2) + "X" + line.substr(5); });
             shown();
         }},
        {"a rectangle over a folded procedure opens it, and \"//\" comments every line out",
         [&]() {
             ASSERT_TRUE(workbench.ClickAt(editor, reach::LineStartPoint(editor, comment)));
             ASSERT_TRUE(PressRepeated(workbench, {VK_MENU, VK_SHIFT, VK_DOWN}, 2));
             ASSERT_TRUE(reach::WaitFor(editor, SCI_GETFOLDEXPANDED, procedure, 1))
                 << "the lines under the fold are selected too, so they show";
             SaveScreenshot("rectangle-over-fold.png");
             ASSERT_TRUE(workbench.TypeText("//"));
         },
         [&]() {
             for (int line = comment; line <= afterProcedure; line++)
                 expected[line] = "//" + lines[line];
             shown();
         }},
        {"Ctrl+click makes no second selection", [&]() {
             ASSERT_TRUE(workbench.ClickAt(editor, reach::LineStartPoint(editor, firstVar), {VK_CONTROL}));
         },
         [&]() { EXPECT_EQ(Sci(editor, SCI_GETSELECTIONS), 1); }},
        {"Ctrl+S saves exactly what the editor shows", [&]() { ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'})); },
         [&]() { EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), original), JoinLines(expected)); }},
    });
    std::string box;
    EXPECT_EQ(workbench.Close(box), 0) << box;
    if (::testing::Test::HasFailure())
        return;

    WorkbenchProcess again;
    editor = reach::OpenInEditor(again, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(WindowTextOf(editor), JoinLines(expected)) << "the module opened again";
    EXPECT_EQ(again.Close(box), 0) << box;
}
