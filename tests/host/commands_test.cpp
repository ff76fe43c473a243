// The main frame's text commands, sent to the frame as its menu sends them; their
// dialogs are answered from inside their modal loops.
#include "host_fixture.h"
#include "txtedt_res.h"

#include <gtest/gtest.h>

namespace {

// Plays the user's part on the main frame: a ModuleWindow holds the text, Command sends a menu
// command, and the test checks the selection, the text or the message boxes caught. A command with
// a dialog returns only when the dialog closes, so the answer is prepared with AnswerNextDialog
// before the command is sent. Lines and columns count from 0, as in the numbers beside this text.
const char moduleText[] =
    "Процедура А()\r\n"       // 0
    "\tЕсли Б Тогда\r\n"      // 1
    "\t\tВ = 1;\r\n"          // 2
    "\tКонецЕсли;\r\n"        // 3
    "КонецПроцедуры\r\n"      // 4
    "// если что\r\n";        // 5

// Two points, column before line, in the order GetSel returns them.
struct Sel {
    int x1, y1, x2, y2;
};

Sel SelOf(ModuleWindow& window) {
    CPoint a, b;
    window.Doc()->GetSel(a, b);
    return Sel{a.x, a.y, b.x, b.y};
}

// As a macro it reports a failure at the line of the test that used it; the do-while keeps it one
// statement.
#define EXPECT_SEL(window, ax, ay, bx, by)          \
    do {                                          \
        Sel s = SelOf(window);                    \
        EXPECT_EQ(ax, s.x1);                      \
        EXPECT_EQ(ay, s.y1);                      \
        EXPECT_EQ(bx, s.x2);                      \
        EXPECT_EQ(by, s.y2);                      \
    } while (0)

}  // namespace

TEST(HostCommands, FindDialogThenFindNextAndPrevious) {
    MessageBoxCapture boxes;
    ModuleWindow window(moduleText);
    AnswerNextDialog([](HWND hDlg) {
        SetDlgText(hDlg, IDC_FIND_WHAT, "если");
        ClickButton(hDlg, IDOK);
    });
    window.Command(ID_TEXT_FIND);
    EXPECT_SEL(window, 1, 1, 5, 1);
    window.Command(ID_TEXT_FIND_NEXT);
    EXPECT_SEL(window, 6, 3, 10, 3);   // inside КонецЕсли: not whole words
    window.Command(ID_TEXT_FIND_NEXT);
    EXPECT_SEL(window, 3, 5, 7, 5);
    window.Command(ID_TEXT_FIND_NEXT);  // round the end
    EXPECT_SEL(window, 1, 1, 5, 1);
    window.Command(ID_TEXT_FIND_PREV);
    EXPECT_SEL(window, 3, 5, 7, 5);
    EXPECT_TRUE(boxes.Texts().empty());

    // Changes what Find next looks for without going through the dialog.
    window.Editor()->m_strFind = "Пока";
    window.Command(ID_TEXT_FIND_NEXT);
    EXPECT_SEL(window, 3, 5, 7, 5);    // nothing found: the selection stays
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_NE(std::string::npos, boxes.Texts()[0].find("Пока"));
}

TEST(HostCommands, FindWordAtCaret) {
    ModuleWindow window("Сумма = 1;\r\nИтог = Сумма;\r\n");
    window.Select(2, 0, 2, 0);
    window.Command(ID_TEXT_FIND_WORD);
    // The word the caret stands in is passed over and the next one found: "Итог = " takes 7
    // characters, so the hit runs from 7 to 12.
    EXPECT_SEL(window, 7, 1, 12, 1);
    EXPECT_EQ("Сумма", std::string((LPCSTR)window.Editor()->m_strFind));
}

TEST(HostCommands, ReplaceAllThroughTheDialog) {
    MessageBoxCapture boxes;
    ModuleWindow window(moduleText);
    AnswerNextDialog([](HWND hDlg) {
        SetDlgText(hDlg, IDC_FIND_WHAT, "Если");
        // The new text contains the word searched for. The search must go on after it, or it would
        // find its own replacements without end.
        SetDlgText(hDlg, IDC_REPLACE_WITH, "Если Если");
        ::CheckDlgButton(hDlg, IDC_MATCH_CASE, BST_CHECKED);
        ::CheckDlgButton(hDlg, IDC_WHOLE_WORD, BST_CHECKED);
        ClickButton(hDlg, IDC_REPLACE_ALL);
        // Replace all leaves the dialog open, so it has to be closed for the command to return.
        ClickButton(hDlg, IDCANCEL);
    });
    // The one replacement falls at offset 16: 13 characters of the first line, 2 for its line end
    // and the tab.
    window.Command(ID_TEXT_REPLACE);
    // Neither КонецЕсли (not a whole word) nor если (another case) is replaced.
    EXPECT_EQ(std::string(moduleText).replace(16, 4, "Если Если"), window.Text());
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_EQ("Заменено: 1", boxes.Texts()[0]);
}

