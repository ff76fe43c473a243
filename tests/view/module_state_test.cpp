// A module's folds, modified lines, scroll position, overtype and read-only flag
// across the closing and reopening of its views, its saves and its closing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kept_state_fixture.h"
#include "resource.h"
#include "support/mod_mark_block.h"
#include "view/module_state.h"

namespace {

// Sixty lines: a procedure (lines 0 to 3) and a condition (lines 40 to 42) to fold.
std::string ModuleText() {
    // The literals and loops add up to 4 + 36 + 3 + 16 + 1 = 60 lines. The tests address lines by
    // number, and Expected() has the 60 built in, so a line added here shifts both.
    std::string text = "Процедура А()\r\n\tБ = 1;\r\n\tВ = 2;\r\nКонецПроцедуры\r\n";
    for (int i = 4; i < 40; ++i)
        text += "Г = " + std::to_string(i) + ";\r\n";
    text += "Если Г = 1 Тогда\r\n\tГ = 2;\r\nКонецЕсли;\r\n";
    for (int i = 43; i < 59; ++i)
        text += "Д = " + std::to_string(i) + ";\r\n";
    return text + "Е = 0;";
}

class ModuleStates : public KeptStateFixture {
protected:
    void SetUp() override {
        // As users have it: where modules were left is kept too, which must change
        // nothing of what the module documents keep across their views.
        KeptStateFixture::SetUp();
        CConfigCont::GetConfigCont()->SetFolder(m_strFolder.c_str());
    }
    void TearDown() override {
        // A workbook goes before its module document, which it still points to.
        CloseViews();
        for (CWorkBookDoc *pBook : m_books)
            delete pBook;
        // The documents go without closing, so their states are dropped here.
        while (!g_mapModuleStates.IsEmpty()) {
            POSITION pos = g_mapModuleStates.GetStartPosition();
            CString strKey;
            void *pState = nullptr;
            g_mapModuleStates.GetNextAssoc(pos, strKey, pState);
            DropModuleState(strKey);
        }
        KeptStateFixture::TearDown();
    }

    // A form of the configuration, or a workbook of its own when nID is -1.
    CWBModuleDoc *NewModule(long nID, CWorkBookDoc **ppBook = nullptr) {
        const std::string strPath = m_strFolder + (nID > 0 ? "Invoice.txt" : "Report.txt");
        CWBModuleDoc *pModule = NewDoc<CWBModuleDoc>(ModuleText().c_str(), strPath.c_str());
        CWorkBookDoc *pBook = new CWorkBookDoc;
        pBook->m_bAutoDelete = FALSE;
        pBook->SetPathName(strPath.c_str(), FALSE);
        m_books.push_back(pBook);
        pBook->SetTextDocument(pModule);
        pModule->m_pWorkBook = pBook;
        if (nID > 0)
            AddToConfig(pBook, nID, "Workbook", "Документ.Счет.Форма", "Invoice.txt");
        if (ppBook)
            *ppBook = pBook;
        return pModule;
    }
    static std::string Marks(CVexiloView *pView) {
        ModMarkBlock marks(static_cast<size_t>(pView->SendSciMessage(SCI_GETLINECOUNT)));
        pView->SendSciMessage(SCI_GETMODMARKS, marks.Param());
        return marks.Digits();
    }
    // Folds the condition, edits lines 1 and 50 in the component and saves the marks
    // of line 1, scrolls and switches overtype on.
    static void WorkIn(CVexiloView *pView) {
        pView->SendSciMessage(SCI_TOGGLEFOLD, 40);
        pView->SendSciMessage(SCI_INSERTTEXT, Pos(pView, 1, 1), reinterpret_cast<sptr_t>("x"));
        pView->MarkModifiedLinesSaved();
        pView->SendSciMessage(SCI_INSERTTEXT, Pos(pView, 1, 50), reinterpret_cast<sptr_t>("y"));
        pView->SendSciMessage(SCI_LINESCROLL, 0, 7);
        pView->SendSciMessage(SCI_SETOVERTYPE, 1);
    }
    static std::string Expected(int nSaved, int nModified) {
        std::string marks(60, '0');
        marks[nSaved] = '2';
        marks[nModified] = '1';
        return marks;
    }

    std::vector<CWorkBookDoc *> m_books;
};

TEST_F(ModuleStates, ReopenedViewGetsBackWhatItsModuleHad) {
    // The setting folds the procedure on opening and the test then unfolds it by hand. Finding it
    // unfolded after reopening shows that the stored folds win over the setting.
    Settings().FoldMethodsOnOpen = TRUE;
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0));
    pView->SendSciMessage(SCI_TOGGLEFOLD, 0);
    WorkIn(pView);
    pDoc->SetReadOnly(TRUE);
    pDoc->SetBookMark(45, TRUE);
    CloseView(pView);
    // The state outlives the view and is found by the module's key. The pointer is used again
    // after reopening, so this relies on the entry staying in the map.
    ModuleState *pState = FindModuleState(GetModuleKey(pDoc));
    ASSERT_NE(pState, nullptr);
    EXPECT_TRUE(pState->bStored && pState->bClosed);
    EXPECT_EQ(pState->nLineCount, 60);

    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0));
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 40));
    EXPECT_EQ(Marks(pView), Expected(1, 50));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFIRSTVISIBLELINE), 7);
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETOVERTYPE));
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETREADONLY));
    // The component returns a bit mask of the markers on a line, and bit 0 is the bookmark.
    EXPECT_EQ(pView->SendSciMessage(SCI_MARKERGET, 45) & 1, 1);
    // Reopening uses the stored state up: the entry remains, but it no longer counts as holding
    // something to restore.
    EXPECT_FALSE(pState->bStored);
}

