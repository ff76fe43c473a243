#include "test_host.h"

#include <fstream>

namespace {

CAppFrame s_app("Конфигуратор");

}  // namespace

CRecordingService::CRecordingService()
    : m_hRegisteredInstance(NULL), m_pfnAttach(NULL), m_bBaseOverridden(false) {}

void CRecordingService::OverrideBaseDirectory(LPCSTR pszDirectory) {
    // A separate flag lets an empty path count as an override, which a test of m_strBase for
    // emptiness could not tell from no override.
    m_bBaseOverridden = true;
    m_strBase = pszDirectory;
}

CString CRecordingService::GetBaseDirectory() {
    return m_bBaseOverridden ? m_strBase : CConvigService::GetBaseDirectory();
}

void CRecordingService::SetCallback(int nKind, void* pfnCallback) {
    m_calls.push_back("SetCallback " + std::to_string(nKind));
    // Kind 1 alone is kept, and a later call with it replaces the pointer; other kinds show up
    // just in m_calls.
    if (nKind == 1)
        m_pfnAttach = pfnCallback;
    CConvigService::SetCallback(nKind, pfnCallback);
}

int CRecordingService::RegisterPlugin(HINSTANCE hInstance, UINT nIDResource, LPCSTR lpszName,
                                      int nItems) {
    // Adding a null char pointer to a std::string is undefined, so a null name is logged as
    // "(null)" while the base class still gets the null.
    m_calls.push_back("RegisterPlugin " + std::to_string(nIDResource) + " " +
                      (lpszName ? lpszName : "(null)") + " " + std::to_string(nItems));
    m_hRegisteredInstance = hInstance;
    return CConvigService::RegisterPlugin(hInstance, nIDResource, lpszName, nItems);
}

CAppFrame& TheApp() {
    return s_app;
}

CFrameWnd* CreateMainFrame() {
    HMENU hMenuBar = CreateMenu();
    const char* const apszMenus[] = {"Файл", "Правка", "Действия", "Сервис", "Окна"};
    for (const char* pszMenu : apszMenus) {
        HMENU hPopup = CreatePopupMenu();
        AppendMenuA(hPopup, MF_STRING | MF_GRAYED, 0xE000, "...");
        AppendMenuA(hMenuBar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(hPopup), pszMenu);
    }
    CFrameWnd* pFrame = new CFrameWnd;
    pFrame->Create(NULL, "Конфигуратор - Vexilo", WS_OVERLAPPEDWINDOW, CRect(20, 20, 920, 620));
    ::SetMenu(pFrame->GetSafeHwnd(), hMenuBar);
    TheApp().m_pMainWnd = pFrame;
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return pFrame;
}

std::string MenuItemText(HMENU hMenu, int nPos) {
    char szText[256] = "";
    GetMenuStringA(hMenu, nPos, szText, sizeof(szText), MF_BYPOSITION);
    return szText;
}

std::string NewBaseDirectory() {
    static int s_nFolder = 0;
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    // The process id separates test programs running at once and the counter separates calls
    // within one, so the first call ends in "_1\". GetTempPathA already ends its path with a
    // backslash.
    const std::string strBase = std::string(szTemp) + "vexilo_base_" +
                                std::to_string(GetCurrentProcessId()) + "_" +
                                std::to_string(++s_nFolder) + "\\";
    CreateDirectoryA(strBase.c_str(), NULL);
    CreateDirectoryA((strBase + "Config").c_str(), NULL);
    return strBase;
}

void WriteTextFile(const std::string& strPath, const std::string& strText) {
    // Binary mode keeps line ends as given. The temporary stream closes at the end of the
    // statement, so the file is complete on return.
    std::ofstream(strPath, std::ios::binary) << strText;
}
