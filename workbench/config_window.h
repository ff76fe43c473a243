// The configuration window: the configuration's modules as a tree, by kind. A double
// click or Enter opens the module.
#pragma once

#include <afxwin.h>

class CMainFrame;
class CModuleWindows;

class CConfigWindow : public CMDIChildWnd {
    DECLARE_DYNAMIC(CConfigWindow)
public:
    // The window of the configuration that windows holds, in pMainFrame.
    static CConfigWindow* Open(CMainFrame* pMainFrame, CModuleWindows& windows);

protected:
    CConfigWindow(CMainFrame* pMainFrame, CModuleWindows& windows);

    CMainFrame* m_pMainFrame;
    CModuleWindows& m_windows;
    CWnd m_wndTree;

    void FillTree();
    void OpenSelected();

    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual void PostNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnClose();
    afx_msg void OnConfigOpen();
    DECLARE_MESSAGE_MAP()
};
