/*
 * Registers a window class in the program's own module unless the name is already there; the first
 * caller's procedure and background then stay in force.
 */
#include "window_class.h"

LPCSTR WorkbenchWindowClass(LPCSTR lpszName, WNDPROC pfnProc, HBRUSH hBackground) {
    HINSTANCE hInstance = GetModuleHandleA(NULL);
    WNDCLASSA wc = {};
    if (!GetClassInfoA(hInstance, lpszName, &wc)) {
        wc.lpfnWndProc = pfnProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = hBackground;
        wc.lpszClassName = lpszName;
        RegisterClassA(&wc);
    }
    return lpszName;
}
