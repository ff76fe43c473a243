// The splitter: Create found at its ordinal, and pane views created through the
// CreateView slot of the splitter's table, so that a replaced slot decides the class.
#include <afxwin.h>
#include <afxext.h>
#include <afxvslot.h>
#include <gtest/gtest.h>

namespace {

class CBodyTextView : public CView {
    DECLARE_DYNCREATE(CBodyTextView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CBodyTextView, CView)

// Stands in for CBodyTextView under the same record name.
class CStandInView : public CBodyTextView {
    DECLARE_DYNCREATE(CStandInView)
};
// Code that looks at m_lpszClassName sees the same name for both classes; the tests tell them
// apart by the address of the record.
IMPLEMENT_DYNCREATE_NAMED(CStandInView, CBodyTextView, "CBodyTextView")

class CTestSplitter : public CSplitterWnd {
    DECLARE_DYNAMIC(CTestSplitter)
};
IMPLEMENT_DYNAMIC(CTestSplitter, CSplitterWnd)

typedef BOOL (CSplitterWnd::*CreateViewFn)(int, int, CRuntimeClass*, SIZE, CCreateContext*);
// The routine the slot held before it was replaced. HookCreateView calls it, so it must be filled
// in before the first pane is created.
CreateViewFn g_pfnHostCreateView = nullptr;
int g_nHookCalls = 0;

// What the replaced slot holds: a member with CreateView's signature.
struct CSplitterHook : public CSplitterWnd {
    // Runs with "this" pointing at the splitter whose table was changed, a CTestSplitter and not a
    // CSplitterHook, so it must not rely on data members of its own class.
    BOOL HookCreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
        g_nHookCalls++;
        if (strcmp(pViewClass->m_lpszClassName, "CBodyTextView") == 0)
            pViewClass = RUNTIME_CLASS(CStandInView);
        return (this->*g_pfnHostCreateView)(row, col, pViewClass, sizeInit, pContext);
    }
};

void* CodeAddress(BOOL (CSplitterWnd::*pmf)(CWnd*, int, int, SIZE, CCreateContext*, DWORD, UINT)) {
    return (void*)AfxSplitMemberPointer(pmf).ptr;
}

}

TEST(SplitterTest, CreateIsExportedAtItsOrdinal) {
    HMODULE hLibrary = ::GetModuleHandleA("mfc42.dll");
    ASSERT_NE(nullptr, hLibrary);
    // A pointer value that fits in the low word is taken as an ordinal, so this looks up export
    // number 2115 and no name.
    FARPROC pfnCreate = ::GetProcAddress(hLibrary, MAKEINTRESOURCE(2115));
    ASSERT_NE(nullptr, pfnCreate);
    EXPECT_EQ(CodeAddress(&CSplitterWnd::Create), (void*)pfnCreate);
    EXPECT_EQ(0u, (UINT_PTR)pfnCreate % 16);
    EXPECT_EQ(-1, AfxVirtualSlotIndex(&CSplitterWnd::Create));   // a plain routine, not a slot
}

TEST(SplitterTest, PaneViewsComeThroughTheCreateViewSlot) {
    CTestSplitter* pSplitter = new CTestSplitter;
    void** slot = AfxVirtualSlotOf(pSplitter, &CSplitterWnd::CreateView);
    ASSERT_NE(nullptr, slot);
    // The slot address minus the start of the table, counted in entries, must be the index worked
    // out from the member pointer.
    EXPECT_EQ(AfxVirtualSlotIndex(&CSplitterWnd::CreateView), (int)(slot - AfxGetVTable(pSplitter)));

    DWORD dwOld = 0;
    // Function tables normally lie in read-only memory, where the write to the slot would fault
    // without this.
    ASSERT_TRUE(::VirtualProtect(slot, sizeof(void*), PAGE_EXECUTE_READWRITE, &dwOld));
    AFX_MEMBER_POINTER host = { (size_t)*slot, 0 };
    // C++ has no cast from a code address to a member pointer, so one is put together from its
    // parts and copied over bytewise. This has to happen before the slot is overwritten, or the
    // hook would call itself.
    memcpy(&g_pfnHostCreateView, &host, sizeof(host));
    AFX_MEMBER_POINTER hook = AfxSplitMemberPointer(&CSplitterHook::HookCreateView);
    *slot = (void*)hook.ptr;
    g_nHookCalls = 0;

    CDocument doc;
    // The document lives on the stack; left on, auto-delete would delete it when its last view
    // goes.
    doc.m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "Splitter", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CBodyTextView);
    context.m_pCurrentDoc = &doc;
    // At most two rows and one column: the splitter starts with a single pane, so CreateView runs
    // once here and again when SplitRow adds the second row.
    ASSERT_TRUE(pSplitter->Create(pFrame, 2, 1, CSize(10, 10), &context));
    pFrame->RecalcLayout();

    EXPECT_EQ(1, g_nHookCalls);
    CWnd* pFirst = pSplitter->GetPane(0, 0);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(RUNTIME_CLASS(CStandInView), pFirst->GetRuntimeClass());
    EXPECT_EQ(&doc, ((CView*)pFirst)->GetDocument());

    // Splitting gives a second view of the same class and document, through the slot too.
    ASSERT_TRUE(pSplitter->SplitRow(100));
    EXPECT_EQ(2, g_nHookCalls);
    EXPECT_EQ(2, pSplitter->GetRowCount());
    CWnd* pSecond = pSplitter->GetPane(1, 0);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(RUNTIME_CLASS(CStandInView), pSecond->GetRuntimeClass());
    EXPECT_EQ(&doc, ((CView*)pSecond)->GetDocument());
    CRect rcFirst, rcSecond;
    pFirst->GetWindowRect(&rcFirst);
    pSecond->GetWindowRect(&rcSecond);
    EXPECT_EQ(100, rcFirst.Height());
    // Strictly less, since the splitter bar lies between the two panes.
    EXPECT_LT(rcFirst.bottom, rcSecond.top);

    // Removing the upper row moves the remaining pane up, so the former (1, 0) is now found at (0,
    // 0).
    pSplitter->DeleteRow(0);
    EXPECT_EQ(1, pSplitter->GetRowCount());
    EXPECT_EQ(pSecond, pSplitter->GetPane(0, 0));

    // Destroying the frame destroys the panes and detaches their views from the document. The
    // frame object deletes itself with its window, while the splitter object has to be deleted by
    // hand, after its window is gone.
    pFrame->DestroyWindow();
    EXPECT_EQ(nullptr, doc.GetFirstViewPosition());
    delete pSplitter;
}
