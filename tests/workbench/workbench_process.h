// Drives a real workbench.exe from a test: a copy of the sample configuration to
// work on, the process, its windows, the keyboard and the mouse, message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A copy of samples/ (or of another folder) in a fresh temporary folder, removed again
// by the destructor.
class SampleCopy {
public:
    explicit SampleCopy(const std::string &source = SAMPLES_DIR);
    ~SampleCopy();
    const std::string &Folder() const { return folder; }    // ends with a backslash
    std::string Path(const std::string &file) const;
    std::string Read(const std::string &file) const;
    void Write(const std::string &file, const std::string &bytes) const;
private:
    std::string folder;
};

class WorkbenchProcess {
public:
    ~WorkbenchProcess();
    // Starts bin\workbench.exe with the arguments, in the current folder given (the
    // bin folder when empty); false when it cannot start.
    bool Start(const std::vector<std::string> &args, const std::string &currentFolder = "");
    // Waits for the process to end; its exit code, or -1 on a time-out (then it is ended).
    int WaitForExit(DWORD milliseconds);

    // Closes the main window and waits for the exit code; a message box that comes up
    // instead ends the process (-1) and its text goes to `boxText`.
    int Close(std::string &boxText, DWORD milliseconds = 15000);

    HWND MainWindow(DWORD milliseconds = 20000);
    // The window that has the keyboard focus in the workbench, once its class is
    // `className` (and, with `pane`, it is a splitter's pane: frames share the class of views).
    HWND WaitForFocus(const char *className, bool pane = false, DWORD milliseconds = 20000);
    // Whether `window` gets the keyboard focus within the time.
    bool WaitForFocusOn(HWND window, DWORD milliseconds = 5000);
    // A visible window of the class in the workbench, top-level or child; waits up to
    // `milliseconds` for one to come (null when none does).
    HWND WaitForWindow(const char *className, DWORD milliseconds = 10000);
    // A message box of the workbench (dialog class #32770) and its text.
    HWND WaitForMessageBox(std::string &text, DWORD milliseconds = 20000);

    // How many windows of the class (with `pane`, a splitter's panes) the workbench
    // has; with `expected` above 0, waits (up to `milliseconds`) for that many, with
    // -1 for none.
    int CountWindows(const char *className, bool pane, int expected = 0, DWORD milliseconds = 10000);

    void PostCommand(UINT id);
    // The system's input (SendInput), as a user gives it: focus, TranslateMessage and
    // the accelerators are on its way. Each is false when the workbench does not become
    // the foreground window, where input goes, when the system refused the input, or
    // (for the pointer) when no press can land where it is sent.

    // Presses the keys together: {VK_CONTROL, 'S'}.
    bool PressChord(const std::vector<WORD> &keys);
    bool PressKey(WORD virtualKey) { return PressChord({virtualKey}); }
    // Types Windows-1251 text key by key: "\r" is Enter, "\t" Tab, "\b" Backspace.
    // Letters, digits and punctuation of the keyboard's layout go as their keys (with
    // Shift where needed); other characters (Cyrillic) as Unicode key packets, which
    // TranslateMessage turns into their characters.
    bool TypeText(const std::string &text);
    // Moves the pointer to a point of the window's client area and clicks there with
    // the left button, with the modifier keys held (VK_CONTROL, VK_SHIFT).
    bool ClickAt(HWND window, POINT client, const std::vector<WORD> &modifiers = {});
    bool DoubleClickAt(HWND window, POINT client);
    // Presses the left button at one point of the window's client area, moves the
    // pointer to another and lets go there, the modifier keys held (Alt: a rectangle).
    bool DragBetween(HWND window, POINT from, POINT to, const std::vector<WORD> &modifiers = {});
    // Moves the pointer to a point of the window's client area, no button pressed.
    bool MoveTo(HWND window, POINT client);
    // Waits until the workbench's thread has handled the input sent so far, and what
    // it made (characters, commands); false on a time-out.
    bool WaitForInputIdle(DWORD milliseconds = 10000);

    DWORD Id() const { return info.dwProcessId; }
private:
    bool HasForeground() const;
    // The pointer moved to a point of the screen; PointAt waits then until `window`
    // takes a press at the point too.
    bool PointTo(POINT screen);
    bool PointAt(HWND window, POINT screen);
    void NotePress(POINT screen);
    bool Send(std::vector<INPUT> &inputs);
    bool SendHeld(INPUT *inputs, UINT count);
    bool HookInput();
    PROCESS_INFORMATION info = {};
    HWND main = nullptr;
    HHOOK inputMarker = nullptr;
    // The presses of the last double-click time, oldest first.
    struct Press {
        POINT screen;
        DWORD time;
    };
    std::vector<Press> recentPresses;
};

// Polls `path` until its bytes differ from `old` and hold still (or the time runs
// out); the bytes then.
std::string WaitForChange(const std::string &path, const std::string &old, DWORD milliseconds = 10000);

// Puts Windows-1251 text on the clipboard (CF_TEXT), for a paste with Ctrl+V.
bool SetClipboardText(const std::string &text);

// With VEXILO_SCREENSHOTS set to a folder, a picture of a window (the whole screen by
// default) goes there as `name`, PNG or BMP by its extension. scripts/screenshots
// takes the README's pictures so.
void SaveScreenshot(const std::string &name, HWND window = nullptr);

std::string ReadBytes(const std::string &path);

// A text's lines without their CR LF line ends, and lines joined with them.
std::vector<std::string> SplitLines(const std::string &text);
std::string JoinLines(const std::vector<std::string> &lines);

// The editing component's windows under `mainWindow` (the panes of the plug-in's
// editor), and a window's text as WM_GETTEXT gives it, in the workbench's code page.
std::vector<HWND> ComponentWindows(HWND mainWindow);
std::string WindowTextOf(HWND window);
std::string TempPath(const std::string &name);