TEST(HostCommands, GoToLineChecksTheNumber) {
    MessageBoxCapture boxes;
    ModuleWindow window(moduleText);
    AnswerNextDialog([](HWND hDlg) {
        SetDlgText(hDlg, IDC_LINE_NUMBER, "99");
        ClickButton(hDlg, IDOK);    // refused: the dialog stays
        SetDlgText(hDlg, IDC_LINE_NUMBER, "4");
        ClickButton(hDlg, IDOK);
    });
    window.Command(ID_TEXT_GOTO_LINE);
    EXPECT_SEL(window, 0, 3, 0, 3);
    ASSERT_EQ(1u, boxes.Texts().size());
    // The text has six lines with line ends, and the empty one after the last counts as well,
    // which makes 7.
    EXPECT_EQ("Введите номер строки от 1 до 7.", boxes.Texts()[0]);
}

TEST(HostCommands, BookmarksNextAndPreviousWrap) {
    ModuleWindow window(moduleText);
    window.Doc()->SetBookMark(1, TRUE);
    window.Doc()->SetBookMark(4, TRUE);
    // Starts between the two bookmarks: next goes to 4, then past the end to 1, and previous from
    // 1 goes round to 4.
    window.Select(3, 2, 3, 2);
    window.Command(ID_TEXT_NEXT_BOOKMARK);
    EXPECT_SEL(window, 0, 4, 0, 4);
    window.Command(ID_TEXT_NEXT_BOOKMARK);
    EXPECT_SEL(window, 0, 1, 0, 1);
    window.Command(ID_TEXT_PREV_BOOKMARK);
    EXPECT_SEL(window, 0, 4, 0, 4);
    window.Command(ID_TEXT_TOGGLE_BOOKMARK);
    EXPECT_FALSE(window.Doc()->IsSetBookMark(4));
    // Bookmarks move with their lines.
    window.Select(0, 0, 0, 0);
    window.Char(13);
    EXPECT_TRUE(window.Doc()->IsSetBookMark(2));
    EXPECT_EQ(2, window.Doc()->GetNextBookMark(-1));
}

TEST(HostCommands, CommentAndUncommentTheSelectedLines) {
    ModuleWindow window(moduleText);
    window.Select(3, 1, 0, 3);
    window.Command(ID_TEXT_COMMENT);
    EXPECT_EQ(0u, window.Text().find("Процедура А()\r\n//\tЕсли Б Тогда\r\n//\t\tВ = 1;\r\n\tКонецЕсли;"));
    EXPECT_SEL(window, 0, 1, 10, 2);
    EXPECT_EQ("//\tЕсли Б Тогда\r\n//\t\tВ = 1;", std::string((LPCSTR)window.Editor()->GetSelText()));
    window.Command(ID_TEXT_UNCOMMENT);
    EXPECT_EQ(moduleText, window.Text());
}

TEST(HostCommands, FindDialogOffersTheSelectionOrTheWordAtTheCaret) {
    ModuleWindow window(moduleText);
    struct Case {
        Sel sel;
        const char* pszOffered;
    } cases[] = {
        {{7, 4, 14, 4}, "оцедуры"},     // a selection on one line
        {{3, 2, 3, 2}, "В"},            // the word at the caret
    };
    for (const Case& c : cases) {
        // In the first case columns 7 to 14 are only a part of "КонецПроцедуры", and just that
        // part is to be offered.
        window.Select(c.sel.x1, c.sel.y1, c.sel.x2, c.sel.y2);
        std::string offered;
        // The variable is captured by reference and filled while Command is still inside the
        // dialog, so it can be compared as soon as Command returns.
        AnswerNextDialog([&offered](HWND hDlg) {
            char szText[64] = "";
            ::GetDlgItemTextA(hDlg, IDC_FIND_WHAT, szText, sizeof(szText));
            offered = szText;
            ClickButton(hDlg, IDCANCEL);
        });
        window.Command(ID_TEXT_FIND);
        EXPECT_EQ(c.pszOffered, offered);
    }
}
