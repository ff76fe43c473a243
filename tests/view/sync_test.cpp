// Text, selection and bookmarks kept equal between the host document and the
// editor views over it, edits coming from either side.
#include <gtest/gtest.h>

#include <functional>

#include "resource.h"
#include "sync_fixture.h"

namespace {

// Drives the host document and the components over it from either side and checks that text,
// selection, bookmarks and read-only state agree on both. Each test makes a document, opens one or
// more views on it, acts through Scintilla or key messages or through the document's own calls,
// and then compares the two sides. Text edits are compared straight after the call in many tests,
// while a selection made in the component needs Pump first, since it is reported on paint. Views
// must be opened before the action under test, and the fixture closes them at the end.
class TextSync : public SyncFixture {};

const char szModule[] =
    "Процедура Тест()\r\n"
    "\tЕсли А = 1 Тогда\r\n"
    "\t\tСообщить(\"да\");\r\n"
    "\tКонецЕсли;\r\n"
    "КонецПроцедуры";

TEST_F(TextSync, ComponentPasteReachesTheHostAtTheSamePlaceInOneReplace) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // After the two tabs of line 2: the host counts them as two characters.
    const int nPos = Pos(pView, 2, 2);
    SetEditorSel(pView, nPos, nPos);
    pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("Перем Б;\r\n\t\tБ = 2;\r\n\t\t"));
    EXPECT_EQ(HostText(pDoc), EditorText(pView));
    EXPECT_EQ(pDoc->GetLine(2), "\t\tПерем Б;");
    EXPECT_EQ(pDoc->GetLine(4), "\t\tСообщить(\"да\");");
    EXPECT_TRUE(pDoc->IsModified());
    // One replacement: one undo takes all of it back, in the component too.
    ASSERT_TRUE(pDoc->Undo());
    EXPECT_EQ(HostText(pDoc), szModule);
    EXPECT_EQ(EditorText(pView), szModule);
}

TEST_F(TextSync, DeletionAcrossLinesRemovesTheSameRangeFromTheHost) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // From inside the condition to the middle of the tabs of line 3, backwards.
    SetEditorSel(pView, Pos(pView, 1, 3), Pos(pView, 6, 1));
    pView->SendSciMessage(SCI_CLEAR);
    EXPECT_EQ(HostText(pDoc), EditorText(pView));
    EXPECT_EQ(pDoc->GetLine(1), "\tЕсли КонецЕсли;");
    EXPECT_EQ(pDoc->GetLineCount(), 3);
}

TEST_F(TextSync, SelectionMadeBottomToTopReachesTheHostTopToBottom) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    SetEditorSel(pView, Pos(pView, 3, 3), Pos(pView, 2, 1));
    Pump();
    // The anchor was at (3, 3) and the caret at (2, 1), so the host gets the two points swapped
    // into text order. Without the Pump above, the component would not have reported the selection
    // yet.
    EXPECT_EQ(pView->m_ptSelStart, CPoint(2, 1));
    EXPECT_EQ(pView->m_ptSelEnd, CPoint(3, 3));
    CPoint ptFrom, ptTo;
    pDoc->GetSel(ptFrom, ptTo);
    EXPECT_EQ(ptFrom, CPoint(2, 1));
    EXPECT_EQ(ptTo, CPoint(3, 3));
}

TEST_F(TextSync, HostReplacementReachesEveryViewOnce) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pFirst = OpenView(pDoc);
    CVexiloView *pSecond = OpenView(pDoc);
    ASSERT_TRUE(pFirst && pSecond);

    pDoc->SetSel(CPoint(1, 1), CPoint(1, 3));
    pDoc->Replace("");
    for (CVexiloView *pView : {pFirst, pSecond}) {
        EXPECT_EQ(EditorText(pView), HostText(pDoc));
        // An empty replacement counts as a deletion in each view, a state that later decides
        // whether showing the caret unfolds a block.
        EXPECT_TRUE(pView->LastReplaceDeleted());
        EXPECT_TRUE(pView->IsSyncIdle());
    }
    EXPECT_EQ(pDoc->GetLine(1), "\tКонецЕсли;");

    // An edit of the first component goes into the host once and on to the second.
    const int nPos = Pos(pFirst, 0, 2);
    SetEditorSel(pFirst, nPos, nPos);
    pFirst->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("// конец\r\n"));
    EXPECT_EQ(pDoc->GetLine(2), "// конец");
    // 3 lines plus the one inserted. If the second view sent the change back to the host as an
    // edit of its own, the line would be there twice and the count would be 5.
    EXPECT_EQ(pDoc->GetLineCount(), 4);
    EXPECT_EQ(EditorText(pFirst), HostText(pDoc));
    EXPECT_EQ(EditorText(pSecond), HostText(pDoc));
}

