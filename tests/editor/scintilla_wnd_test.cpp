// The component window's operations against a real component.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

// Runs the component window's operations on a live Scintilla window and checks two things: the
// state the component ends up in, and the messages that were sent to get there. A typical test
// sets the text, clears the recorder, calls one operation and reads back. Reads through
// SendSciMessage go through the recorder as well, so calls are counted by message number or before
// anything is read. FoldedBlocks adds a fixed fold tree on top of the shared fixture.
class ComponentWindow : public EditorFixture {};

// Needs a window that was not created, so it does without the fixture. It also has a suite name of
// its own, because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(ComponentWindowUncreated, SendSciMessageNamesTheMessageAndAnswersZero) {
    MessageBoxes().Clear();
    CScintillaWnd wnd;
    // Sends SCI_GETCURRENTPOS, whose number, 2008, ends the text of the box. Without a direct
    // function the answer is 0.
    EXPECT_EQ(wnd.GetCurrentPos(), 0);
    ASSERT_EQ(MessageBoxes().Texts().size(), 1u);
    EXPECT_EQ(MessageBoxes().Texts()[0],
              "SendSciMessage: pDirectFunction or pDirectPointer is NULL while sending msg 2008");
    EXPECT_EQ(MessageBoxes().Types()[0] & MB_ICONMASK, 0u);
}

TEST_F(ComponentWindow, CreationFetchesTheDirectChannel) {
    // SetUp asks only for WS_CHILD and WS_VISIBLE, so the sunken edge is added by the window's own
    // creation.
    EXPECT_EQ(wnd.GetExStyle() & WS_EX_CLIENTEDGE, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(wnd.GetDlgCtrlID(), 10017);
    wnd.SetText("abc");
    EXPECT_EQ(Text(), "abc");
    EXPECT_TRUE(MessageBoxes().Texts().empty());
}

TEST_F(ComponentWindow, SetTextIgnoresNullAndEmptiesOnEmpty) {
    wnd.SetText("abc");
    rec.Clear();
    wnd.SetText(nullptr);
    // Null returns before any message is sent. This is checked before Text(), whose reads would be
    // recorded too.
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(Text(), "abc");
    wnd.SetText("");
    EXPECT_EQ(Text(), "");
}

TEST_F(ComponentWindow, SetSelectionPutsTheCaretWhereAsked) {
    wnd.SetText("first\r\nsecond\r\nthird");
    const int nLine1 = static_cast<int>(wnd.SendSciMessage(SCI_POSITIONFROMLINE, 1));
    const int nLine2 = static_cast<int>(wnd.SendSciMessage(SCI_POSITIONFROMLINE, 2));
    // The second point comes first in the text: the caret still goes to the first.
    wnd.SetSelection(3, 2, 1, 1, FALSE, FALSE);
    // Points are passed as column, then line: (3, 2) is 15 + 3 = 18 for the caret and (1, 1) is 7
    // + 1 = 8 for the anchor.
    EXPECT_EQ(wnd.GetCurrentPos(), nLine2 + 3);
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETANCHOR), nLine1 + 1);
    EXPECT_TRUE(rec.Calls(SCI_SCROLLCARET).empty());

    // With both flags on, the caret goes to the second point and the view is scrolled to it once;
    // with both off, neither happened.
    wnd.SetSelection(3, 2, 1, 1, TRUE, TRUE);
    EXPECT_EQ(wnd.GetCurrentPos(), nLine1 + 1);
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETANCHOR), nLine2 + 3);
    EXPECT_EQ(rec.Calls(SCI_SCROLLCARET).size(), 1u);
    EXPECT_EQ(wnd.GetCurrentLine(), 1);
}

TEST_F(ComponentWindow, ReplaceRangeWithFocusLeavesTheCaretAfterTheText) {
    wnd.SetText("abc\r\ndef");
    // Sets the component's own focus state, by which ReplaceRange chooses its way: through the
    // selection with focus, through the target without.
    wnd.SendSciMessage(SCI_SETFOCUS, 1);
    rec.Clear();
    wnd.ReplaceRange(1, 0, 2, 1, "XY");
    EXPECT_EQ(Text(), "aXYf");
    EXPECT_EQ(wnd.GetCurrentPos(), 3);
    EXPECT_EQ(rec.Calls(SCI_REPLACESEL).size(), 1u);
    EXPECT_TRUE(rec.Calls(SCI_REPLACETARGET).empty());
}

TEST_F(ComponentWindow, ReplaceRangeWithoutFocusKeepsTheSelection) {
    wnd.SetText("abc\r\ndef");
    wnd.SendSciMessage(SCI_SETFOCUS, 0);
    // Selects the "f". Removing the "a" at the start moves the selection from 7-8 to 6-7.
    wnd.SendSciMessage(SCI_SETSEL, 7, 8);
    rec.Clear();
    wnd.ReplaceRange(0, 0, 1, 0, "");
    EXPECT_EQ(Text(), "bc\r\ndef");
    // The selection moves with the text before it, but is not replaced or collapsed.
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETSELECTIONSTART), 6);
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETSELECTIONEND), 7);
    EXPECT_EQ(rec.Calls(SCI_REPLACETARGET).size(), 1u);
    EXPECT_TRUE(rec.Calls(SCI_REPLACESEL).empty());
}

