/*
 * Starts the application and ends it with its own exit code. InitInstance reads the command line,
 * creates the main frame, loads the configuration if one is named, starts the extensions and only
 * then opens the requested modules. The configuration comes before the extensions because its
 * folder becomes their base directory. A screenshot run takes the same path, with message boxes
 * sent to the console and a fixed window size.
 */
#include "workbench_app.h"

#include "main_frame.h"

#include <convig_service.h>
#include <metadata.h>
#include <plugin_loader.h>

#include <afxtest.h>
#include <commctrl.h>

#include <cstdio>

namespace {

// A screenshot run has no one to answer message boxes: their texts go to the console.
int AFXAPI ConsoleMessageBox(LPCSTR lpszText, UINT nType) {
    fprintf(stderr, "%s\n", lpszText);
    // The mask drops the icon and default button bits. A save question with MB_YESNOCANCEL and
    // MB_ICONQUESTION is thus answered with Cancel, so nothing is written without a user.
    switch (nType & MB_TYPEMASK) {
    case MB_YESNOCANCEL:
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

CString ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    CString folder(path);
    // The last backslash is kept, so callers append a file or folder name directly.
    return folder.Left(folder.ReverseFind('\\') + 1);
}

// Turns "C:/base" into "C:\base\". An empty folder stays empty, as a lone backslash would mean the
// root of the drive.
CString WithSeparator(LPCSTR lpszFolder) {
    CString folder(lpszFolder);
    folder.Replace('/', '\\');
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
    return folder;
}

CString FullFolder(LPCSTR lpszFolder) {
    char buffer[MAX_PATH];
    char* pFile = NULL;
    if (GetFullPathNameA(lpszFolder, MAX_PATH, buffer, &pFile) == 0)
        return WithSeparator(lpszFolder);
    return WithSeparator(buffer);
}

}

// MFC needs this one global object: its constructor registers it before WinMain runs, and
// AfxWinMain then works on it.
CWorkbenchApp theApp;

CWorkbenchApp::CWorkbenchApp() : CAppFrame("Конфигуратор"), m_pService(NULL), m_nExitCode(0) {
}

// The editing component registers its window class when it loads, before any
// module window can ask for it.
BOOL CWorkbenchApp::LoadComponent() {
    const CString path = ExeFolder() + "Scintilla.dll";
    if (LoadLibraryA(path))
        return TRUE;
    CString message;
    message.Format("Не удалось загрузить компонент редактора %s (ошибка %lu).", (LPCSTR)path, GetLastError());
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    return FALSE;
}

// The extension host: it loads every plug-in of the plug-in folder (each registers
// itself in SetConvigService) and then gives each the main frame (callback kind 1),
// before any module window opens. The base directory holds the "Config" folder of
// the plug-ins' settings, which the host makes.
void CWorkbenchApp::StartExtensions(CMainFrame* pFrame, const CString& baseDirectory) {
    // The result is not looked at because the call also fails when the folder is already there.
    // The name is simply appended, so baseDirectory must end with a backslash.
    CreateDirectoryA(baseDirectory + "Config", NULL);
    m_pService = new CConvigService;
    m_pService->SetBaseDirectory(baseDirectory);
    m_pService->SetPluginDirectory(ExeFolder() + "plugins\\");
    m_pService->SetMainFrame(pFrame, pFrame->GetToolbarArea());
    // Without plug-ins the service still exists and has its folders and frame.
    if (!m_line.noPlugins) {
        LoadPlugins(m_pService);
        m_pService->AttachPlugins(pFrame);
    }
    // The window is already visible, and a menu bar changed after that shows its new items only
    // once it is redrawn.
    pFrame->DrawMenuBar();
    pFrame->RecalcLayout();
}

BOOL CWorkbenchApp::InitInstance() {
    std::string error;
    const BOOL bParsed = workbench::ParseCommandLine(workbench::ProcessArguments(), m_line, error);
    // The hook is set before the parse result is tested, so a command line error in a screenshot
    // run also goes to the console.
    if (!m_line.screenshot.empty())
        AfxSetMessageBoxHook(ConsoleMessageBox);
    if (!bParsed) {
        AfxMessageBox((error + "\n\n" + workbench::usageText).c_str(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    LoadComponent();

    CMainFrame* pFrame = new CMainFrame(m_windows);
    m_pMainWnd = pFrame;
    // Module windows open inside this frame; until it is set, ShowDocument returns FALSE.
    m_windows.SetMainFrame(pFrame);
    if (!pFrame->CreateMainWindow())
        return FALSE;
    pFrame->ShowWindow(m_line.screenshot.empty() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    if (!m_line.screenshot.empty())
        pFrame->MoveWindow(0, 0, 1200, 860);
    pFrame->UpdateWindow();

    CString baseDirectory = ExeFolder();
    // The configuration's folder is used only when it loaded; otherwise the base stays the
    // program's own folder.
    if (!m_line.configFolder.empty() && m_windows.LoadConfiguration(m_line.configFolder.c_str()))
        baseDirectory = FullFolder(m_line.configFolder.c_str());
    StartExtensions(pFrame, baseDirectory);

    if (m_windows.HasConfiguration()) {
        pFrame->ShowConfigWindow();
        CString title;
        title.Format("Конфигуратор - %s", m_windows.GetManifest().title.c_str());
        pFrame->SetWindowText(title);
    }
    for (const std::string& what : m_line.open)
        m_windows.Open(what.c_str());
    GetBkEndUI()->DoMessageLine("Готово", 0);

    if (!m_line.screenshot.empty())
        pFrame->PostScreenshot(m_line.screenshot.c_str(), m_nExitCode);
    return TRUE;
}

int CWorkbenchApp::ExitInstance() {
    CAppFrame::ExitInstance();
    // The base class is called for its cleanup, but its result is replaced by the code kept here.
    return m_nExitCode;
}

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
