// Entry point of the editing component: registers the window classes on load and
// releases Scintilla's shared resources on unload.
#include <windows.h>

#include "ScintillaTypes.h"
#include "ScintillaWin.h"

using namespace Scintilla;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpvReserved) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        if (!Internal::RegisterClasses(hInstance))
            return FALSE;
    } else if (dwReason == DLL_PROCESS_DETACH) {
        if (lpvReserved == nullptr)
            Internal::ResourcesRelease(true);
    }
    return TRUE;
}
