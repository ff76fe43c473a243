// What the plug-in's entry sets up in a real process, made by hand for the tests.
#include <windows.h>

#include <string>
#include <vector>

#include <afxtest.h>

#include "plugin/plugin.h"
#include "settings/settings.h"
#include "editor_fixture.h"

HINSTANCE g_hInstance = GetModuleHandleA(nullptr);
CMetaDataCont *g_pMetaData = nullptr;
CString g_strSettingsPath = "C:\\vexilo-tests-no-such-dir\\Vexilo.ini";
CSettingsDlg *g_pSettings = nullptr;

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
