// The keyboard and the mouse of a test: everything goes through SendInput, so the
// workbench takes it the way it takes a user's input (focus, TranslateMessage,
// accelerators), never as messages posted to one of its windows.
#include "workbench_process.h"

#include <algorithm>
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

INPUT UnicodeKey(wchar_t ch, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = ch;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

void AddPress(std::vector<INPUT> &inputs, const std::vector<WORD> &keys) {
    for (WORD key : keys)
        inputs.push_back(Key(key, false));
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        inputs.push_back(Key(*it, true));
}

// The keys that make one Windows-1251 character.
void AddCharacter(std::vector<INPUT> &inputs, unsigned char ch) {
    switch (ch) {
    case '\r': AddPress(inputs, {VK_RETURN}); return;
    case '\t': AddPress(inputs, {VK_TAB}); return;
    case '\b': AddPress(inputs, {VK_BACK}); return;
    }
    const SHORT scan = ch < 0x80 ? VkKeyScanA(static_cast<char>(ch)) : -1;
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
    input.mi.dx = MulDiv(screen.x, 65535, width > 1 ? width - 1 : 1);
    input.mi.dy = MulDiv(screen.y, 65535, height > 1 ? height - 1 : 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// Pointer input with keys held down around it, let go in the reverse order.
std::vector<INPUT> HeldDown(const std::vector<WORD> &modifiers, const std::vector<INPUT> &pointer) {
    std::vector<INPUT> inputs;
    for (WORD key : modifiers)
        inputs.push_back(Key(key, false));
    inputs.insert(inputs.end(), pointer.begin(), pointer.end());
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        inputs.push_back(Key(*it, true));
    return inputs;
}

}

bool WorkbenchProcess::HasForeground() const {
    DWORD process = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &process);
    return process == info.dwProcessId;
}

bool WorkbenchProcess::Send(std::vector<INPUT> &inputs) {
    if (!HasForeground())
        return false;
    // One batch at a time, each taken before the next: a long text sent at once can
    // outrun the thread's input queue.
    const size_t batch = 64;
    for (size_t i = 0; i < inputs.size(); i += batch) {
        const UINT count = static_cast<UINT>(std::min(batch, inputs.size() - i));
        if (SendInput(count, &inputs[i], sizeof(INPUT)) != count || !WaitForInputIdle())
            return false;
    }
    return true;
}

// The marker key goes behind the input; the hook in the workbench's thread signals
// when that thread takes it (tests/workbench/input_marker).
bool WorkbenchProcess::WaitForInputIdle(DWORD milliseconds) {
    if (!inputMarker) {
        HMODULE module = LoadLibraryA("input_marker.dll");
        HOOKPROC hook = module ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(GetProcAddress(module, "InputMarkerHook"))) : nullptr;
        if (!hook)
            return false;
        inputMarker = SetWindowsHookExA(WH_KEYBOARD, hook, module, info.dwThreadId);
        if (!inputMarker)
            return false;
    }
    static HANDLE event = CreateEventA(nullptr, FALSE, FALSE, "VexiloInputMarker");
    ResetEvent(event);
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

bool WorkbenchProcess::TypeText(const std::string &text) {
    std::vector<INPUT> inputs;
    for (unsigned char ch : text)
        AddCharacter(inputs, ch);
    return Send(inputs);
}

bool WorkbenchProcess::ClickAt(HWND window, POINT client, const std::vector<WORD> &modifiers) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    std::vector<INPUT> inputs = HeldDown(modifiers, {MouseAt(screen, MOUSEEVENTF_MOVE),
                                                     MouseAt(screen, MOUSEEVENTF_LEFTDOWN),
                                                     MouseAt(screen, MOUSEEVENTF_LEFTUP)});
    return Send(inputs);
}

bool WorkbenchProcess::DragBetween(HWND window, POINT from, POINT to, const std::vector<WORD> &modifiers) {
    POINT start = from;
    POINT end = to;
    ClientToScreen(window, &start);
    ClientToScreen(window, &end);
    // Through a point between, as a hand moves: the press is taken before the move.
    std::vector<INPUT> inputs =
        HeldDown(modifiers, {MouseAt(start, MOUSEEVENTF_MOVE), MouseAt(start, MOUSEEVENTF_LEFTDOWN),
                             MouseAt(POINT{(start.x + end.x) / 2, (start.y + end.y) / 2}, MOUSEEVENTF_MOVE),
                             MouseAt(end, MOUSEEVENTF_MOVE), MouseAt(end, MOUSEEVENTF_LEFTUP)});
    return Send(inputs);
}

bool WorkbenchProcess::MoveTo(HWND window, POINT client) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    std::vector<INPUT> inputs = {MouseAt(screen, MOUSEEVENTF_MOVE)};
    return Send(inputs);
}

bool WorkbenchProcess::DoubleClickAt(HWND window, POINT client) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    std::vector<INPUT> inputs;
    inputs.push_back(MouseAt(screen, MOUSEEVENTF_MOVE));
    for (int i = 0; i < 2; i++) {
        inputs.push_back(MouseAt(screen, MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(MouseAt(screen, MOUSEEVENTF_LEFTUP));
    }
    return Send(inputs);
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
        done = SetClipboardData(CF_TEXT, block) != nullptr;
        if (!done)
            GlobalFree(block);
    }
    CloseClipboard();
    return done;
}
