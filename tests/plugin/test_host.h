// A small stand-in Configurator for the plug-in's tests: the application object, a
// main frame with top-level menus, and an extension host that records what a plug-in
// registers with it before passing it on.
#pragma once

#include <string>
#include <vector>

#include <afxwin.h>

#include "app_frame.h"
#include "convig_service.h"
#include "support/pump.h"

class CRecordingService : public CConvigService {
public:
    CRecordingService();

    // When set, GetBaseDirectory returns this text exactly as it is.
    void OverrideBaseDirectory(LPCSTR pszDirectory);

    CString GetBaseDirectory() override;
    void SetCallback(int nKind, void* pfnCallback) override;
    int RegisterPlugin(HINSTANCE hInstance, UINT nIDResource, LPCSTR lpszName,
                       int nItems) override;

    // One line per call, e.g. "SetCallback 1" or "RegisterPlugin 103 Tintra 10".
    std::vector<std::string> m_calls;
    HINSTANCE m_hRegisteredInstance;
    void* m_pfnAttach;

private:
    bool m_bBaseOverridden;
    CString m_strBase;
};

// The test program's application object.
CAppFrame& TheApp();

// A visible main frame with the menus "Файл", "Правка", "Действия", "Сервис", "Окна",
// made the application's main window.
CFrameWnd* CreateMainFrame();

// Text of item nPos of hMenu, or "" when it has none.
std::string MenuItemText(HMENU hMenu, int nPos);

// A new empty folder under the temporary directory, with a "Config" folder in it;
// the path ends with a backslash.
std::string NewBaseDirectory();

// Writes a settings file as a user would.
void WriteTextFile(const std::string& strPath, const std::string& strText);

// An export of hModule as a function of type TFunction (NULL when missing).
template <typename TFunction>
TFunction ExportOf(HMODULE hModule, LPCSTR pszName) {
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(hModule, pszName)));
}