// Lines 0..5 with hand-set fold levels, so the cases do not depend on a lexer:
// 0 header { 1 body, 2 header { 3 body, 4 body }, 5 body }
class FoldedBlocks : public EditorFixture {
protected:
    void SetUp() override {
        // Has to run first, since it creates the window that the text and levels go into.
        EditorFixture::SetUp();
        wnd.SetText("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng");
        const int levels[] = {
            SC_FOLDLEVELBASE | SC_FOLDLEVELHEADERFLAG,  SC_FOLDLEVELBASE + 1,
            (SC_FOLDLEVELBASE + 1) | SC_FOLDLEVELHEADERFLAG, SC_FOLDLEVELBASE + 2,
            SC_FOLDLEVELBASE + 2, SC_FOLDLEVELBASE + 1, SC_FOLDLEVELBASE};
        for (int i = 0; i < 7; ++i)
            wnd.SendSciMessage(SCI_SETFOLDLEVEL, i, levels[i]);
    }
    int PosOfLine(int nLine) {
        return static_cast<int>(wnd.SendSciMessage(SCI_POSITIONFROMLINE, nLine));
    }
    // Expanded and visible are separate states: an inner header can be expanded and still be
    // hidden by a collapsed block around it.
    bool Expanded(int nLine) { return wnd.SendSciMessage(SCI_GETFOLDEXPANDED, nLine) != 0; }
    bool Visible(int nLine) { return wnd.SendSciMessage(SCI_GETLINEVISIBLE, nLine) != 0; }
};

TEST_F(FoldedBlocks, ExpandBlockAtOpensACollapsedHeaderEitherWay) {
    for (BOOL bEnclosing : {FALSE, TRUE}) {
        // Collapsed anew in each pass, because the pass before has opened it.
        wnd.SendSciMessage(SCI_FOLDLINE, 2, SC_FOLDACTION_CONTRACT);
        ASSERT_FALSE(Expanded(2));
        wnd.ExpandBlockAt(PosOfLine(2) + 0, bEnclosing);
        EXPECT_TRUE(Expanded(2)) << bEnclosing;
        EXPECT_TRUE(Visible(3)) << bEnclosing;
    }
}

TEST_F(FoldedBlocks, ExpandBlockAtOnABodyLineNeedsEnclosing) {
    wnd.SendSciMessage(SCI_FOLDLINE, 2, SC_FOLDACTION_CONTRACT);
    rec.Clear();
    wnd.ExpandBlockAt(PosOfLine(3), FALSE);
    EXPECT_FALSE(Expanded(2));
    EXPECT_FALSE(Visible(3));
    EXPECT_TRUE(rec.Calls(SCI_TOGGLEFOLD).empty());
    EXPECT_TRUE(rec.Calls(SCI_ENSUREVISIBLE).empty());
}

TEST_F(FoldedBlocks, ExpandBlockAtEnclosingShowsALineHiddenTwoLevelsDeep) {
    wnd.SendSciMessage(SCI_FOLDLINE, 2, SC_FOLDACTION_CONTRACT);
    wnd.SendSciMessage(SCI_FOLDLINE, 0, SC_FOLDACTION_CONTRACT);
    ASSERT_FALSE(Visible(4));
    // One past the start of the line: a position inside the line has to work as well as its first
    // one.
    wnd.ExpandBlockAt(PosOfLine(4) + 1, TRUE);
    EXPECT_TRUE(Expanded(2));
    EXPECT_TRUE(Visible(4));
    EXPECT_TRUE(Visible(2));
    // Outside the opened block the fold state is the component's to keep.
    EXPECT_EQ(rec.Calls(SCI_TOGGLEFOLD).size(), 1u);
    EXPECT_EQ(rec.Calls(SCI_TOGGLEFOLD)[0].wParam, 2u);
}

TEST_F(FoldedBlocks, ToggleBlockAtChoosesTheDeepToggleWithInnerBlocks) {
    wnd.ToggleBlockAt(PosOfLine(0) + 1, FALSE);
    EXPECT_FALSE(Expanded(0));
    rec.Clear();
    wnd.ToggleBlockAt(PosOfLine(0), TRUE);
    // One message for the header line does the whole job; the plain toggle must not follow it, or
    // the header's state would flip twice.
    ASSERT_EQ(rec.Calls(SCI_TOGGLEFOLDDEEP).size(), 1u);
    EXPECT_EQ(rec.Calls(SCI_TOGGLEFOLDDEEP)[0].wParam, 0u);
    EXPECT_TRUE(rec.Calls(SCI_TOGGLEFOLD).empty());
}

