// A keyboard hook that a test installs in the workbench's user-interface thread.
// Input messages are taken from the queue in the order they were sent, and only
// once every message posted before them (the characters TranslateMessage made of
// earlier keys, the commands of accelerators) has been handled: so when the thread
// takes the marker key, everything typed before it is done. The hook then signals
// the test and swallows the marker, at the first look the thread takes at it: a menu's
// loop looks at a key without taking it and then takes "the next key" by its message
// number, and a marker swallowed only then would make it take the key after the
// marker unseen.
//
// Before it signals, the hook lets the thread take what the window system has for it
// (under Wine, the X server's events). Every pointer move of a test warps the X pointer,
// and the X server answers each warp with an entry of the window under it, followed by
// the state of X's keyboard. Wine takes that state as the truth: a key that the test holds
// down (by SendInput, which X never sees) is let go then, in the middle of the test's
// chord. Taken here, where the test holds no key but the marker, the report of the test's
// last warp finds nothing to let go (the marker aside, which the hook swallows anyway).
#include <windows.h>

namespace {
const WORD markerKey = VK_F24;
}

extern "C" __declspec(dllexport) LRESULT CALLBACK InputMarkerHook(int code, WPARAM wParam, LPARAM lParam) {
    if ((code == HC_ACTION || code == HC_NOREMOVE) && wParam == markerKey) {
        const bool down = (lParam & 0x80000000) == 0;
        if (down) {
            MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
            if (HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, "VexiloInputMarker")) {
                SetEvent(event);
                CloseHandle(event);
            }
        }
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
