// Runs the thread's message queue dry: what was posted, and the paints and timers
// that are due, are handled before the test looks.
#pragma once

#include <windows.h>

inline void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
