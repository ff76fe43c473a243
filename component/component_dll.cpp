// Entry point of the editing component: registers the window class "Scintilla" (Scintilla's
// own, superclassed with the component's additions) on load and releases Scintilla's shared
// resources on unload.
#include <windows.h>

#include "ScintillaTypes.h"
#include "ScintillaWin.h"

#include "component_window.h"

using namespace Scintilla;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpvReserved) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!Internal::RegisterClasses(hInstance))
            return FALSE;
        if (!component::ComponentWindow::RegisterClass(hInstance))
            return FALSE;
    } else if (dwReason == DLL_PROCESS_DETACH) {
        if (lpvReserved == nullptr) {
            component::ComponentWindow::UnregisterClass(hInstance);
            Internal::ResourcesRelease(true);
        }
    }
    return TRUE;
}
