// Commenting and uncommenting a block with Shift and Ctrl+Shift and a click on its fold
// box, in the real workbench through the system's mouse and keyboard: the comments next
// to the block stay comments, and every pane shows the bookmarks the host's list has,
// after the comment, after Ctrl+Z and after a split. What is saved opens again.
#include "support/e2e_names.h"
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace reach;

namespace {

const int menuWindows = 4;

// The lines whose bookmark marker the pane shows.
std::vector<int> MarginBookmarks(HWND pane) {
    std::vector<int> lines;
    for (int line = static_cast<int>(Sci(pane, SCI_MARKERNEXT, 0, 1)); line >= 0;
         line = static_cast<int>(Sci(pane, SCI_MARKERNEXT, line + 1, 1)))
        lines.push_back(line);
    return lines;
}

// Where an item is in a menu of the menu bar: the menu's place, counted from 0, and how
// many Up keys from the menu's first item choose the item (separators are passed over);
// false when there is no such item.
class CommentE2E : public ::testing::Test {
protected:
    void Open() {
        editor = OpenInEditor(workbench, samples, module);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(ClickToolbarButton(workbench, idExpandAll));
        ASSERT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, 0, 1));
        ASSERT_TRUE(workbench.WaitForInputIdle());
    }
    // A click on a line's fold box with the keys held.
    void ClickFoldBox(HWND pane, int line, const std::vector<WORD> &keys) {
        ASSERT_TRUE(workbench.ClickAt(pane, MarginPoint(pane, 2, line), keys));
        ASSERT_TRUE(workbench.WaitForInputIdle());
    }
    // The lines of the host's bookmark list ("Закладки..." on the toolbar), closed again.
    std::vector<int> ListedBookmarks() {
        std::vector<int> lines;
        EXPECT_TRUE(ClickToolbarButton(workbench, idBookmarkList));
        HWND dialog = WaitForDialog(workbench, " Закладки");
        EXPECT_NE(dialog, nullptr) << "the bookmark list opens";
        if (!dialog)
            return lines;
        HWND list = GetDlgItem(dialog, idLineList);
        for (int item = 0; item < SendMessageA(list, LB_GETCOUNT, 0, 0); item++)
            lines.push_back(atoi(ListItem(list, item).c_str()) - 1);
        EXPECT_TRUE(ClickToClose(workbench, dialog, IDCANCEL));
        return lines;
    }
    void ExpectBookmarksOfTheList(const std::vector<HWND> &panes, const std::vector<int> &expected) {
        const std::vector<int> listed = ListedBookmarks();
        EXPECT_EQ(listed, expected) << "the host's list";
        for (HWND pane : panes)
            EXPECT_EQ(MarginBookmarks(pane), listed) << "the pane's margin";
    }
    std::vector<std::string> SavedLines(const std::string &old) {
        if (!workbench.PressChord({VK_CONTROL, 'S'}))
            return {};
        return SplitLines(WaitForChange(samples.Path(module), old));
    }
    // The lines first..last with "//" in front.
    static std::vector<std::string> Commented(std::vector<std::string> lines, int first, int last) {
        for (int line = first; line <= last; line++)
            lines[static_cast<size_t>(line)] = "//" + lines[static_cast<size_t>(line)];
        return lines;
    }

    std::string module;
    SampleCopy samples;
    WorkbenchProcess workbench;
    HWND editor = nullptr;
};

}  // namespace

// A bookmark inside a function that Shift and a click on its fold box comment out: the
// host keeps it on the function's first line, and so do the margins, after Ctrl+Z too
// and in both panes of a split window.
TEST_F(CommentE2E, BookmarksOfEveryPaneAreTheHostsAfterCommentUndoAndSplit) {
    module = "Documents/Invoice.txt";
    const std::string before = samples.Read(module);
    const std::vector<std::string> original = SplitLines(before);
    const int function = 5, condition = 13, functionEnd = 20;   // "Функция ПроверитьОстатки()"
    HWND second = nullptr;
    RunSteps("comment-bookmarks", {
        {"open the module, unfold all, bookmark line 14 with Ctrl+F2",
         [&] {
             Open();
             ASSERT_TRUE(workbench.ClickAt(editor, LineStartPoint(editor, condition)));
             ASSERT_EQ(CaretLine(editor), condition);
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_F2}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { ExpectBookmarksOfTheList({editor}, {condition}); }},
        {"Shift+click the fold box of the function",
         [&] { ClickFoldBox(editor, function, {VK_SHIFT}); },
         [&] {
             ExpectShownLines(editor, Commented(original, function, functionEnd));
             ExpectBookmarksOfTheList({editor}, {function});
             SaveScreenshot("comment-bookmark.png");
         }},
        {"Ctrl+Z",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             ExpectShownLines(editor, original);
             ExpectBookmarksOfTheList({editor}, {function});
         }},
        {"Окна > Разделить",
         [&] {
             // "Разделить" comes first in "Окна" (the fifth menu), above two items, a
             // separator and the list of the two windows.
             ASSERT_TRUE(RunMenuItem(workbench, menuWindows, 7));
             ASSERT_EQ(workbench.CountWindows(componentClass, false, 2), 2);
             for (HWND pane : ComponentWindows(workbench.MainWindow()))
                 if (pane != editor)
                     second = pane;
             ASSERT_NE(second, nullptr);
         },
         [&] { ExpectBookmarksOfTheList({editor, second}, {function}); }},
        {"Shift+click the function's fold box in the second pane, then save",
         [&] {
             ASSERT_TRUE(workbench.ClickAt(second, LineStartPoint(second, 0)));
             ClickFoldBox(second, function, {VK_SHIFT});
         },
         [&] {
             ExpectShownLines(editor, Commented(original, function, functionEnd));
             ExpectShownLines(second, Commented(original, function, functionEnd));
             ExpectBookmarksOfTheList({editor, second}, {function});
             EXPECT_EQ(SavedLines(before), Commented(original, function, functionEnd));
             SaveScreenshot("comment-bookmark-split.png");
         }},
        {"open the workbench again",
         [&] {
             WorkbenchProcess again;
             HWND reopened = nullptr;
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
             ExpectShownLines(reopened, Commented(original, function, functionEnd));
         },
         [] {}},
    });
}

