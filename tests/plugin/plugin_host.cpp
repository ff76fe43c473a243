// A window to look at: the stand-in Configurator's main frame with the plug-in loaded
// and attached through the extension host, its toolbar shown and, with --menu, its
// menu "Tintra" opened as a user would open it from the keyboard. --exit-after MS
// closes the program after that many milliseconds (for screenshots).
#include <stdlib.h>
#include <string.h>

#include "plugin_loader.h"
#include "test_host.h"

namespace {

const UINT_PTR kOpenMenuTimer = 1;
const UINT_PTR kExitTimer = 2;

void PressKey(WORD wKey) {
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = wKey;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// Alt selects the menu bar's first item; the arrows walk to "Tintra" and open it.
void OpenPluginMenu(HWND hWndFrame) {
    KillTimer(hWndFrame, kOpenMenuTimer);
    HMENU hMenuBar = GetMenu(hWndFrame);
    int nTintra = -1;
    for (int i = 0; i < GetMenuItemCount(hMenuBar); i++) {
        if (MenuItemText(hMenuBar, i) == "Tintra")
            nTintra = i;
    }
    if (nTintra < 0)
        return;
    SetForegroundWindow(hWndFrame);
    PressKey(VK_MENU);
    for (int i = 0; i < nTintra; i++)
        PressKey(VK_RIGHT);
    PressKey(VK_DOWN);
}

void CALLBACK OnTimer(HWND hWnd, UINT, UINT_PTR nID, DWORD) {
    if (nID == kOpenMenuTimer) {
        OpenPluginMenu(hWnd);
    } else {
        EndMenu();
        ExitProcess(0);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    bool bMenu = false;
    int nExitAfter = 0;
    for (int i = 1; i < __argc; i++) {
        if (strcmp(__argv[i], "--menu") == 0)
            bMenu = true;
        else if (strcmp(__argv[i], "--exit-after") == 0 && i + 1 < __argc)
            nExitAfter = atoi(__argv[++i]);
    }

    CFrameWnd* pFrame = CreateMainFrame();
    CRecordingService service;
    service.SetBaseDirectory(NewBaseDirectory().c_str());
    service.SetMainFrame(pFrame);
    if (!LoadPlugin(&service, "Vexilo.dll"))
        return 1;
    service.AttachPlugins(pFrame);
    DrawMenuBar(pFrame->GetSafeHwnd());

    const HWND hWnd = pFrame->GetSafeHwnd();
    if (bMenu)
        SetTimer(hWnd, kOpenMenuTimer, 700, OnTimer);
    if (nExitAfter > 0)
        SetTimer(hWnd, kExitTimer, static_cast<UINT>(nExitAfter), OnTimer);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