// Typing over a collapsed block's header: the block is gone, and so must be the hiding.
TEST_F(ComponentWindow, ACollapsedBlockWhoseHeaderIsEditedAwayShowsItsLines) {
    // The fold levels have to follow the edits here, so a real lexer sets them instead of the
    // test.
    wnd.SetLexer(SCLEX_1C);
    wnd.ApplySettings();
    const auto replaceLine1 = [&](const char *pszLine) {
        wnd.SendSciMessage(SCI_SETTARGETRANGE, wnd.SendSciMessage(SCI_POSITIONFROMLINE, 1),
                           wnd.SendSciMessage(SCI_GETLINEENDPOSITION, 1));
        wnd.SendSciMessage(SCI_REPLACETARGET, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pszLine));
        // Styles the document from 0 to its end, which recomputes the fold levels after the edit.
        wnd.SendSciMessage(SCI_COLOURISE, 0, -1);
    };
    wnd.SetText("Процедура А()\r\n\tЕсли Б Тогда\r\n\t\tВ();\r\n\tКонецЕсли;\r\nКонецПроцедуры\r\n");
    wnd.SendSciMessage(SCI_COLOURISE, 0, -1);
    for (const char *pszLine : {"\tБ();", "\tКонецЕсли;", ""}) {
        wnd.SendSciMessage(SCI_FOLDLINE, 1, SC_FOLDACTION_CONTRACT);
        ASSERT_FALSE(wnd.SendSciMessage(SCI_GETLINEVISIBLE, 2));
        replaceLine1(pszLine);
        EXPECT_TRUE(wnd.SendSciMessage(SCI_GETLINEVISIBLE, 2)) << pszLine;
        EXPECT_TRUE(wnd.SendSciMessage(SCI_GETLINEVISIBLE, 3)) << pszLine;
        // Puts the header back, so that the next pass has a block to collapse.
        replaceLine1("\tЕсли Б Тогда");
    }
}

TEST_F(ComponentWindow, FoldOnOpenAsksForTheKindsSwitchedOn) {
    const struct {
        BOOL bCustom, bComments, bMethods, bConditions, bLoops, bSub;
        UINT nLimit;
        uptr_t nKinds;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 3, 1},
        {0, 1, 1, 0, 0, 0, 0, 6},
        {1, 1, 1, 1, 1, 1, 12, 63},
        {0, 0, 0, 1, 1, 1, 0, 56},
    };
    for (const auto &c : cases) {
        // The same object g_pSettings points to; the new values count at the next FoldOnOpen, with
        // no ApplySettings in between.
        CSettingsDlg &s = Settings();
        s.FoldCustomBlocksOnOpen = c.bCustom;
        s.FoldCommentsOnOpen = c.bComments;
        s.FoldMethodsOnOpen = c.bMethods;
        s.FoldConditionsOnOpen = c.bConditions;
        s.FoldLoopsOnOpen = c.bLoops;
        s.FoldSubConditionsOnOpen = c.bSub;
        s.FoldCountLimit = c.nLimit;
        rec.Clear();
        wnd.FoldOnOpen();
        // One message goes out even when no kind is switched on, with 0 for both values.
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls[0].nMsg, static_cast<unsigned>(SCI_FOLDKINDS));
        // The kinds add up as bits: custom blocks give 1, comments with methods 6, and conditions,
        // loops and sub-conditions 56, together 63.
        EXPECT_EQ(rec.calls[0].wParam, c.nKinds);
        EXPECT_EQ(rec.calls[0].lParam, static_cast<sptr_t>(c.nLimit));
    }
}

TEST_F(ComponentWindow, PairHighlightAtTheStartClearsBoth) {
    wnd.SetText("(a)");
    wnd.SendSciMessage(SCI_GOTOPOS, 0);
    rec.Clear();
    wnd.UpdatePairHighlight();
    const auto styleAt = rec.Calls(SCI_GETSTYLEAT);
    ASSERT_EQ(styleAt.size(), 1u);
    // The place before the caret at 0 is -1. The parameter is unsigned, so it is cast back to
    // compare.
    EXPECT_EQ(static_cast<int>(styleAt[0].wParam), -1);
    const auto brace = rec.Calls(SCI_BRACEHIGHLIGHT);
    ASSERT_EQ(brace.size(), 1u);
    // -1 is Scintilla's invalid position and removes the highlight. The "(" right after the caret
    // is not marked.
    EXPECT_EQ(static_cast<int>(brace[0].wParam), -1);
    EXPECT_EQ(brace[0].lParam, -1);
    const auto word = rec.Calls(SCI_HIGHLIGHTPAIREDWORD);
    ASSERT_EQ(word.size(), 1u);
    // The paired words are cleared in the same call, so no old marks stay behind.
    EXPECT_EQ(word[0].lParam, -1);
}

}  // namespace
