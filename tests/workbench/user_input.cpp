// The keyboard and the mouse of a test: everything goes through SendInput, so the
// workbench takes it the way it takes a user's input (focus, TranslateMessage,
// accelerators), never as messages posted to one of its windows.
#include "workbench_process.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace {

// The arrows and the keys of the block above them are extended keys: without the
// flag they would be the numeric keypad's, which with Alt type a character code.
bool IsExtendedKey(WORD virtualKey) {
    switch (virtualKey) {
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
    case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_INSERT: case VK_DELETE:
        return true;
    }
    return false;
}

INPUT Key(WORD virtualKey, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// With KEYEVENTF_UNICODE the character travels in wScan and wVk has to stay 0; TranslateMessage
// then makes the character message from it, whatever the keyboard layout.
INPUT UnicodeKey(wchar_t ch, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = ch;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// Keys pressed in order, and let go in the reverse order.
void AddKeysDown(std::vector<INPUT> &inputs, const std::vector<WORD> &keys) {
    for (WORD key : keys)
        inputs.push_back(Key(key, false));
}

void AddKeysUp(std::vector<INPUT> &inputs, const std::vector<WORD> &keys) {
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        inputs.push_back(Key(*it, true));
}

void AddPress(std::vector<INPUT> &inputs, const std::vector<WORD> &keys) {
    AddKeysDown(inputs, keys);
    AddKeysUp(inputs, keys);
}

// The keys that make one Windows-1251 character.
void AddCharacter(std::vector<INPUT> &inputs, unsigned char ch) {
    switch (ch) {
    case '\r': AddPress(inputs, {VK_RETURN}); return;
    case '\t': AddPress(inputs, {VK_TAB}); return;
    case '\b': AddPress(inputs, {VK_BACK}); return;
    }
    const SHORT scan = ch < 0x80 ? VkKeyScanA(static_cast<char>(ch)) : -1;
    // The high byte is the shift state: 1 Shift, 2 Ctrl, 4 Alt. Anything beyond Shift takes the
    // Unicode way below, as does a character with no key (-1). On a US layout '!' gives 0x0131, so
    // Shift goes around key 0x31, four events in all.
    if (scan != -1 && (HIBYTE(scan) & ~1) == 0) {
        std::vector<WORD> keys;
        if (HIBYTE(scan) & 1)
            keys.push_back(VK_SHIFT);
        keys.push_back(LOBYTE(scan));
        AddPress(inputs, keys);
        return;
    }
    wchar_t wide = 0;
    const char narrow = static_cast<char>(ch);
    // The code page is named outright, so the result does not depend on the machine's own: byte
    // 0xEF becomes U+043F.
    MultiByteToWideChar(1251, 0, &narrow, 1, &wide, 1);
    inputs.push_back(UnicodeKey(wide, false));
    inputs.push_back(UnicodeKey(wide, true));
}

// Absolute pointer coordinates run from 0 to 65535 over the primary screen.
INPUT MouseAt(POINT screen, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // The last pixel has to land on 65535, hence width - 1: on a screen 1920 wide, x = 1919 gives
    // 65535 and x = 960 gives 32785.
    input.mi.dx = MulDiv(screen.x, 65535, width > 1 ? width - 1 : 1);
    input.mi.dy = MulDiv(screen.y, 65535, height > 1 ? height - 1 : 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// Clicks with keys held down around them. A click's press and release carry their
// point. Under Wine, SendInput moves the system's pointer and then the X server's
// pointer to the same place; the X server reports that move back to the workbench a moment later, and the workbench
// takes the report as the pointer's place. A report of an earlier place that comes in
// after the next move takes the pointer back there, and a press that went where the
// pointer was would land where the previous click was. An event with its point is
// taken at that point, whatever came in before it.
std::vector<INPUT> Clicks(POINT screen, int count, const std::vector<WORD> &modifiers = {}) {
    std::vector<INPUT> inputs;
    AddKeysDown(inputs, modifiers);
    for (int i = 0; i < count; i++) {
        inputs.push_back(MouseAt(screen, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(MouseAt(screen, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP));
    }
    AddKeysUp(inputs, modifiers);
    return inputs;
}

// Whether `window` takes a press at the point: shown, enabled, in an enabled
// top-level window that no other covers there (a closing dialog, a tool tip, a menu).
bool TakesPressAt(HWND window, POINT screen) {
    HWND top = GetAncestor(window, GA_ROOT);
    return IsWindowVisible(window) && IsWindowEnabled(window) && IsWindowEnabled(top) &&
           GetAncestor(WindowFromPoint(screen), GA_ROOT) == top;
}

// Where a batch that starts at `start` ends: at the first place after 64 inputs
// where every key pressed in it is let go again.
size_t BatchEnd(const std::vector<INPUT> &inputs, size_t start) {
    int held = 0;
    for (size_t i = start; i < inputs.size(); i++) {
        if (inputs[i].type == INPUT_KEYBOARD && !(inputs[i].ki.dwFlags & KEYEVENTF_UNICODE))
            held += (inputs[i].ki.dwFlags & KEYEVENTF_KEYUP) ? -1 : 1;
        if (held == 0 && i + 1 - start >= 64)
            return i + 1;
    }
    return inputs.size();
}

template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds) {
    for (DWORD start = GetTickCount(); !condition(); Sleep(10)) {
        if (GetTickCount() - start >= milliseconds)
            return false;
    }
    return true;
}

}

bool WorkbenchProcess::HasForeground() const {
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    return process == info.dwProcessId;
}

bool WorkbenchProcess::Send(std::vector<INPUT> &inputs) {
    // Right after a window of the workbench closes, the foreground may be nobody's
    // for a moment, until the workbench activates the next window.
    if (!WaitUntil([this] { return HasForeground(); }, 5000))
        return false;
    // One batch at a time, each taken before the next: a long text sent at once can
    // outrun the thread's input queue. A batch ends where no key is held.
    for (size_t i = 0; i < inputs.size();) {
        const size_t end = BatchEnd(inputs, i);
        if (!SendHeld(&inputs[i], static_cast<UINT>(end - i)) || !WaitForInputIdle())
            return false;
        i = end;
    }
    return true;
}

bool WorkbenchProcess::HookInput() {
    if (!inputMarker) {
        HMODULE module = LoadLibraryA("input_marker.dll");
        HOOKPROC hook = module ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(GetProcAddress(module, "InputMarkerHook"))) : nullptr;
        if (hook)
            inputMarker = SetWindowsHookExA(WH_KEYBOARD, hook, module, info.dwThreadId);
    }
    return inputMarker != nullptr;
}

// The workbench's thread waits in the hook (tests/workbench/input_marker) while the
// batch goes in, so that it takes no report of the X server with a key of the batch
// held.
bool WorkbenchProcess::SendHeld(INPUT *inputs, UINT count) {
    if (!HookInput())
        return false;
    static HANDLE held = CreateEventA(nullptr, FALSE, FALSE, "VexiloInputHeld");
    static HANDLE sent = CreateEventA(nullptr, TRUE, FALSE, "VexiloInputSent");
    ResetEvent(held);
    ResetEvent(sent);
    INPUT hold[2] = {Key(VK_F23, false), Key(VK_F23, true)};
    if (SendInput(2, hold, sizeof(INPUT)) != 2 || WaitForSingleObject(held, 10000) != WAIT_OBJECT_0)
        return false;
    const bool done = SendInput(count, inputs, sizeof(INPUT)) == count;
    SetEvent(sent);
    return done;
}

// The marker key goes behind the input; the hook in the workbench's thread signals
// when that thread takes it (tests/workbench/input_marker), once it has taken the X
// server's reports of the pointer's moves too. A pixel read from the screen is a round
// trip to the X server: the warps that the moves made are done by then, and their
// reports are on their way to the workbench before the marker is.
bool WorkbenchProcess::WaitForInputIdle(DWORD milliseconds) {
    if (!HookInput())
        return false;
    static HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "VexiloInputMarker");
    ResetEvent(event);
    HDC screen = GetDC(nullptr);
    GetPixel(screen, 0, 0);
    ReleaseDC(nullptr, screen);
    INPUT marker[2] = {Key(VK_F24, false), Key(VK_F24, true)};
    if (SendInput(2, marker, sizeof(INPUT)) != 2)
        return false;
    return WaitForSingleObject(event, milliseconds) == WAIT_OBJECT_0;
}

bool WorkbenchProcess::PressChord(const std::vector<WORD> &keys) {
    std::vector<INPUT> inputs;
    AddPress(inputs, keys);
    return Send(inputs);
}

// The text is taken byte by byte as Windows-1251, so a UTF-8 string would type two characters for
// one Cyrillic letter.
bool WorkbenchProcess::TypeText(const std::string &text) {
    std::vector<INPUT> inputs;
    for (unsigned char ch : text)
        AddCharacter(inputs, ch);
    return Send(inputs);
}

// The pointer goes to a point and rests there before a button is pressed: the press
// meets the window under the pointer, as a hand's would, once the workbench has taken
// the move (and what the move set off: hover states, a tool tip that goes).
bool WorkbenchProcess::PointTo(POINT screen) {
    std::vector<INPUT> move = {MouseAt(screen, MOUSEEVENTF_MOVE)};
    return Send(move);
}

// A press near an earlier one, within the double-click time, would make a double click
// of the two: it waits for that time to pass first. Near is the larger of two boxes:
// the system's (half of SM_CXDOUBLECLK and SM_CYDOUBLECLK each side) and the
// component's, which takes its own double clicks within 3 pixels each side. Any press
// of that time counts, not only the last: the component remembers the last press in
// its own window, whatever was pressed elsewhere since.
bool WorkbenchProcess::PointAt(HWND window, POINT screen) {
    const int componentSlop = 3;
    const int slopX = std::max(GetSystemMetrics(SM_CXDOUBLECLK) / 2, componentSlop);
    const int slopY = std::max(GetSystemMetrics(SM_CYDOUBLECLK) / 2, componentSlop);
    for (auto press = recentPresses.rbegin(); press != recentPresses.rend(); ++press) {
        const DWORD since = GetTickCount() - press->time;
        if (std::abs(screen.x - press->screen.x) <= slopX && std::abs(screen.y - press->screen.y) <= slopY &&
            since <= GetDoubleClickTime()) {
            Sleep(GetDoubleClickTime() - since + 50);
            break;
        }
    }
    if (!PointTo(screen))
        return false;
    if (WaitUntil([&] { return TakesPressAt(window, screen); }, 10000))
        return true;
    char name[64] = "";
    GetClassNameA(GetAncestor(WindowFromPoint(screen), GA_ROOT), name, sizeof name);
    fprintf(stderr, "no press lands at %ld,%ld: the window there is of class %s\n", screen.x, screen.y, name);
    return false;
}

bool WorkbenchProcess::ClickAt(HWND window, POINT client, const std::vector<WORD> &modifiers) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    std::vector<INPUT> inputs = Clicks(screen, 1, modifiers);
    if (!PointAt(window, screen) || !Send(inputs))
        return false;
    NotePress(screen);
    return true;
}

bool WorkbenchProcess::DoubleClickAt(HWND window, POINT client) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    std::vector<INPUT> inputs = Clicks(screen, 2);
    if (!PointAt(window, screen) || !Send(inputs))
        return false;
    NotePress(screen);
    return true;
}

