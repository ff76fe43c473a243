// Window classes of the workbench's own, for the few windows that are neither
// frames nor controls.
#pragma once

#include <windows.h>

// Registers the class on first use (later calls find it registered) and returns its name.
LPCSTR WorkbenchWindowClass(LPCSTR lpszName, WNDPROC pfnProc, HBRUSH hBackground);
