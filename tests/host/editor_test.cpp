// The host editor in a real window: typing rules through window messages, the
// order of its calls after a change, and its scroll bars without a plug-in.
#include "host_fixture.h"

#include <gtest/gtest.h>

namespace {

// Notes every SetShowCaret with the selection and the text at that moment.
class CRecordingView : public CBodyTextView {
    // The frame creates its view from a runtime class, so the class must support dynamic creation.
    DECLARE_DYNCREATE(CRecordingView)
public:
    struct Call {
        BOOL bShow;
        CPoint ptStart, ptEnd;
        std::string text;
    };
    // Shared by all instances, because the frame creates the view and the test reads the notes
    // without a pointer to it. Tests clear the list before the step they watch.
    static std::vector<Call>& Calls() {
        static std::vector<Call> calls;
        return calls;
    }
    void SetShowCaret(BOOL bShow) override {
        CTextDocument* pDoc = GetTextDocument();
        // Noted before the base class runs, so the entry shows the state in which the call
        // arrived. A view without a document notes an empty text.
        Calls().push_back(Call{bShow, m_ptSelStart, m_ptSelEnd, pDoc ? (LPCSTR)pDoc->GetText() : ""});
        CBodyTextView::SetShowCaret(bShow);
    }
};

IMPLEMENT_DYNCREATE(CRecordingView, CBodyTextView)

CPoint Caret(const CTextEditor* pEditor) {
    const CPoint& a = pEditor->m_ptSelStart;
    const CPoint& b = pEditor->m_ptSelEnd;
    // The two ends may be stored in either order, so they are compared by line and then by column.
    // The caret is the later end when m_bCaretAtEnd is set and the earlier one otherwise: with a
    // start of (3,0), an end of (1,0) and the flag set, it is (3,0).
    bool bAFirst = a.y < b.y || (a.y == b.y && a.x <= b.x);
    return pEditor->m_bCaretAtEnd == bAFirst ? b : a;
}

}  // namespace

TEST(HostEditor, TypingRules) {
    // Columns and lines count from 0, and a tab is one column. Typing X over (1,0) to (2,1) in
    // "abc", "def" removes "bc", the line end and "de", which leaves "aXf". Enter at column 5 of
    // "\t\tif x" splits before the x and repeats both tabs, so the caret lands on (2,1). Backspace
    // sends the key and then character 8, as a keyboard does, and must still delete just once.
    struct Case {
        const char* pszName;
        const char* pszText;
        int x1, y1, x2, y2;
        std::function<void(ModuleWindow&)> keys;
        const char* pszResult;
        CPoint caret;
    } cases[] = {
        {"character", "xy", 1, 0, 1, 0, [](ModuleWindow& w) { w.Char('a'); }, "xay", {2, 0}},
        {"Cyrillic", "xy", 2, 0, 2, 0, [](ModuleWindow& w) { w.Chars("Я"); }, "xyЯ", {3, 0}},
        {"over selection", "abc\r\ndef", 1, 0, 2, 1, [](ModuleWindow& w) { w.Char('X'); }, "aXf", {2, 0}},
        {"overtype", "xyz", 0, 0, 0, 0,
         [](ModuleWindow& w) { w.KeyDown(VK_INSERT); w.Chars("AB"); w.KeyDown(VK_INSERT); w.Char('C'); },
         "ABCz", {3, 0}},
        {"Backspace once", "xyz", 2, 0, 2, 0, [](ModuleWindow& w) { w.KeyDown(VK_BACK); w.Char(8); }, "xz", {1, 0}},
        {"Backspace joins lines", "ab\r\ncd", 0, 1, 0, 1, [](ModuleWindow& w) { w.KeyDown(VK_BACK); w.Char(8); },
         "abcd", {2, 0}},
        {"Delete", "xyz", 0, 0, 0, 0, [](ModuleWindow& w) { w.KeyDown(VK_DELETE); }, "yz", {0, 0}},
        {"Delete selection", "abc\r\ndef", 2, 0, 1, 1, [](ModuleWindow& w) { w.KeyDown(VK_DELETE); }, "abef", {2, 0}},
        {"Enter with indentation", "\t\tif x", 5, 0, 5, 0, [](ModuleWindow& w) { w.Char(13); },
         "\t\tif \r\n\t\tx", {2, 1}},
        {"Tab over selection", "a\r\nb\r\nc", 0, 0, 0, 2, [](ModuleWindow& w) { w.Char(9); }, "\ta\r\n\tb\r\nc", {2, 1}},
        {"Tab", "ab", 1, 0, 1, 0, [](ModuleWindow& w) { w.Char(9); }, "a\tb", {2, 0}},
        {"Escape and key-up", "ab", 1, 0, 1, 0,
         [](ModuleWindow& w) { w.Char(27); ::SendMessageA(w.EditorWnd(), WM_KEYUP, VK_LEFT, 1); }, "ab", {1, 0}},
        {"arrows", "abc\r\nde", 1, 0, 1, 0,
         [](ModuleWindow& w) { w.KeyDown(VK_RIGHT); w.KeyDown(VK_DOWN); w.Char('!'); }, "abc\r\nde!", {3, 1}},
        {"Home and End", "\tabc", 3, 0, 3, 0,
         [](ModuleWindow& w) { w.KeyDown(VK_HOME); w.Char('['); w.KeyDown(VK_END); w.Char(']'); }, "\t[abc]", {6, 0}},
    };
    for (const Case& c : cases) {
        // A window and document of its own for each case, so neither text nor overtype mode
        // carries over.
        ModuleWindow window(c.pszText);
        window.Select(c.x1, c.y1, c.x2, c.y2);
        c.keys(window);
        EXPECT_EQ(c.pszResult, window.Text()) << c.pszName;
        CPoint caret = Caret(window.Editor());
        EXPECT_EQ(c.caret.x, caret.x) << c.pszName;
        EXPECT_EQ(c.caret.y, caret.y) << c.pszName;
    }
}

