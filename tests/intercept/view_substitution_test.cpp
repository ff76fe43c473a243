// Splitters of the host's classes create the editor view where they are asked for
// the host's module view; other splitters and other view classes are left alone.
// The splitter classes are patched once per process, so the first test here must be
// the first to create a splitter.
#include "intercept/hooks.h"
#include "intercept/view_substitution.h"

#include "host_fixture.h"
#include "support/message_boxes.h"
#include "view/editor_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A splitter class the plug-in does not know.
class CPlainSplitter : public CSplitterWnd {
    DECLARE_DYNCREATE(CPlainSplitter)
};
IMPLEMENT_DYNCREATE(CPlainSplitter, CSplitterWnd)

// A view whose class name differs from the host's module view only in letter case.
class CLowerCaseView : public CView {
    DECLARE_DYNCREATE(CLowerCaseView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE_NAMED(CLowerCaseView, CView, "cbodytextview")

std::vector<std::string> PatchedClasses() {
    std::vector<std::string> names;
    for (POSITION pos = g_mapSplitterVtables.GetStartPosition(); pos;) {
        CString strName;
        void* pTable = nullptr;
        g_mapSplitterVtables.GetNextAssoc(pos, strName, pTable);
        names.push_back(static_cast<LPCSTR>(strName));
    }
    std::sort(names.begin(), names.end());
    return names;
}

void* CreateViewSlotOf(CSplitterWnd* pSplitter) {
    return *member_abi::VirtualSlotOf(pSplitter, &CSplitterWnd::CreateView);
}

class ViewSubstitutionTest : public HostFixture {
protected:
    // A splitter of the given object, created the host's way with a first pane of
    // the host's module view on a fresh module document.
    CSplitterWnd* CreateSplitter(CSplitterWnd* pSplitter, CRuntimeClass* pViewClass = nullptr) {
        CCreateContext context;
        context.m_pNewViewClass = pViewClass ? pViewClass : RUNTIME_CLASS(CBodyTextView);
        context.m_pCurrentDoc = NewModuleDocument("Процедура Тест()\r\nКонецПроцедуры\r\n");
        context.m_pCurrentFrame = Frame();
        EXPECT_TRUE(pSplitter->Create(Frame(), 2, 2, CSize(10, 10), &context));
        return pSplitter;
    }
    static CRuntimeClass* PaneClass(CSplitterWnd* pSplitter, int row, int col) {
        CWnd* pPane = pSplitter->GetPane(row, col);
        return pPane ? pPane->GetRuntimeClass() : nullptr;
    }
    MessageBoxCapture m_messages;
};

TEST_F(ViewSubstitutionTest, EachHostSplitterClassIsPatchedAtItsFirstCreation) {
    ASSERT_TRUE(PatchedClasses().empty());
    CSplitterWnd plainBefore;
    void* pHostSlot = CreateViewSlotOf(&plainBefore);

    CSplitterWnd* pWorkBook = CreateSplitter(new CWorkBookSplitter);
    EXPECT_EQ(PatchedClasses(), (std::vector<std::string>{"CWorkBookSplitter"}));
    EXPECT_EQ(PaneClass(pWorkBook, 0, 0), RUNTIME_CLASS(CVexiloView));
    EXPECT_EQ(CreateViewSlotOf(&plainBefore), pHostSlot);

    CSplitterWnd* pOther = CreateSplitter(new CPlainSplitter);
    EXPECT_EQ(PatchedClasses(), (std::vector<std::string>{"CWorkBookSplitter"}));
    EXPECT_EQ(PaneClass(pOther, 0, 0), RUNTIME_CLASS(CBodyTextView));

    CSplitterWnd* pPlain = CreateSplitter(new CSplitterWnd);
    EXPECT_EQ(PatchedClasses(), (std::vector<std::string>{"CSplitterWnd", "CWorkBookSplitter"}));
    EXPECT_EQ(PaneClass(pPlain, 0, 0), RUNTIME_CLASS(CVexiloView));
    EXPECT_EQ(CreateViewSlotOf(&plainBefore),
              member_abi::AddressOf(&CSplitterHooks::HookCreateView));
    void* pHostCreateView = nullptr;
    ASSERT_TRUE(g_mapHostCreateView.Lookup("CSplitterWnd", pHostCreateView));
    EXPECT_EQ(pHostCreateView, pHostSlot);

    // Later splitters of the patched classes change nothing more.
    CreateSplitter(new CWorkBookSplitter);
    EXPECT_EQ(PatchedClasses().size(), 2u);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ViewSubstitutionTest, SplittingAnEditorPaneGivesASecondEditorView) {
    CSplitterWnd* pSplitter = CreateSplitter(new CSplitterWnd);
    pSplitter->GetPane(0, 0)->SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(pSplitter->SplitColumn(100));
    ASSERT_EQ(pSplitter->GetColumnCount(), 2);
    CView* pFirst = static_cast<CView*>(pSplitter->GetPane(0, 0));
    CView* pSecond = static_cast<CView*>(pSplitter->GetPane(0, 1));
    EXPECT_EQ(pFirst->GetRuntimeClass(), RUNTIME_CLASS(CVexiloView));
    EXPECT_EQ(pSecond->GetRuntimeClass(), RUNTIME_CLASS(CVexiloView));
    EXPECT_NE(pFirst, pSecond);
    EXPECT_EQ(pSecond->GetDocument(), pFirst->GetDocument());
    EXPECT_NE(static_cast<CVexiloView*>(pFirst)->GetEditorWnd(), nullptr) << "first";
    EXPECT_NE(static_cast<CVexiloView*>(pSecond)->GetEditorWnd(), nullptr) << "second";
}

TEST_F(ViewSubstitutionTest, OnlyTheExactHostClassNameIsSubstituted) {
    CSplitterWnd* pSplitter = CreateSplitter(new CSplitterWnd, RUNTIME_CLASS(CLowerCaseView));
    EXPECT_EQ(PaneClass(pSplitter, 0, 0), RUNTIME_CLASS(CLowerCaseView));
    pSplitter = CreateSplitter(new CWorkBookSplitter, RUNTIME_CLASS(CTextEditor));
    EXPECT_EQ(PaneClass(pSplitter, 0, 0), RUNTIME_CLASS(CTextEditor));
}

// UpdateBars reached the way host code reaches it: at the routine's entry.
void CallUpdateBars(CTextEditor* pEditor, int nReason) {
    typedef void (CTextEditor::*UpdateBarsFn)(int);
    void* pRoutine = reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("TxtEdt.dll"), "?UpdateBars@CTextEditor@@IAEXH@Z"));
    ASSERT_NE(pRoutine, nullptr);
    (pEditor->*member_abi::MethodAt<UpdateBarsFn>(pRoutine))(nReason);
}

