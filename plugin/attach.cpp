// The attach sequence: the host calls it once, with the main frame, before any module
// window opens. Everything the plug-in does afterwards rests on what it sets up.
#include "plugin/entry.h"

#include "intercept/method_wrapper.h"
#include "plugin/plugin.h"
#include "plugin/plugin_module.h"
#include "res/resource.h"
#include "settings/settings.h"

namespace {

void PlaceMenu() {
    HMENU hMenu = LoadMenuA(g_hInstance, MAKEINTRESOURCEA(IDR_PLUGIN_MENU));
    if (!hMenu || !g_pApp)
        return;
    g_pApp->AddMenu(hMenu, 3);
    if (g_pMainFrame)
        DrawMenuBar(g_pMainFrame->GetSafeHwnd());
}

}  // namespace

int __cdecl AttachCallback(CFrameWnd* pMainFrame) {
    // Needs the service of SetConvigService. A second call would patch the patched
    // routines again and make a second settings object: it does nothing.
    if (!g_pService || g_pSettings)
        return 0;

    g_pApp = static_cast<CAppFrame*>(AfxGetModuleState()->m_pCurrentWinApp);
    g_pBkEndUI = GetBkEndUI();
    g_pMetaData = GetMetaData();

    // The host's directory ends with a separator.
    g_strSettingsPath = g_pService->GetBaseDirectory() + "Config\\Vexilo.ini";
    g_pMainFrame = pMainFrame;

    g_pSettings = new CSettingsDlg(NULL);
    g_pSettings->LoadSettings();

    InstallHooks();

    if (!g_pSettings->EmbedMenu)
        PlaceMenu();

    return g_module.Attach(g_pApp);
}