TEST(HostEditor, TabOverLinesKeepsTheLinesSelected) {
    ModuleWindow window("a\r\nb\r\nc");
    window.Select(0, 0, 1, 1);
    window.Char(9);
    CTextEditor* pEditor = window.Editor();
    EXPECT_EQ(0, pEditor->m_ptSelStart.x);
    EXPECT_EQ(0, pEditor->m_ptSelStart.y);
    EXPECT_EQ(2, pEditor->m_ptSelEnd.x);
    EXPECT_EQ(1, pEditor->m_ptSelEnd.y);
    CPoint ptStart, ptEnd;
    // The document keeps a selection too, and it must agree with that of the editor.
    window.Doc()->GetSel(ptStart, ptEnd);
    EXPECT_EQ(pEditor->m_ptSelEnd, ptEnd);
}

TEST(HostEditor, AChangeIsFollowedByTheCaretMoveAndThenShowCaret) {
    ModuleWindow window("ab", RUNTIME_CLASS(CRecordingView));
    window.Select(1, 0, 1, 0);
    // Drops the notes made while the window was created and the caret placed.
    CRecordingView::Calls().clear();
    window.Char('x');
    ASSERT_FALSE(CRecordingView::Calls().empty());
    const CRecordingView::Call& last = CRecordingView::Calls().back();
    EXPECT_TRUE(last.bShow);
    // The last note already has the new text and the moved caret, so the final call came after
    // both.
    EXPECT_EQ("axb", last.text);
    EXPECT_EQ(CPoint(2, 0), last.ptStart);
    EXPECT_EQ(CPoint(2, 0), last.ptEnd);
    EXPECT_TRUE(window.Doc()->IsModified());

    CRecordingView::Calls().clear();
    window.KeyDown(VK_LEFT);
    // A plain caret move makes exactly one call.
    ASSERT_EQ(1u, CRecordingView::Calls().size());
    EXPECT_EQ(CPoint(1, 0), CRecordingView::Calls()[0].ptEnd);
}

TEST(HostEditor, ReadOnlyDocumentRefusesTyping) {
    ModuleWindow window("ab");
    window.Doc()->SetReadOnly(TRUE);
    EXPECT_TRUE(window.Doc()->IsReadOnly());
    window.Select(1, 0, 1, 0);
    // A character, a key and a command reach the document by different routes, and each must be
    // refused.
    window.Char('x');
    window.KeyDown(VK_DELETE);
    window.Command(ID_TEXT_COMMENT);
    EXPECT_EQ("ab", window.Text());
    window.Doc()->SetReadOnly(FALSE);
    // The caret is still at column 1, so the letter lands between the two others: the refused
    // input did not move it.
    window.Char('x');
    EXPECT_EQ("axb", window.Text());
}

TEST(HostEditor, ShowsScrollBarsWithoutAPlugin) {
    std::string text;
    // Each of the 200 lines ends with a line end, so an empty line with index 200 follows them.
    for (int i = 0; i < 200; i++)
        text += "Строка модуля\r\n";
    ModuleWindow window(text.c_str());
    DWORD dwStyle = ::GetWindowLongA(window.EditorWnd(), GWL_STYLE);
    EXPECT_TRUE(dwStyle & WS_VSCROLL);
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE;
    ASSERT_TRUE(::GetScrollInfo(window.EditorWnd(), SB_VERT, &si));
    // The highest position a scroll bar can take is nMax + 1 - nPage, and here it equals the index
    // of the last line.
    EXPECT_EQ(200u, si.nMax + 1 - si.nPage);  // the last line can reach the top
    // The caret at the end scrolls the text so that the caret's line shows.
    window.Select(0, 200, 0, 200);
    window.Editor()->SetShowCaret(TRUE);
    // A loose bound, since the number of lines that fit in the window depends on the font height.
    EXPECT_GT(window.Editor()->m_ptScroll.y, 150);
}

TEST(HostEditor, UndoTakesChangesBackOneByOne) {
    ModuleWindow window("xyz\r\nend");
    // Selects the "x". The three steps then give "Qyz", a break after the Q, and a deleted "y".
    window.Select(0, 0, 1, 0);
    window.Char('Q');
    window.Char(13);
    window.KeyDown(VK_DELETE);
    EXPECT_EQ("Q\r\nz\r\nend", window.Text());
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ("Q\r\nyz\r\nend", window.Text());
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ("Qyz\r\nend", window.Text());
    window.Command(ID_EDIT_UNDO);   // the typed character took the selection's place
    EXPECT_EQ("xyz\r\nend", window.Text());
    // Undo puts the caret back at the end of the selection that was typed over.
    EXPECT_EQ(CPoint(1, 0), Caret(window.Editor()));
    // Setting the initial text left nothing to undo, and one more Undo command changes nothing.
    EXPECT_FALSE(window.Doc()->CanUndo());
    window.Command(ID_EDIT_UNDO);
    EXPECT_EQ("xyz\r\nend", window.Text());
}
