// Where the workbench puts its windows in the main window's MDI client area.
#pragma once

#include <windows.h>

namespace workbench {

// The configuration window's width, at the left of the client area.
const int configWindowWidth = 300;

// The place of a module window in a client area of the given size, when nOpened
// module windows have been opened before it: right of the configuration window when
// the area has room for both, a step down and right of the one before, and always
// inside the area. As Windows' own cascade does, the steps start again at the top
// left once the next one would leave a window smaller than its least size.
RECT ModuleWindowRect(int clientWidth, int clientHeight, bool bConfigWindow, int nOpened);

}