TEST_F(ViewSubstitutionTest, UpdateBarsOnAnEditorViewOnlyClearsTheScrollBarStyles) {
    CSplitterWnd* pSplitter = CreateSplitter(new CSplitterWnd);
    CTextEditor* pView = static_cast<CTextEditor*>(pSplitter->GetPane(0, 0));
    ASSERT_EQ(pView->GetRuntimeClass(), RUNTIME_CLASS(CVexiloView));
    for (int nReason : {0, 1, -1}) {
        pView->ModifyStyle(0, WS_VSCROLL | WS_HSCROLL | WS_BORDER);
        DWORD dwBefore = pView->GetStyle();
        CallUpdateBars(pView, nReason);
        EXPECT_EQ(pView->GetStyle(), dwBefore & ~(WS_VSCROLL | WS_HSCROLL)) << nReason;
    }
}

TEST_F(ViewSubstitutionTest, UpdateBarsOnAHostViewIsTheHostRoutine) {
    CSplitterWnd* pSplitter = CreateSplitter(new CPlainSplitter);
    CTextEditor* pView = static_cast<CTextEditor*>(pSplitter->GetPane(0, 0));
    ASSERT_EQ(pView->GetRuntimeClass(), RUNTIME_CLASS(CBodyTextView));
    CString strLong;
    for (int i = 0; i < 200; ++i)
        strLong += "Сообщить(\"строка\");\r\n";
    pView->GetTextDocument()->SetText(strLong);
    pView->ModifyStyle(0, WS_VSCROLL | WS_HSCROLL);
    ::SetScrollRange(pView->GetSafeHwnd(), SB_VERT, 0, 0, FALSE);
    CallUpdateBars(pView, 0);
    // The host's routine keeps its bars and sets their range from the text.
    EXPECT_EQ(pView->GetStyle() & (WS_VSCROLL | WS_HSCROLL), DWORD(WS_VSCROLL | WS_HSCROLL));
    int nMin = 0, nMax = 0;
    ::GetScrollRange(pView->GetSafeHwnd(), SB_VERT, &nMin, &nMax);
    EXPECT_GE(nMax, 200);
}

}  // namespace
