// The end of the main frame's window, reached through its class's virtual table. The
// frame goes only once the user has let the Configurator close (every change saved or
// given up); a process that dies never gets here.
#include "intercept/hooks.h"

#include "plugin/plugin.h"
#include "view/recovery.h"

HostPostNcDestroyFn g_pfnHostPostNcDestroy;

void** CFrameHooks::PostNcDestroySlot(CFrameWnd* pFrame) {
    return member_abi::VirtualSlotOf(pFrame, &CFrameHooks::PostNcDestroy);
}

void CFrameHooks::HookFramePostNcDestroy() {
    // The class's other frames, where there are any, are not the Configurator's end.
    if (this == g_pMainFrame)
        g_recovery.OnCleanExit();
    (this->*g_pfnHostPostNcDestroy)();
}
