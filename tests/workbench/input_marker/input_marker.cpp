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
// Every pointer move of a test warps the X pointer, and the X server answers each warp
// with an entry of the window under it, followed by the state of X's keyboard. Wine
// takes that state as the truth: a key that the test holds down by SendInput, which X
// never sees, is let go where the workbench takes the report, in the middle of the
// test's chord (a Shift+click without Shift, an Alt drag whose Alt opens the menu bar).
// So the hook also keeps the thread while the test sends a batch of input: at the hold
// key it waits until the test has sent the whole batch, with its keys let go again, and
// a report taken after that finds nothing to let go. Before the marker signals, the
// thread takes the reports of the warps so far, while the test holds no key.
#include <windows.h>

namespace {

const WORD markerKey = VK_F24;
const WORD holdKey = VK_F23;

void Signal(const char *name) {
    if (HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name)) {
        SetEvent(event);
        CloseHandle(event);
    }
}

// Waits (a while at most, should the test be gone) until the test has sent its batch.
void HoldUntilSent() {
    HANDLE sent = OpenEventA(SYNCHRONIZE, FALSE, "VexiloInputSent");
    Signal("VexiloInputHeld");
    if (sent) {
        WaitForSingleObject(sent, 10000);
        CloseHandle(sent);
    }
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK InputMarkerHook(int code, WPARAM wParam, LPARAM lParam) {
    if ((code == HC_ACTION || code == HC_NOREMOVE) && (wParam == markerKey || wParam == holdKey)) {
        const bool down = (lParam & 0x80000000) == 0;
        if (down && wParam == holdKey) {
            HoldUntilSent();
        } else if (down) {
            MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
            Signal("VexiloInputMarker");
        }
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