TEST_F(TextSync, ReadOnlyDocumentDropsReplacementsButTakesNewText) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pDoc->SetReadOnly(TRUE);
    // SetReadOnly changes the document only; this call is what brings the component into the same
    // state.
    pView->ApplyReadOnlyAppearance();
    pDoc->SetSel(CPoint(0, 0), CPoint(0, 1));
    pDoc->Replace("x");
    EXPECT_EQ(HostText(pDoc), szModule);
    EXPECT_EQ(EditorText(pView), szModule);
    // The host sets the text of a read-only document; the component must show it.
    pDoc->SetText("Перем А;\r\nА = 1;");
    EXPECT_EQ(EditorText(pView), "Перем А;\r\nА = 1;");
    // Scintilla ignores text changes while it is read-only, so showing the new text means lifting
    // its flag for a moment. This checks that the flag is set again afterwards.
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETREADONLY));
    EXPECT_TRUE(pView->IsSyncIdle());
}

// The switch of one view holds for the document and every view of it: what the
// component would type itself in the other view (a semicolon, a bracket, a paste) goes
// nowhere, and switched back in that view, both take edits again.
TEST_F(TextSync, ReadOnlySwitchOfOneViewHoldsForEveryViewOfTheDocument) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pFirst = OpenView(pDoc);
    CVexiloView *pSecond = OpenView(pDoc);
    ASSERT_TRUE(pFirst && pSecond);
    // Set before the switch, so that a line number margin in this colour shows the read-only look
    // was applied, in the view that got the command and in the other one.
    Settings().LineNumbersRO.m_crBack = RGB(200, 100, 50);
    pFirst->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY);
    ASSERT_TRUE(pDoc->IsReadOnly());
    for (CVexiloView *pView : {pFirst, pSecond}) {
        EXPECT_EQ(pView->SendSciMessage(SCI_GETREADONLY), 1);
        EXPECT_EQ(pView->SendSciMessage(SCI_STYLEGETBACK, STYLE_LINENUMBER),
                  static_cast<sptr_t>(RGB(200, 100, 50)));
    }

    const int nPos = Pos(pSecond, 3, 1);
    SetEditorSel(pSecond, nPos, nPos);
    pSecond->m_wndEditor.SendMessage(WM_CHAR, ';', 1);
    pSecond->m_wndEditor.SendMessage(WM_CHAR, ')', 1);
    // A paste over a selection: the refusing component drops the selection, and the
    // host hears of it.
    SetEditorSel(pSecond, nPos, Pos(pSecond, 2, 2));
    // Gives the host the selection before the paste is refused, so that the comparison below fails
    // if the later loss of the selection is not reported.
    Pump();
    pSecond->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("Б = 2;\r\n"));
    Pump();
    EXPECT_EQ(HostText(pDoc), szModule);
    EXPECT_EQ(EditorText(pFirst), szModule);
    EXPECT_EQ(EditorText(pSecond), szModule);
    CPoint ptHost1, ptHost2, ptEd1, ptEd2;
    Selections(pSecond, ptHost1, ptHost2, ptEd1, ptEd2);
    EXPECT_TRUE(ptHost1 == ptEd1 && ptHost2 == ptEd2);

    pSecond->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY);
    EXPECT_FALSE(pDoc->IsReadOnly());
    for (CVexiloView *pView : {pFirst, pSecond})
        EXPECT_EQ(pView->SendSciMessage(SCI_GETREADONLY), 0);
    pSecond->m_wndEditor.SendMessage(WM_CHAR, ';', 1);
    Pump();
    EXPECT_EQ(pDoc->GetLine(1), "\tЕс;ли А = 1 Тогда");
    EXPECT_EQ(EditorText(pFirst), HostText(pDoc));
    EXPECT_EQ(EditorText(pSecond), HostText(pDoc));
}

