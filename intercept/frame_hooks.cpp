// The main frame's command handler, reached through its class's virtual table.
#include "intercept/hooks.h"

void** CFrameHooks::OnCommandSlot(CFrameWnd* pFrame) {
    // OnCommand is protected in CWnd; a derived class may name it.
    return member_abi::VirtualSlotOf(pFrame, &CFrameHooks::OnCommand);
}

BOOL CFrameHooks::HookFrameOnCommand(WPARAM wParam, LPARAM lParam) {
    return (this->*g_pfnHostOnCommand)(wParam, lParam);
}