TEST_F(ModuleStates, ChangedLineCountBringsBackOnlyScrollOvertypeAndReadOnly) {
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    WorkIn(pView);
    CloseView(pView);
    pDoc->SetSel(CPoint(0, 10), CPoint(0, 10));
    // Both ends of the selection are the same point, so this is a pure insertion. Its line break
    // takes the module from 60 lines to 61, and the stored folds and marks no longer fit.
    pDoc->Replace("Ж = 1;\r\n");
    pDoc->SetReadOnly(TRUE);

    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 40));
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 41));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFIRSTVISIBLELINE), 7);
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETOVERTYPE));
    // The stored flag wins over the one set meanwhile.
    EXPECT_FALSE(pDoc->IsReadOnly());
}

TEST_F(ModuleStates, SecondViewStartsWithTheFirstOnesMarkersAndFolds) {
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pFirst = OpenView(pDoc);
    ASSERT_NE(pFirst, nullptr);
    WorkIn(pFirst);
    pDoc->SetBookMark(20, TRUE);
    // The first view is still open here, so what the second one shows comes from a live view and
    // not from a closed one.
    CVexiloView *pSecond = OpenView(pDoc);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(Marks(pSecond), Expected(1, 50));
    EXPECT_FALSE(pSecond->SendSciMessage(SCI_GETFOLDEXPANDED, 40));
    EXPECT_EQ(pSecond->SendSciMessage(SCI_MARKERGET, 20) & 1, 1);
    EXPECT_EQ(EditorText(pSecond), EditorText(pFirst));
}

// A view that opens while another view of the module is open (a split, a further
// window) finds the document's read-only flag as the open view left it: neither the
// flag stored at an earlier closing nor the setting for opening read-only puts it back.
// The stored flag counts once every view has gone.
TEST_F(ModuleStates, ViewOpenedBesideAnOpenOneKeepsTheDocumentsReadOnlyFlag) {
    Settings().ReadOnlyMode = TRUE;
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pFirst = OpenView(pDoc);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_TRUE(pDoc->IsReadOnly());
    CloseView(OpenView(pDoc));
    pFirst->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY);
    ASSERT_FALSE(pDoc->IsReadOnly());

    CVexiloView *pThird = OpenView(pDoc);
    ASSERT_NE(pThird, nullptr);
    EXPECT_FALSE(pDoc->IsReadOnly());
    for (CVexiloView *pView : {pFirst, pThird})
        EXPECT_EQ(pView->SendSciMessage(SCI_GETREADONLY), 0);
    // The host's own changes reach both views.
    pDoc->SetSel(CPoint(0, 5), CPoint(0, 5));
    pDoc->Replace("Ж = 1;\r\n");
    EXPECT_EQ(pDoc->GetLine(5), "Ж = 1;");
    EXPECT_EQ(EditorText(pFirst), HostText(pDoc));
    EXPECT_EQ(EditorText(pThird), HostText(pDoc));

    // Read-only again from the newest view, closed, and a fourth opened beside the first.
    pThird->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY);
    CloseView(pThird);
    Settings().ReadOnlyMode = FALSE;
    pFirst->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY);
    CVexiloView *pFourth = OpenView(pDoc);
    ASSERT_NE(pFourth, nullptr);
    EXPECT_FALSE(pDoc->IsReadOnly());
    EXPECT_EQ(pFourth->SendSciMessage(SCI_GETREADONLY), 0);
    EXPECT_EQ(pFirst->SendSciMessage(SCI_GETREADONLY), 0);

    // Switched on and every view closed: the next view opens read-only.
    pFourth->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY);
    CloseViews();
    pDoc->SetReadOnly(FALSE);
    CVexiloView *pLast = OpenView(pDoc);
    ASSERT_NE(pLast, nullptr);
    EXPECT_TRUE(pDoc->IsReadOnly());
    EXPECT_EQ(pLast->SendSciMessage(SCI_GETREADONLY), 1);
}

