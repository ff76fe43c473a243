// The main window: the MDI frame with the menu, a strip at the top where the
// extension host shows the plug-ins' toolbars, and the status bar that is the back
// end's message line.
#pragma once

#include <afxwin.h>

class CConfigWindow;
class CModuleWindows;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    // The module windows it opens, saves and closes through.
    explicit CMainFrame(CModuleWindows& windows);
    ~CMainFrame();

    BOOL CreateMainWindow();
    // Once every window has painted, saves a picture of the main window into strPath
    // and closes the workbench; a picture that could not be saved makes nExitCode 2.
    void PostScreenshot(const CString& strPath, int& nExitCode);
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
    CModuleWindows& m_windows;
    HWND m_hWndToolbars;
    HWND m_hWndStatus;
    HMENU m_hMenuModule;
    CConfigWindow* m_pConfigWindow;
    int m_nModuleWindows;
    CString m_strScreenshot;
    int* m_pnExitCode;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnViewConfig();
    afx_msg void OnUpdateViewConfig(CCmdUI* pCmdUI);
    afx_msg LRESULT OnTakeScreenshot(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    friend class CConfigWindow;
};