// "Процедура Отладка" of the global module has its description right above it: Shift
// and a click on its fold box comment the procedure out, Ctrl+Shift and a click on the
// same place take back just that, and so they do after a save and a new start.
TEST_F(CommentE2E, UncommentWhereABlockWasCommentedLeavesTheCommentsNextToIt) {
    module = "Global.txt";
    const std::string before = samples.Read(module);
    const std::vector<std::string> original = SplitLines(before);
    const int procedure = 13, procedureEnd = 17;   // "Процедура Отладка(Текст) Экспорт"
    ASSERT_EQ(original[procedure - 1].rfind("// Выводит служебное сообщение", 0), 0u);
    std::string saved;
    RunSteps("comment-round-trip", {
        {"Shift+click the procedure's fold box",
         [&] {
             Open();
             ClickFoldBox(editor, procedure, {VK_SHIFT});
         },
         [&] { ExpectShownLines(editor, Commented(original, procedure, procedureEnd)); }},
        {"Ctrl+Shift+click the same place",
         [&] { ClickFoldBox(editor, procedure, {VK_CONTROL, VK_SHIFT}); },
         [&] {
             ExpectShownLines(editor, original);
             SaveScreenshot("comment-round-trip.png");
         }},
        {"comment it again and save",
         [&] { ClickFoldBox(editor, procedure, {VK_SHIFT}); },
         [&] {
             EXPECT_EQ(SavedLines(before), Commented(original, procedure, procedureEnd));
             saved = samples.Read(module);
         }},
        {"after a new start, Ctrl+Shift+click there and save",
         [&] {
             std::string boxText;
             ASSERT_EQ(workbench.Close(boxText), 0) << boxText;
             WorkbenchProcess again;
             editor = OpenInEditor(again, samples, module);
             ASSERT_NE(editor, nullptr);
             ASSERT_TRUE(ClickToolbarButton(again, idExpandAll));
             ASSERT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, 0, 1));
             ASSERT_TRUE(again.WaitForInputIdle());
             ASSERT_TRUE(again.ClickAt(editor, MarginPoint(editor, 2, procedure), {VK_CONTROL, VK_SHIFT}));
             ASSERT_TRUE(again.WaitForInputIdle());
             ExpectShownLines(editor, original);
             ASSERT_TRUE(again.PressChord({VK_CONTROL, 'S'}));
             EXPECT_EQ(WaitForChange(samples.Path(module), saved), before);
         },
         [] {}},
    });
}

// A line of the module's body between the two comment lines of a condition that was
// commented out around it: Shift and a click in the fold margin beside it comment that
// line alone, Ctrl+Shift and a click there take back just that, so the condition's
// lines stay comments, in the editor, in the saved file and after a new start.
TEST_F(CommentE2E, UncommentBetweenTheCommentedLinesOfAConditionKeepsThemComments) {
    module = "Global.txt";
    const std::string before =
        "Перем глОтладка Экспорт;\r\n\r\nПроцедура Отладка(Текст) Экспорт\r\n\tСообщить(Текст);\r\n"
        "КонецПроцедуры\r\n\r\n//\tЕсли глОтладка = 1 Тогда\r\nСообщить(\"Модуль загружен\");\r\n"
        "//\tКонецЕсли;\r\n";
    samples.Write(module, before);
    const std::vector<std::string> original = SplitLines(before);
    const int line = static_cast<int>(original.size()) - 3;   // "Сообщить(..."
    ASSERT_EQ(original[static_cast<size_t>(line)].rfind("Сообщить", 0), 0u);
    std::string saved;
    RunSteps("comment-between-comments", {
        {"Shift+click the fold margin beside the line",
         [&] {
             Open();
             ClickFoldBox(editor, line, {VK_SHIFT});
         },
         [&] {
             ExpectShownLines(editor, Commented(original, line, line));
             SaveScreenshot("comment-between-comments-commented.png");
             EXPECT_EQ(SavedLines(before), Commented(original, line, line));
             saved = samples.Read(module);
         }},
        {"Ctrl+Shift+click the same place, then save",
         [&] { ClickFoldBox(editor, line, {VK_CONTROL, VK_SHIFT}); },
         [&] {
             ExpectShownLines(editor, original);
             SaveScreenshot("comment-between-comments-uncommented.png");
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
             EXPECT_EQ(WaitForChange(samples.Path(module), saved), before);
         }},
        {"open the workbench again",
         [&] {
             WorkbenchProcess again;
             HWND reopened = nullptr;
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
             ExpectShownLines(reopened, original);
         },
         [] {}},
    });
}
