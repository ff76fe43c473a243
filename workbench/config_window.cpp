/*
 * Shows the configuration's modules as a tree that fills an MDI child window, and opens the
 * selected one. Creating the window runs OnCreateClient, which makes the tree control, so Open can
 * fill it as soon as Create succeeds. A double click opens the module at once, while Enter goes
 * round through a posted command; both end in OpenSelected.
 */
#include "config_window.h"

#include "main_frame.h"
#include "module_tree.h"
#include "module_windows.h"
#include "resource.h"

#include <commctrl.h>

namespace {

const UINT idTree = 0xE900;

}

IMPLEMENT_DYNAMIC(CConfigWindow, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CConfigWindow, CMDIChildWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CLOSE()
    ON_COMMAND(ID_CONFIG_OPEN, OnConfigOpen)
END_MESSAGE_MAP()

CConfigWindow::CConfigWindow(CMainFrame* pMainFrame, CModuleWindows& windows)
    : m_pMainFrame(pMainFrame), m_windows(windows) {
}

CConfigWindow* CConfigWindow::Open(CMainFrame* pMainFrame, CModuleWindows& windows) {
    CConfigWindow* pWindow = new CConfigWindow(pMainFrame, windows);
    CString title;
    title.Format("Конфигурация: %s", windows.GetManifest().title.c_str());
    CRect rect = pMainFrame->ConfigWindowRect();
    // No delete on failure: an MFC frame window deletes itself in PostNcDestroy, which a failed
    // creation reaches as well.
    if (!pWindow->Create(NULL, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rect, pMainFrame))
        return NULL;
    pWindow->FillTree();
    return pWindow;
}

BOOL CConfigWindow::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    if (!m_wndTree.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                            WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            CRect(0, 0, 0, 0), this, idTree))
        return FALSE;
    // The stock font belongs to the system and needs no cleanup when the window goes.
    m_wndTree.SendMessage(WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 0);
    return TRUE;
}

void CConfigWindow::FillTree() {
    workbench::FillModuleTree(m_wndTree.GetSafeHwnd(), m_windows.GetManifest());
}

void CConfigWindow::OpenSelected() {
    HWND hTree = m_wndTree.GetSafeHwnd();
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = (HTREEITEM)::SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0);
    // Nothing is opened without a selection or for an item whose lParam is negative; any other
    // value is passed on as the entry to open.
    if (!item.hItem || !::SendMessageA(hTree, TVM_GETITEMA, 0, (LPARAM)&item) || item.lParam < 0)
        return;
    m_windows.OpenEntry((int)item.lParam);
}

BOOL CConfigWindow::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->idFrom == idTree) {
        if (pHeader->code == NM_DBLCLK) {
            // The nonzero result set after this keeps the control from also expanding or
            // collapsing the item.
            OpenSelected();
            *pResult = 1;
            return TRUE;
        }
        // Enter comes as NM_RETURN or as TVN_KEYDOWN, depending on the control's version;
        // opening twice only brings the window to the front again.
        if (pHeader->code == NM_RETURN ||
            (pHeader->code == TVN_KEYDOWN && reinterpret_cast<const NMTVKEYDOWN*>(lParam)->wVKey == VK_RETURN)) {
            // After the key has been handled, so the tree does not take the new window's focus back.
            PostMessage(WM_COMMAND, ID_CONFIG_OPEN);
            *pResult = 1;
            return TRUE;
        }
    }
    return CMDIChildWnd::OnNotify(wParam, lParam, pResult);
}

void CConfigWindow::OnConfigOpen() {
    OpenSelected();
}

void CConfigWindow::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    // The tree is created with an empty rectangle and gets its real size here; the check covers
    // size messages that come while there is no control.
    if (m_wndTree.GetSafeHwnd())
        m_wndTree.MoveWindow(0, 0, cx, cy);
}

void CConfigWindow::OnSetFocus(CWnd*) {
    // The frame has no use for the keyboard itself; passing the focus on lets the arrows and Enter
    // reach the tree.
    if (m_wndTree.GetSafeHwnd())
        m_wndTree.SetFocus();
}

// Closing the configuration window closes the workbench, as in the Configurator.
void CConfigWindow::OnClose() {
    // Posted, so this handler returns before the main frame starts to close. The base OnClose is
    // not called, so this window stays until the main frame takes it down.
    m_pMainFrame->PostMessage(WM_CLOSE);
}

void CConfigWindow::PostNcDestroy() {
    // Has to come before the base call, which deletes this object; the main frame is then left
    // with no pointer to a dead window.
    m_pMainFrame->m_pConfigWindow = NULL;
    CMDIChildWnd::PostNcDestroy();
}