// Should a component ever hold more lines than its host document, its markers are still
// handed on: the block is sized for whichever of the two is longer.
TEST_F(ModuleStates, ComponentLongerThanTheHostStillHandsOnItsMarkers) {
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pFirst = OpenView(pDoc);
    ASSERT_NE(pFirst, nullptr);
    WorkIn(pFirst);
    pFirst->SetTextToHost(FALSE);
    pFirst->SendSciMessage(SCI_APPENDTEXT, 6, reinterpret_cast<sptr_t>("\r\nlast"));
    pFirst->SetTextToHost(TRUE);
    ASSERT_EQ(pFirst->SendSciMessage(SCI_GETLINECOUNT), pDoc->GetLineCount() + 1);
    CVexiloView *pSecond = OpenView(pDoc);
    ASSERT_NE(pSecond, nullptr);
    // The second view has the host's text: against the saved text that the first
    // hands on, only the line edited in both is modified.
    EXPECT_EQ(Marks(pSecond), Expected(1, 50));
}

TEST_F(ModuleStates, ConfigurationSaveMarksOpenViewsAndStoredStatesSaved) {
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    WorkIn(pView);
    CloseView(pView);
    ModuleState *pState = FindModuleState(GetModuleKey(pDoc));
    ASSERT_TRUE(pState && pState->pLineMarks);
    // The stored marks are raw bytes indexed by line, 0 to 2, not the digits that Marks() returns.
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[0], 0);
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[1], 2);
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[50], 1);

    ASSERT_EQ(CConfigCont::GetConfigCont()->DoFileSave(), 1);
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[0], 0);
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[1], 2);
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[50], 2);

    // An open view of the configuration is marked directly.
    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_INSERTTEXT, Pos(pView, 0, 30), reinterpret_cast<sptr_t>("z"));
    ASSERT_EQ(CConfigCont::GetConfigCont()->DoFileSave(), 1);
    std::string marks = Expected(1, 50);
    marks[1] = marks[50] = marks[30] = '2';
    EXPECT_EQ(Marks(pView), marks);
}

TEST_F(ModuleStates, WorkbookSaveMarksOnlyAWorkbookOfItsOwn) {
    CWorkBookDoc *pFormBook = nullptr;
    CWorkBookDoc *pOwnBook = nullptr;
    CWBModuleDoc *pForm = NewModule(4, &pFormBook);
    CWBModuleDoc *pOwn = NewModule(-1, &pOwnBook);
    CVexiloView *pFormView = OpenView(pForm);
    CVexiloView *pOwnView = OpenView(pOwn);
    ASSERT_TRUE(pFormView && pOwnView);
    for (CVexiloView *pView : {pFormView, pOwnView}) {
        pView->SendSciMessage(SCI_INSERTTEXT, Pos(pView, 0, 30), reinterpret_cast<sptr_t>("z"));
    }
    ASSERT_EQ(pFormBook->DoFileSave(), 1);
    ASSERT_EQ(pOwnBook->DoFileSave(), 1);
    // Saving a form's workbook succeeds but leaves the mark at 1, because a form counts as saved
    // when its configuration is.
    EXPECT_EQ(Marks(pFormView)[30], '1');
    EXPECT_EQ(Marks(pOwnView)[30], '2');

    // Closed, the workbook of its own has its stored markers marked.
    pOwnView->SendSciMessage(SCI_INSERTTEXT, Pos(pOwnView, 0, 31), reinterpret_cast<sptr_t>("z"));
    CloseView(pOwnView);
    ASSERT_EQ(pOwnBook->DoFileSave(), 1);
    ModuleState *pState = FindModuleState(GetModuleKey(pOwn));
    ASSERT_TRUE(pState && pState->pLineMarks);
    EXPECT_EQ(static_cast<BYTE *>(pState->pLineMarks)[31], 2);
}

TEST_F(ModuleStates, ClosingTheDocumentDropsItsState) {
    Settings().KeepModuleState = FALSE;
    Settings().FoldConditionsOnOpen = TRUE;
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_TOGGLEFOLD, 40);
    pView->SendSciMessage(SCI_SETOVERTYPE, 1);
    const CString strKey = GetModuleKey(pDoc);
    // The host destroys the frames of the document's views.
    m_frames.clear();
    pDoc->OnCloseDocument();
    EXPECT_EQ(FindModuleState(strKey), nullptr);

    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 40));
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETOVERTYPE));
    EXPECT_EQ(Marks(pView), std::string(60, '0'));
}

// Where a module was left outlives its document: a form opened again after its
// workbook closed comes back as it was, apart from the markers, which belong to the
// document that went.
TEST_F(ModuleStates, ClosedDocumentOpensWhereItWasLeftWhenThatIsKept) {
    Settings().FoldConditionsOnOpen = TRUE;
    CWBModuleDoc *pDoc = NewModule(4);
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_TOGGLEFOLD, 40);
    pView->SendSciMessage(SCI_TOGGLEFOLD, 0);
    pView->SendSciMessage(SCI_INSERTTEXT, Pos(pView, 1, 50), reinterpret_cast<sptr_t>("y"));
    m_frames.clear();
    pDoc->OnCloseDocument();

    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // Both were folded on the first opening and unfolded by hand.
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0));
    EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 40));
    EXPECT_EQ(Marks(pView), std::string(60, '0'));
}

}  // namespace
