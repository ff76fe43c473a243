// Read-only mode of a form's module in two panes of its window, through the plug-in's
// menu, the keyboard and the mouse: switched in one pane it holds in both, so that what
// the component would type itself in the other pane (a semicolon, a bracket, a paste)
// goes nowhere; switched back there, both panes take edits again; a pane that opens
// again beside the first (a third view of the module) keeps the mode the first one has,
// not the one stored when the second pane closed. The edits are in the saved file and in
// the editor of the next start.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reach;

namespace {

// A form's module: the editor keeps its state, the read-only flag too, across its views.
const char module[] = "Documents/InvoiceForm.txt";

// The menu bar of a module window: "Файл", "Текст", "Правка", "Tintra", "Окна".
enum Menu { menuPlugin = 3, menuWindows = 4 };
// "Только чтение", counted from the end of "Tintra" (its arrows pass over separators).
const int readOnlyFromEnd = 13;
// "Разделить" comes first in "Окна", above four items and the list of the two windows
// (the configuration's and the module's): so many Ups go round to it.
const int splitFromEnd = 7;
// An empty line above the procedures, which are folded on opening.
const int emptyLine = 1;

class ReadOnlyE2E : public ::testing::Test {
protected:
    bool SwitchReadOnly() { return RunMenuItem(workbench, menuPlugin, readOnlyFromEnd); }
    bool Split() { return RunMenuItem(workbench, menuWindows, splitFromEnd); }

    // The two panes, upper first (as the splitter makes them).
    void FindPanes() {
        ASSERT_EQ(workbench.CountWindows(componentClass, false, 2), 2);
        const std::vector<HWND> found = ComponentWindows(workbench.MainWindow());
        ASSERT_EQ(found.size(), 2u);
        RECT first = {}, second = {};
        GetWindowRect(found[0], &first);
        GetWindowRect(found[1], &second);
        upper = first.top <= second.top ? found[0] : found[1];
        lower = upper == found[0] ? found[1] : found[0];
    }

    void ClickLine(HWND pane, int line) {
        ASSERT_TRUE(workbench.ClickAt(pane, LineStartPoint(pane, line)));
        ASSERT_TRUE(workbench.WaitForInputIdle());
        ASSERT_EQ(CaretLine(pane), line);
    }

    // What the component types itself, and a paste.
    void TypeAndPaste(HWND pane) {
        ClickLine(pane, emptyLine);
        ASSERT_TRUE(workbench.TypeText(";)"));
        ASSERT_TRUE(SetClipboardText("// вставка\r\n"));
        ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'V'}));
        ASSERT_TRUE(workbench.WaitForInputIdle());
    }

    void ExpectBothPanes(bool readOnly) {
        for (HWND pane : {upper, lower}) {
            SCOPED_TRACE(pane == upper ? "upper pane" : "lower pane");
            EXPECT_TRUE(WaitFor(pane, SCI_GETREADONLY, 0, readOnly ? 1 : 0));
            ExpectShownLines(pane, lines);
        }
    }

    SampleCopy samples;
    WorkbenchProcess workbench;
    HWND upper = nullptr;
    HWND lower = nullptr;
    std::vector<std::string> lines = SplitLines(samples.Read(module));
};

}  // namespace

TEST_F(ReadOnlyE2E, ModeHoldsInEveryPaneAndKeepsBothPanesEqual) {
    RunSteps("read-only", {
        {"open the invoice's form module and split its window from \"Окна\"",
         [&] {
             ASSERT_NE(OpenInEditor(workbench, samples, module), nullptr);
             ASSERT_TRUE(Split());
             FindPanes();
         },
         [&] { ExpectBothPanes(false); }},

        {"switch read-only on in the upper pane from the plug-in's menu",
         [&] {
             ClickLine(upper, emptyLine);
             ASSERT_TRUE(SwitchReadOnly());
         },
         [&] {
             ExpectBothPanes(true);
             SaveScreenshot("read-only-two-panes.png");
         }},

        {"type a semicolon and a bracket and paste into the lower pane",
         [&] { TypeAndPaste(lower); },
         [&] { ExpectBothPanes(true); }},

        {"switch read-only off from the lower pane and type and paste there again",
         [&] {
             ASSERT_TRUE(SwitchReadOnly());
             TypeAndPaste(lower);
             lines[emptyLine] = ";)// вставка";
             lines.insert(lines.begin() + emptyLine + 1, "");
         },
         [&] { ExpectBothPanes(false); }},

        {"read-only on, the lower pane closed, read-only off, and the window split again",
         [&] {
             ASSERT_TRUE(SwitchReadOnly());
             ASSERT_TRUE(Split());
             ASSERT_EQ(workbench.CountWindows(componentClass, false, 1), 1);
             ASSERT_TRUE(SwitchReadOnly());
             ASSERT_TRUE(Split());
             FindPanes();
         },
         [&] { ExpectBothPanes(false); }},

        {"type into the new pane: the text takes it in both",
         [&] {
             ClickLine(lower, emptyLine);
             ASSERT_TRUE(workbench.PressKey(VK_END));
             ASSERT_TRUE(workbench.TypeText(" Б;"));
             lines[emptyLine] += " Б;";
         },
         [&] {
             ExpectBothPanes(false);
             SaveScreenshot("read-only-third-view.png");
         }},

        {"save, close the workbench and start it again",
         [&] {
             const std::string before = samples.Read(module);
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
             EXPECT_EQ(WaitForChange(samples.Path(module), before), JoinLines(lines));
             WorkbenchProcess again;
             HWND reopened = nullptr;
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
             EXPECT_EQ(Sci(reopened, SCI_GETREADONLY), 0);
             ExpectShownLines(reopened, lines);
             std::string box;
             EXPECT_EQ(again.Close(box), 0) << box;
         },
         [&] {}},
    });
}
