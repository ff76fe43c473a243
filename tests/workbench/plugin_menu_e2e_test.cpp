// The editor's commands from the plug-in's menu "Tintra" in the workbench's menu bar,
// reached as a user reaches them: a click on the bar, the arrows and Enter. Each step
// checks the command's effect where a user meets it (folds, the selection, keys that
// read-only mode refuses, the modified-line markers), and the text the steps changed is
// in the saved file and in the editor of the next start. Comment and uncomment are the
// host's commands on the plug-in's editor ("Текст"). Reload has no menu item, button or
// key: it comes as a command through the main window, as from any other sender.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reach;

namespace {

// A form's module: the editor keeps the state of those (folds, read-only mode) while
// the configuration is open, also with no window of theirs.
const char module[] = "Documents/InvoiceForm.txt";
const UINT idReload = ID_EDITOR_RELOAD;

// The menu bar of a module window.
enum Menu { menuFile = 0, menuText = 1, menuPlugin = 3 };
// The items of "Tintra" in their order; the arrows pass over its separators.
enum PluginItem {
    collapseAll, expandAll, toggleBlock, toggleBlockDeep, selectBlock, readOnly, resetMarkers, revertBlock,
    bookmarkList, modifiedList, colourBlock, procedureList, goToDefinition, goBack, findReferences,
    nextFault, previousFault, settings, pluginItems
};
// "Закомментировать блок" and "Раскомментировать блок", counted from the end of "Текст".
const int commentFromEnd = 2, uncommentFromEnd = 1;
// "Закрыть", counted from the end of "Файл".
const int closeFromEnd = 2;

// The line numbers' background in read-only mode, given by the settings file (by
// default both modes look alike); and the default of the other mode.
const char settingsFile[] = "[Styles]\r\nLineNumbersRO=Courier New;255;13421823;0;0;8;0;\r\n";
const sptr_t readOnlyNumbersBack = 13421823, numbersBack = 0xD8E9EC;

// The form's module: a custom block around two procedures (the second with a
// condition), a procedure that folding on opening would fold, and the last procedure.
const int customBlock = 2, firstProcedure = 4, secondProcedure = 17, condition = 18;
const int openProcedure = 34, lastProcedure = 46, lastProcedureEnd = 57;

bool Expanded(HWND editor, int line, bool expanded) {
    return WaitFor(editor, SCI_GETFOLDEXPANDED, line, expanded ? 1 : 0);
}

class PluginMenuE2E : public ::testing::Test {
protected:
    bool Run(PluginItem item) { return RunMenuItem(workbench, menuPlugin, pluginItems - item); }

    void ClickLine(int line) {
        ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, line)));
        ASSERT_TRUE(workbench.WaitForInputIdle());
        ASSERT_EQ(CaretLine(editor), line);
    }

    // Keys typed at the end of the first line; whether the text took them.
    bool TypeAtFirstLineEnd(const std::string &text) {
        const std::string before = WindowTextOf(editor);
        EXPECT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
        EXPECT_TRUE(workbench.PressKey(VK_END));
        EXPECT_TRUE(workbench.TypeText(text));
        EXPECT_TRUE(workbench.WaitForInputIdle());
        return WindowTextOf(editor) != before;
    }

    void OpenFromTheTree() {
        ASSERT_NE(workbench.WaitForFocus(treeClass), nullptr);
        ASSERT_TRUE(workbench.PressKey(VK_RETURN));
        editor = workbench.WaitForFocus(componentClass);
        ASSERT_NE(editor, nullptr);
    }

    void ExpectReadOnly(bool on) {
        EXPECT_EQ(Sci(editor, SCI_GETREADONLY), on ? 1 : 0);
        EXPECT_EQ(Sci(editor, SCI_STYLEGETBACK, STYLE_LINENUMBER), on ? readOnlyNumbersBack : numbersBack)
            << "the line numbers show the mode";
    }

    SampleCopy samples;
    WorkbenchProcess workbench;
    HWND editor = nullptr;
    const std::string before = samples.Read(module);
    std::vector<std::string> lines = SplitLines(before);   // what the module holds, step by step
};

}  // namespace

