// A picture of a window as it is on the screen, frame and menu included.
#pragma once

#include "image_file.h"

#include <windows.h>

namespace workbench {

bool CaptureWindow(HWND window, Image &image);

// Waits until the thread's queue has been free of input and paint work for a while,
// so that every window has painted (deferred work posted on opening included).
void WaitUntilPainted(DWORD quietMilliseconds, DWORD limitMilliseconds);

}
