// The main window: the MDI frame with the menu, a strip at the top where the
// extension host shows the plug-ins' toolbars, and the status bar that is the back
// end's message line.
#pragma once

#include <afxwin.h>

class CConfigWindow;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame();

    BOOL CreateMainWindow();
    HWND GetToolbarArea() const { return m_hWndToolbars; }
    HWND GetStatusBar() const { return m_hWndStatus; }
    // The menu of module windows, with the popups that extensions added so far.
    HMENU GetModuleMenu();
    // Where the next module window goes (see window_layout.h). The configuration
    // window's place.
    CRect NextModuleWindowRect();
    CRect ConfigWindowRect();
    // Shows the configuration window (made on first use).
    void ShowConfigWindow();

    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Lays the plug-ins' toolbars out in one row and returns the row's height.
    int ArrangeToolbars();

protected:
    HWND m_hWndToolbars;
    HWND m_hWndStatus;
    HMENU m_hMenuModule;
    CConfigWindow* m_pConfigWindow;
    int m_nModuleWindows;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnViewConfig();
    afx_msg void OnUpdateViewConfig(CCmdUI* pCmdUI);
    afx_msg LRESULT OnTakeScreenshot(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    friend class CConfigWindow;
};

CMainFrame* GetMainFrame();

// Posted once everything has been opened, when the command line asks for a screenshot.
#define WM_WB_SCREENSHOT (WM_APP + 1)