// Host code may make a document read-only by itself, under a component that still takes
// edits: an edit the host refuses is taken back in the component, which shows the host's
// text and selection again.
TEST_F(TextSync, ComponentEditTheHostRefusesIsTakenBack) {
    // The edits act on the component alone, and each has a different shape to take back: one
    // character, a replaced range, a removed range and two insertions in a row.
    struct Case {
        const char *pszName;
        std::function<void(CVexiloView *)> edit;
    };
    const Case aCases[] = {
        {"a semicolon typed",
         [](CVexiloView *pView) {
             SetEditorSel(pView, Pos(pView, 3, 1), Pos(pView, 3, 1));
             pView->m_wndEditor.SendMessage(WM_CHAR, ';', 1);
         }},
        {"a paste over lines",
         [](CVexiloView *pView) {
             // The anchor lies after the caret, so the restoring also meets a selection made
             // backwards, together with a text that holds a line end.
             SetEditorSel(pView, Pos(pView, 4, 2), Pos(pView, 2, 1));
             pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("x\r\n\tЖ("));
         }},
        {"a deletion across lines",
         [](CVexiloView *pView) {
             SetEditorSel(pView, Pos(pView, 1, 0), Pos(pView, 3, 3));
             pView->SendSciMessage(SCI_CLEAR);
         }},
        {"two pastes before the component is asked again",
         [](CVexiloView *pView) {
             SetEditorSel(pView, Pos(pView, 0, 4), Pos(pView, 0, 4));
             // No Pump separates the two pastes, so the second arrives before any queued message
             // is handled. Its place is after the line end that the first one brought.
             pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("// а\r\n"));
             pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>("// б"));
         }},
    };
    for (const Case &c : aCases) {
        SCOPED_TRACE(c.pszName);
        CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
        CVexiloView *pView = OpenView(pDoc);
        ASSERT_NE(pView, nullptr);
        pDoc->SetBookMark(3, TRUE);
        // Set without ApplyReadOnlyAppearance, which leaves the component writable, so the edit
        // happens there first and is refused only by the host.
        pDoc->SetReadOnly(TRUE);
        c.edit(pView);
        Pump();
        EXPECT_EQ(HostText(pDoc), szModule);
        EXPECT_EQ(EditorText(pView), szModule);
        // SCI_MARKERGET returns a bit mask of the markers on a line; bit 0 is the bookmark.
        for (int nLine = 0; nLine < pDoc->GetLineCount(); nLine++)
            EXPECT_EQ((pView->SendSciMessage(SCI_MARKERGET, nLine) & 1) != 0, nLine == 3) << nLine;
        CPoint ptHost1, ptHost2, ptEd1, ptEd2;
        Selections(pView, ptHost1, ptHost2, ptEd1, ptEd2);
        EXPECT_TRUE(ptHost1 == ptEd1 && ptHost2 == ptEd2);
        EXPECT_TRUE(pView->IsSyncIdle());
        CloseViews();
    }
}

// The other way round: a document made writable by host code under a component that
// is still read-only. The host's changes must reach it all the same.
TEST_F(TextSync, HostChangeReachesAComponentThatIsStillReadOnly) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pDoc->SetReadOnly(TRUE);
    pView->ApplyReadOnlyAppearance();
    // Again without ApplyReadOnlyAppearance, so the document takes edits while the component still
    // has its read-only flag, which the last check expects to find unchanged.
    pDoc->SetReadOnly(FALSE);
    pDoc->SetSel(CPoint(0, 1), CPoint(1, 1));
    pDoc->Replace("\t// ");
    EXPECT_EQ(pDoc->GetLine(1), "\t// Если А = 1 Тогда");
    EXPECT_EQ(EditorText(pView), HostText(pDoc));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETREADONLY), 1);
}

