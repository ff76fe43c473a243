#include "main_frame.h"

#include "config_window.h"
#include "module_windows.h"
#include "resource.h"
#include "window_capture.h"
#include "window_class.h"
#include "window_layout.h"

#include <app_frame.h>
#include <metadata.h>

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdio>

// Posted once everything has been opened, when the command line asks for a screenshot.
#define WM_WB_SCREENSHOT (WM_APP + 1)

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_VIEW_CONFIG, OnViewConfig)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CONFIG, OnUpdateViewConfig)
    ON_MESSAGE(WM_WB_SCREENSHOT, OnTakeScreenshot)
END_MESSAGE_MAP()

namespace {

// The strip the toolbars sit in. Flat toolbars leave their background to their
// parent, so the strip paints it: a button's hover frame is gone once the pointer
// leaves (a static control paints no background of its own).
LPCSTR ToolbarAreaClass() {
    return WorkbenchWindowClass("WorkbenchToolbarArea", DefWindowProcA, (HBRUSH)(COLOR_BTNFACE + 1));
}

}

CMainFrame::CMainFrame(CModuleWindows& windows)
    : m_windows(windows), m_hWndToolbars(NULL), m_hWndStatus(NULL), m_hMenuModule(NULL), m_pConfigWindow(NULL),
      m_nModuleWindows(0), m_pnExitCode(NULL) {
}

CMainFrame::~CMainFrame() {
    if (m_hMenuModule)
        DestroyMenu(m_hMenuModule);
}

BOOL CMainFrame::CreateMainWindow() {
    if (!LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_hAccelTable = LoadAccelerators(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME));
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs) {
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    m_hWndToolbars = CreateWindowExA(0, ToolbarAreaClass(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                     0, 0, 0, 0, m_hWnd, NULL, AfxGetInstanceHandle(), NULL);
    m_hWndStatus = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                   0, 0, 0, 0, m_hWnd, NULL, AfxGetInstanceHandle(), NULL);
    GetBkEndUI()->SetMessageLineWnd(m_hWndStatus);
    RecalcLayout();
    return 0;
}

int CMainFrame::ArrangeToolbars() {
    int x = 0;
    int nHeight = 0;
    for (HWND hBar = ::GetWindow(m_hWndToolbars, GW_CHILD); hBar; hBar = ::GetWindow(hBar, GW_HWNDNEXT)) {
        SIZE size = {0, 0};
        if (!::SendMessage(hBar, TB_GETMAXSIZE, 0, (LPARAM)&size) || size.cx <= 0) {
            RECT rect;
            ::GetWindowRect(hBar, &rect);
            size.cx = rect.right - rect.left;
            size.cy = rect.bottom - rect.top;
        }
        size.cy += 4;
        ::SetWindowPos(hBar, NULL, x, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        x += size.cx + 6;
        nHeight = std::max(nHeight, (int)size.cy);
    }
    return nHeight;
}

void CMainFrame::RecalcLayout(BOOL bNotify) {
    if (!m_hWndStatus || !m_hWndMDIClient) {
        CMDIFrameWnd::RecalcLayout(bNotify);
        return;
    }
    CRect rect;
    GetClientRect(&rect);
    ::SendMessage(m_hWndStatus, WM_SIZE, 0, 0);
    RECT status;
    ::GetWindowRect(m_hWndStatus, &status);
    const int statusHeight = status.bottom - status.top;
    const int barsHeight = ArrangeToolbars();
    ::MoveWindow(m_hWndToolbars, 0, 0, rect.Width(), barsHeight, TRUE);
    ::MoveWindow(m_hWndMDIClient, 0, barsHeight, rect.Width(), std::max(0, rect.Height() - barsHeight - statusHeight), TRUE);
}

HMENU CMainFrame::GetModuleMenu() {
    if (!m_hMenuModule) {
        m_hMenuModule = LoadMenu(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_MODULE));
        if (CAppFrame* pApp = DYNAMIC_DOWNCAST(CAppFrame, AfxGetApp()))
            pApp->MergeAddedMenus(m_hMenuModule);
    }
    return m_hMenuModule;
}

CRect CMainFrame::ConfigWindowRect() {
    CRect client;
    ::GetClientRect(m_hWndMDIClient, &client);
    return CRect(0, 0, std::min(workbench::configWindowWidth, client.Width()), client.Height());
}

CRect CMainFrame::NextModuleWindowRect() {
    CRect client;
    ::GetClientRect(m_hWndMDIClient, &client);
    return workbench::ModuleWindowRect(client.Width(), client.Height(), m_pConfigWindow != NULL, m_nModuleWindows++);
}

void CMainFrame::ShowConfigWindow() {
    if (!m_windows.HasConfiguration())
        return;
    if (!m_pConfigWindow)
        m_pConfigWindow = CConfigWindow::Open(this, m_windows);
    else
        MDIActivate(m_pConfigWindow);
}

void CMainFrame::OnViewConfig() {
    ShowConfigWindow();
}

void CMainFrame::OnUpdateViewConfig(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_windows.HasConfiguration());
}

void CMainFrame::OnFileOpen() {
    char path[MAX_PATH] = "";
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_hWnd;
    ofn.lpstrFilter = "Модули и скрипты (*.txt;*.vbs;*.js)\0*.txt;*.vbs;*.js\0Все файлы (*.*)\0*.*\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (GetOpenFileNameA(&ofn))
        m_windows.OpenFile(path);
}

// Reached when no module window takes the command: the configuration window is active.
void CMainFrame::OnFileSave() {
    m_windows.SaveConfiguration();
}

void CMainFrame::OnClose() {
    if (!m_windows.CanExit())
        return;
    DestroyWindow();
}

// The windows of the modules go on their own; the module windows are told that the
// frame they open in is gone.
void CMainFrame::OnDestroy() {
    m_windows.SetMainFrame(NULL);
    CMDIFrameWnd::OnDestroy();
}

void CMainFrame::PostScreenshot(const CString& strPath, int& nExitCode) {
    m_strScreenshot = strPath;
    m_pnExitCode = &nExitCode;
    PostMessage(WM_WB_SCREENSHOT);
}

LRESULT CMainFrame::OnTakeScreenshot(WPARAM, LPARAM) {
    workbench::WaitUntilPainted(700, 20000);
    workbench::Image image;
    std::string error = "Не удалось снять изображение окна";
    const BOOL bSaved = workbench::CaptureWindow(m_hWnd, image) &&
        workbench::WriteImageFile((LPCSTR)m_strScreenshot, image, error);
    // A screenshot run has no one to answer a message box: the fault goes to the
    // console and into the exit code. It ends without asking about changes: it made none.
    if (!bSaved) {
        fprintf(stderr, "%s\n", error.c_str());
        if (m_pnExitCode)
            *m_pnExitCode = 2;
    }
    DestroyWindow();
    return 0;
}
