// The plug-in's globals as its entry and attach leave them in a real process, set by
// hand before the first test: the test program itself holds the plug-in's resources,
// and the settings file is one that does not exist.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <afxtest.h>

#include "plugin/plugin.h"
#include "settings/settings.h"
#include "editor_fixture.h"

namespace {

class PluginGlobals : public ::testing::Environment {
public:
    void SetUp() override {
        g_hInstance = GetModuleHandleA(nullptr);
        g_strSettingsPath = "C:\\vexilo-tests-no-such-dir\\Vexilo.ini";
    }
};

::testing::Environment *const s_pPluginGlobals =
    ::testing::AddGlobalTestEnvironment(new PluginGlobals);

}  // namespace

std::vector<CapturedBox> &CapturedMessageBoxes() {
    static std::vector<CapturedBox> boxes;
    return boxes;
}

namespace {

int AFXAPI CaptureBox(LPCSTR lpszText, UINT nType) {
    CapturedMessageBoxes().push_back(CapturedBox{lpszText ? lpszText : "", nType});
    return IDOK;
}

}  // namespace

void CaptureMessageBoxes() {
    AfxSetMessageBoxHook(&CaptureBox);
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE hData = GetClipboardData(CF_UNICODETEXT)) {
        const wchar_t *pszWide = static_cast<const wchar_t *>(GlobalLock(hData));
        const int nBytes = WideCharToMultiByte(1251, 0, pszWide, -1, nullptr, 0, nullptr, nullptr);
        if (nBytes > 0) {
            text.resize(static_cast<size_t>(nBytes));
            WideCharToMultiByte(1251, 0, pszWide, -1, &text[0], nBytes, nullptr, nullptr);
            text.resize(static_cast<size_t>(nBytes - 1));
        }
        GlobalUnlock(hData);
    }
    CloseClipboard();
    return text;
}
