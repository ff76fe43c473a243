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