TEST_F(TextSync, SetTextReachesOnlyViewsOfDocumentsThatAreModulesOrFiles) {
    CBodyTextDoc *pFile = NewDoc<CBodyTextDoc>("a", "C:\\m.txt");
    // Made without a path, unlike pFile, and that is the only difference between the two. SetText
    // changes the view of the file, while the view of this one keeps showing "a".
    CBodyTextDoc *pNew = NewDoc<CBodyTextDoc>("a");
    CVexiloView *pFileView = OpenView(pFile);
    CVexiloView *pNewView = OpenView(pNew);
    ASSERT_TRUE(pFileView && pNewView);
    pFile->SetText("b\r\nc");
    pNew->SetText("b\r\nc");
    EXPECT_EQ(EditorText(pFileView), "b\r\nc");
    EXPECT_EQ(EditorText(pNewView), "a");
    // A whole new text set by the host does not count as a user's change.
    EXPECT_FALSE(pFile->IsModified());
}

TEST_F(TextSync, HostBookmarksReachTheMarginOfEveryView) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pFirst = OpenView(pDoc);
    CVexiloView *pSecond = OpenView(pDoc);
    ASSERT_TRUE(pFirst && pSecond);
    pDoc->SetBookMark(3, TRUE);
    for (CVexiloView *pView : {pFirst, pSecond}) {
        EXPECT_EQ(pView->SendSciMessage(SCI_MARKERGET, 3) & 1, 1);
        EXPECT_TRUE(pView->IsSyncIdle());
    }
    pDoc->SetBookMark(3, FALSE);
    EXPECT_EQ(pFirst->SendSciMessage(SCI_MARKERGET, 3) & 1, 0);

    // Two bookmarked lines joined in the component: one host bookmark, one marker.
    pDoc->SetBookMark(1, TRUE);
    pDoc->SetBookMark(2, TRUE);
    const int nJoin = static_cast<int>(pFirst->SendSciMessage(SCI_GETLINEENDPOSITION, 1));
    pFirst->SendSciMessage(SCI_DELETERANGE, nJoin, 2);
    pDoc->SetBookMark(1, TRUE);
    pDoc->SetBookMark(1, FALSE);
    for (CVexiloView *pView : {pFirst, pSecond})
        EXPECT_EQ(pView->SendSciMessage(SCI_MARKERGET, 1) & 1, 0);
}

TEST_F(TextSync, HostCaretMoveShowsInTheComponentAndIsNotEchoed) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // Caret at the earlier point: the host's direction survives the component's report.
    pView->MoveCaret(CPoint(4, 3), CPoint(1, 1), FALSE);
    EXPECT_EQ(pView->SendSciMessage(SCI_GETCURRENTPOS), Pos(pView, 1, 1));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETANCHOR), Pos(pView, 4, 3));
    Pump();
    // Had the component's report been taken as a new selection, the points would have come back in
    // text order with (1, 1) as the start. Keeping (4, 3) shows that the report of the host's own
    // move was skipped.
    EXPECT_EQ(pView->m_ptSelStart, CPoint(4, 3));
    EXPECT_FALSE(pView->m_bCaretAtEnd);
    EXPECT_FALSE(pView->SkipsNextSelection());
}

TEST_F(TextSync, ShowingTheHostCaretUnfoldsItsBlockExceptAfterADeletion) {
    // Has to be set before the view opens, since the folding is done on opening. The assertion
    // below makes sure that the block starts out folded.
    Settings().FoldConditionsOnOpen = TRUE;
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    ASSERT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 1));

    // A host deletion inside the folded block leaves it folded.
    pDoc->SetSel(CPoint(2, 2), CPoint(3, 2));
    pDoc->Replace("");
    pView->MoveCaret(CPoint(2, 2), CPoint(2, 2), FALSE);
    pView->SetShowCaret(TRUE);
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 1));
    EXPECT_FALSE(pView->LastReplaceDeleted());

    pView->MoveCaret(CPoint(0, 2), CPoint(4, 2), TRUE);
    pView->SetShowCaret(TRUE);
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 1));
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETLINEVISIBLE, 2));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETSELECTIONSTART), Pos(pView, 0, 2));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETSELECTIONEND), Pos(pView, 4, 2));
}

TEST_F(TextSync, ShowingAnUnchangedCaretDoesNotSwallowTheNextSelection) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // The caret has not moved, so the component has no change to report. If the view still waited
    // for a report to skip, it would drop the user's next selection, and the host would never get
    // (1, 4).
    pView->SetShowCaret(TRUE);
    Pump();
    SetEditorSel(pView, Pos(pView, 1, 4), Pos(pView, 1, 4));
    Pump();
    EXPECT_EQ(pView->m_ptSelStart, CPoint(1, 4));
}