void WorkbenchProcess::NotePress(POINT screen) {
    const DWORD now = GetTickCount();
    auto gone = recentPresses.begin();
    while (gone != recentPresses.end() && now - gone->time > GetDoubleClickTime())
        ++gone;
    recentPresses.erase(recentPresses.begin(), gone);
    recentPresses.push_back(Press{screen, now});
}

// A drag goes as one batch from the move to its start on, with the press and the
// release at the pointer's place. Its moves warp the X pointer with Alt held: were the
// workbench to take their reports before the batch is in, Wine would let Alt go in the
// middle (see input_marker.cpp), a rectangle would come out a column short, and Alt let
// go after the press would open the menu bar (Wine takes an Alt pressed and let go as
// the menu key unless the window's default handling saw a press in between, and the
// component handles its presses itself). Send holds the workbench's thread meanwhile.
bool WorkbenchProcess::DragBetween(HWND window, POINT from, POINT to, const std::vector<WORD> &modifiers) {
    POINT start = from;
    POINT end = to;
    ClientToScreen(window, &start);
    ClientToScreen(window, &end);
    // Through a point between, as a hand moves: the press is taken before the move.
    std::vector<INPUT> inputs;
    AddKeysDown(inputs, modifiers);
    inputs.push_back(MouseAt(start, MOUSEEVENTF_MOVE));
    inputs.push_back(MouseAt(start, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(MouseAt(POINT{(start.x + end.x) / 2, (start.y + end.y) / 2}, MOUSEEVENTF_MOVE));
    inputs.push_back(MouseAt(end, MOUSEEVENTF_MOVE));
    inputs.push_back(MouseAt(end, MOUSEEVENTF_LEFTUP));
    AddKeysUp(inputs, modifiers);
    if (!Send(inputs))
        return false;
    NotePress(start);
    return true;
}

bool WorkbenchProcess::MoveTo(HWND window, POINT client) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    return PointTo(screen);
}

bool SetClipboardText(const std::string &text) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    bool done = false;
    if (block) {
        char *bytes = static_cast<char *>(GlobalLock(block));
        memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        // On success the block belongs to the clipboard and must not be freed; on failure it is
        // still ours.
        done = SetClipboardData(CF_TEXT, block) != nullptr;
        if (!done)
            GlobalFree(block);
    }
    CloseClipboard();
    return done;
}