TEST_F(PluginMenuE2E, EveryCommandFromTheMenuWithItsEffect) {
    const std::string typed = " // правка";
    RunSteps("plugin-menu", {
        {"open the invoice's form module from the configuration window, procedures folded",
         [&] {
             samples.Write("Config/Vexilo.ini", settingsFile);
             ASSERT_TRUE(workbench.Start({samples.Folder()}));
             ASSERT_NE(workbench.WaitForFocus(treeClass), nullptr);
             // From the global module over "Модули", its two modules and "Формы и отчеты".
             for (int i = 0; i < 5; i++)
                 ASSERT_TRUE(workbench.PressKey(VK_DOWN));
             OpenFromTheTree();
         },
         [&] {
             ExpectShownLines(editor, lines);
             EXPECT_TRUE(Expanded(editor, firstProcedure, false));
             EXPECT_TRUE(Expanded(editor, openProcedure, false));
             ExpectReadOnly(false);
         }},

        {"Свернуть всё: every block, inner ones too",
         [&] { ASSERT_TRUE(Run(collapseAll)); },
         [&] {
             EXPECT_TRUE(Expanded(editor, customBlock, false));
             EXPECT_TRUE(Expanded(editor, condition, false));
             EXPECT_TRUE(Expanded(editor, lastProcedure, false));
         }},

        {"Развернуть всё",
         [&] { ASSERT_TRUE(Run(expandAll)); },
         [&] {
             for (int line : {customBlock, firstProcedure, secondProcedure, condition, openProcedure, lastProcedure})
                 EXPECT_TRUE(Expanded(editor, line, true)) << "line " << line + 1;
         }},

        {"fold the block at the caret",
         [&] {
             ClickLine(firstProcedure);
             ASSERT_TRUE(Run(toggleBlock));
         },
         [&] {
             EXPECT_TRUE(Expanded(editor, firstProcedure, false));
             EXPECT_TRUE(Expanded(editor, secondProcedure, true)) << "only that block";
         }},

        {"fold the block at the caret with its inner blocks",
         [&] {
             ClickLine(secondProcedure);
             ASSERT_TRUE(Run(toggleBlockDeep));
         },
         [&] {
             EXPECT_TRUE(Expanded(editor, secondProcedure, false));
             EXPECT_TRUE(Expanded(editor, condition, false)) << "the condition inside folds too";
         }},

        {"select the block at the caret",
         [&] {
             ClickLine(lastProcedure);
             ASSERT_TRUE(Run(selectBlock));
         },
         [&] {
             EXPECT_TRUE(WaitFor(editor, SCI_GETSELECTIONSTART, 0, Sci(editor, SCI_POSITIONFROMLINE, lastProcedure)));
             EXPECT_EQ(Sci(editor, SCI_GETSELECTIONEND), Sci(editor, SCI_GETLINEENDPOSITION, lastProcedureEnd))
                 << "from the header to the end of КонецПроцедуры";
         }},

        {"comment the selected block out from \"Текст\"",
         [&] { ASSERT_TRUE(RunMenuItem(workbench, menuText, commentFromEnd)); },
         [&] {
             for (int line = lastProcedure; line <= lastProcedureEnd; line++)
                 lines[line] = "//" + lines[line];
             ExpectShownLines(editor, lines);
             EXPECT_EQ(Sci(editor, SCI_GETSTYLEAT, Sci(editor, SCI_POSITIONFROMLINE, lastProcedure + 1)), SCE_1C_COMMENT);
             EXPECT_TRUE(Expanded(editor, lastProcedure, true)) << "the commented lines stay in sight";
         }},

        {"switch read-only mode on: keys are refused",
         [&] { ASSERT_TRUE(Run(readOnly)); },
         [&] {
             ExpectReadOnly(true);
             EXPECT_FALSE(TypeAtFirstLineEnd("x")) << "a key went into the read-only text";
             // The menu shows the mode with its check mark.
             ASSERT_TRUE(OpenMenu(workbench, menuPlugin));
             SaveScreenshot("plugin-menu-read-only.png");
             ASSERT_TRUE(PressMenuKeys(workbench, {VK_ESCAPE, VK_ESCAPE}));
         }},

        {"close the module window and open it again: read-only, folds kept",
         [&] {
             ASSERT_TRUE(RunMenuItem(workbench, menuFile, closeFromEnd));
             ASSERT_EQ(workbench.CountWindows(componentClass, false, -1), 0);
             OpenFromTheTree();
         },
         [&] {
             ExpectShownLines(editor, lines);
             ExpectReadOnly(true);
             EXPECT_FALSE(TypeAtFirstLineEnd("x")) << "a key went into the read-only text";
             EXPECT_TRUE(Expanded(editor, firstProcedure, false));
             EXPECT_TRUE(Expanded(editor, secondProcedure, false));
             EXPECT_TRUE(Expanded(editor, condition, false));
             EXPECT_TRUE(Expanded(editor, customBlock, true));
             EXPECT_TRUE(Expanded(editor, openProcedure, true)) << "left open, not folded as on opening";
             EXPECT_TRUE(Expanded(editor, lastProcedure, true)) << "the commented lines stay in sight";
         }},

        {"switch read-only mode off: keys go in again",
         [&] { ASSERT_TRUE(Run(readOnly)); },
         [&] {
             ExpectReadOnly(false);
             EXPECT_TRUE(TypeAtFirstLineEnd(typed));
             lines[0] += typed;
             ExpectShownLines(editor, lines);
         }},

        {"uncomment the block's first two lines from \"Текст\"",
         [&] {
             ClickLine(lastProcedure);
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
             ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
             ASSERT_TRUE(RunMenuItem(workbench, menuText, uncommentFromEnd));
         },
         [&] {
             for (int line : {lastProcedure, lastProcedure + 1})
                 lines[line].erase(0, 2);
             ExpectShownLines(editor, lines);
         }},

        {"reset the modified-line markers",
         [&] {
             ASSERT_FALSE(ModifiedLines(editor).empty());
             ASSERT_TRUE(Run(resetMarkers));
         },
         [&] {
             EXPECT_TRUE(ModifiedLines(editor).empty());
             ExpectShownLines(editor, lines);
         }},

        {"reload the text from the host document",
         [&] {
             EXPECT_TRUE(TypeAtFirstLineEnd("!"));
             lines[0] += "!";
             ASSERT_EQ(ModifiedLines(editor), std::vector<int>{0});
             workbench.PostCommand(idReload);
         },
         [&] {
             for (int i = 0; i < 100 && !ModifiedLines(editor).empty(); i++)
                 Sleep(50);
             EXPECT_TRUE(ModifiedLines(editor).empty()) << "the reloaded text has no markers";
             ExpectShownLines(editor, lines);
         }},

        {"save, quit, and start again",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
             EXPECT_EQ(WaitForChange(samples.Path(module), before), JoinLines(lines));
             WorkbenchProcess again;
             HWND reopened = nullptr;
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
             ExpectShownLines(reopened, lines);
             EXPECT_EQ(Sci(reopened, SCI_GETSTYLEAT, Sci(reopened, SCI_POSITIONFROMLINE, lastProcedure + 2)),
                       SCE_1C_COMMENT);
             std::string box;
             EXPECT_EQ(again.Close(box), 0) << box;
         },
         [&] {}},
    });
}