TEST_F(TextSync, HostScrollsItsEditorOnlyToTheSelection) {
    std::string strLong;
    for (int i = 0; i < 80; ++i)
        strLong += "А = " + std::to_string(i) + ";\r\n";
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(strLong.c_str(), "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->ScrollToPosition(CPoint(0, 40));
    // Scrolling the component leaves the host's own offset at 0. It moves only through
    // ScrollHostToSelection, which needs m_bAllowHostScroll for the time of the call and leaves it
    // off.
    EXPECT_EQ(pView->m_ptScroll.y, 0);
    pView->MoveCaret(CPoint(0, 50), CPoint(0, 50), FALSE);
    pView->ScrollHostToSelection();
    EXPECT_EQ(pView->m_ptScroll.y, 40);
    EXPECT_FALSE(pView->m_bAllowHostScroll);
}

TEST_F(TextSync, SelectBlockSelectsTheWholeBlockInTheHostAndTheComponent) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SelectBlock(Pos(pView, 3, 2));
    EXPECT_EQ(pView->m_ptSelStart, CPoint(0, 1));
    EXPECT_EQ(pView->m_ptSelEnd, CPoint(11, 3));
    EXPECT_TRUE(pView->HostHasSelection());
    EXPECT_EQ(pView->SendSciMessage(SCI_GETSELECTIONSTART), Pos(pView, 0, 1));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETSELECTIONEND), Pos(pView, 11, 3));
}

TEST_F(TextSync, KeyTypedBeforeTheComponentPaintsLandsAtItsSelection) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // A click moved the component's caret; the key comes before its next paint.
    SetEditorSel(pView, Pos(pView, 1, 3), Pos(pView, 1, 3));
    // The cast keeps the letter a single byte value; a signed char above 127 would be
    // sign-extended into a different WPARAM.
    pView->m_wndEditor.SendMessage(WM_CHAR, static_cast<BYTE>('Ж'), 1);
    EXPECT_EQ(pDoc->GetLine(3), "\tЖКонецЕсли;");
    SetEditorSel(pView, Pos(pView, 0, 1), Pos(pView, 5, 1));
    // The host has not been told of the selection by a paint, so the key handling must fetch it
    // first. Columns 0 to 5 hold "\tЕсли", which leaves " А = 1 Тогда".
    pView->m_wndEditor.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    EXPECT_EQ(pDoc->GetLine(1), " А = 1 Тогда");
    EXPECT_EQ(EditorText(pView), HostText(pDoc));
}

TEST_F(TextSync, HostSearchAndBookmarkCommandsOfTheMainFrameShowInTheActiveView) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\m.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    CFrameWnd *pFrame = pView->GetParentFrame();
    // The frame passes commands on to its active view, so the view must be made active before any
    // are sent.
    pFrame->SetActiveView(pView);
    // The frame stands in for the main frame: its commands go through the hook.
    g_pMainFrame = pFrame;
    InstallHooks();

    // Filled in directly in place of a search dialog. The match starts after the tab at column 1
    // and is nine letters long, so it ends at column 10, before the semicolon.
    pView->m_strFind = "КонецЕсли";
    pFrame->SendMessage(WM_COMMAND, ID_TEXT_FIND_NEXT, 0);
    EXPECT_EQ(pView->SendSciMessage(SCI_GETSELECTIONSTART), Pos(pView, 1, 3));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETSELECTIONEND), Pos(pView, 10, 3));
    pDoc->SetBookMark(4, TRUE);
    pFrame->SendMessage(WM_COMMAND, ID_TEXT_NEXT_BOOKMARK, 0);
    EXPECT_EQ(pView->SendSciMessage(SCI_LINEFROMPOSITION, pView->SendSciMessage(SCI_GETCURRENTPOS)), 4);
    Pump();
    EXPECT_EQ(pView->m_ptSelStart.y, 4);
    EXPECT_TRUE(pView->IsSyncIdle() && !pView->SkipsNextSelection());
    // The frame is destroyed when the test ends, and the global must not go on pointing to it in
    // later tests.
    g_pMainFrame = nullptr;
}

}  // namespace
