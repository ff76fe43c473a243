// Command routing in an MDI frame: active child, its active view, the view's document,
// the application and the targets attached to it; update handlers enable and check.
#include <afxwin.h>

#include "support/pump.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Handlers append their names here in the order they run, so one comparison checks both who
// handled a command and in what order.
std::vector<std::string> g_handled;
// Raised in the constructors and lowered in the destructors, so the test can tell that closing
// really deleted the objects.
int g_viewsAlive = 0;
int g_documentsAlive = 0;

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("afx_tests") {}
protected:
    afx_msg void OnAppCommand() { g_handled.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(30001, OnAppCommand)
END_MESSAGE_MAP()

// Stands for a module object that joins the application's command routing.
class CModuleTarget : public CCmdTarget {
protected:
    afx_msg void OnSettings() { g_handled.push_back("module"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CModuleTarget, CCmdTarget)
    ON_COMMAND(20060, OnSettings)
END_MESSAGE_MAP()

class CTestDoc : public CDocument {
public:
    CTestDoc() { g_documentsAlive++; }
    ~CTestDoc() { g_documentsAlive--; }
protected:
    afx_msg void OnDocCommand() { g_handled.push_back("document"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(30002, OnDocCommand)
END_MESSAGE_MAP()

class CTestView : public CView {
    // The child frame creates the view from its runtime class, which needs this macro and a
    // constructor without arguments.
    DECLARE_DYNCREATE(CTestView)
public:
    CTestView() { g_viewsAlive++; }
    ~CTestView() { g_viewsAlive--; }
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {
        g_handled.push_back("initial update");
        CView::OnInitialUpdate();
    }
protected:
    afx_msg void OnEditorCommand(UINT nID) { g_handled.push_back("view " + std::to_string(nID)); }
    afx_msg void OnUpdateReadOnly(CCmdUI* pCmdUI) { pCmdUI->SetCheck(TRUE); }
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
// The range also covers 20070 and 20071, so both have a command handler and differ only in their
// update handlers; 20099 lies outside it.
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND_RANGE(20065, 20077, OnEditorCommand)
    ON_UPDATE_COMMAND_UI(20070, OnUpdateReadOnly)
    ON_UPDATE_COMMAND_UI(20071, OnUpdateDisabled)
END_MESSAGE_MAP()

}

TEST(CommandRoutingTest, FrameChildViewDocumentApplication) {
    CTestApp app;
    CModuleTarget module;
    // Without this the module would be unknown to the routing and 20060 would find no handler.
    app.AddCommandTarget(&module);
    g_handled.clear();

    CMDIFrameWnd* pMain = new CMDIFrameWnd;
    ASSERT_TRUE(pMain->Create(NULL, "Конфигуратор", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    ASSERT_NE(nullptr, pMain->m_hWndMDIClient);

    CTestDoc* pDoc = new CTestDoc;
    CCreateContext context;
    // The context tells the child frame, while it is being created, which view class to make and
    // which document to attach it to.
    context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
    context.m_pCurrentDoc = pDoc;
    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(NULL, "Модуль", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
        CFrameWnd::rectDefault, pMain, &context));
    // Sends the initial update to the view, which is why "initial update" is the first entry
    // expected below.
    pChild->InitialUpdateFrame(pDoc, TRUE);

    EXPECT_EQ(pChild, pMain->GetActiveFrame());
    CView* pView = pChild->GetActiveView();
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(pDoc, pView->GetDocument());
    POSITION pos = pDoc->GetFirstViewPosition();
    EXPECT_EQ(pView, pDoc->GetNextView(pos));
    // The position becomes null after the only view, which shows that the document holds exactly
    // one.
    EXPECT_EQ(nullptr, pos);

    // Six commands are sent but only four leave a trace: 20071 is refused because its update
    // handler disables it, and 31000 has no handler anywhere on the route.
    for (UINT nID : { 20066u, 20071u, 30002u, 30001u, 20060u, 31000u })
        pMain->SendMessage(WM_COMMAND, nID, 0);
    std::vector<std::string> expected = { "initial update", "view 20066", "document", "app", "module" };
    EXPECT_EQ(expected, g_handled);

    // Menu items: checked by their handler, disabled by theirs or for want of a handler.
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 20070, "Только чтение");
    popup.AppendMenu(MF_STRING, 20071, "Запрещено");
    popup.AppendMenu(MF_STRING, 20099, "Без обработчика");
    popup.AppendMenu(MF_STRING, 20060, "Настройки...");
    // Opening a menu makes the frame run the update handlers for its items; sending the message
    // does the same without showing the menu.
    pMain->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, 0);
    EXPECT_TRUE(popup.GetMenuState(20070, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(popup.GetMenuState(20071, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(popup.GetMenuState(20099, MF_BYCOMMAND) & MF_GRAYED);
    // Its only handler is in the attached module, so the enabled item proves that the search for a
    // handler reaches that far too.
    EXPECT_FALSE(popup.GetMenuState(20060, MF_BYCOMMAND) & MF_GRAYED);

    // Closing the document closes its frame and view, then deletes the document.
    EXPECT_EQ(1, g_viewsAlive);
    // The document was created with new and deletes itself here, so pDoc must not be used
    // afterwards.
    pDoc->OnCloseDocument();
    EXPECT_EQ(0, g_viewsAlive);
    EXPECT_EQ(0, g_documentsAlive);
    EXPECT_EQ(nullptr, pMain->MDIGetActive());

    pMain->DestroyWindow();   // deletes itself
    // The module is a local object and is destroyed before the application, so it leaves the
    // routing first.
    app.RemoveCommandTarget(&module);
    // Handles what the destroyed windows left in the queue, so that it does not run into the next
    // test.
    PumpMessages();
}

// A frame that becomes active gives the focus to the active view (of its active child)
// again.
TEST(CommandRoutingTest, ActivatedFrameFocusesTheActiveView) {
    CDocument doc;
    // The document is on the stack; without this the framework would delete it when its last view
    // goes.
    doc.m_bAutoDelete = FALSE;
    CMDIFrameWnd* pMain = new CMDIFrameWnd;
    ASSERT_TRUE(pMain->Create(NULL, "Главное", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    CFrameWnd* pOther = new CFrameWnd;
    ASSERT_TRUE(pOther->Create(NULL, "Другое", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(420, 0, 700, 200)));
    pOther->SetActiveWindow();

    // The child and its view are made while another window is active.
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
    context.m_pCurrentDoc = &doc;
    CMDIChildWnd* pChild = new CMDIChildWnd;
    ASSERT_TRUE(pChild->Create(NULL, "Модуль", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
        CFrameWnd::rectDefault, pMain, &context));
    pChild->InitialUpdateFrame(&doc, TRUE);
    CView* pView = pChild->GetActiveView();
    ASSERT_NE(nullptr, pView);
    // Creating the child may have moved the activation, so the other window is made active again.
    // The check after it makes sure that the focus starts outside the view; otherwise the final
    // check would prove nothing.
    pOther->SetActiveWindow();
    EXPECT_NE(pView->m_hWnd, ::GetFocus());

    pMain->SetActiveWindow();
    EXPECT_EQ(pView->m_hWnd, ::GetFocus());

    // Both frames were made with new and delete themselves when destroyed; the document outlives
    // the view that is attached to it.
    pOther->DestroyWindow();
    pMain->DestroyWindow();
    PumpMessages();
}
