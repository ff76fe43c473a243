// Drives a real workbench.exe from a test: a copy of the sample configuration to
// work on, the process, its windows, typing with posted messages, message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A copy of samples/ in a fresh temporary folder, removed again by the destructor.
class SampleCopy {
public:
    SampleCopy();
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
    // Starts bin\workbench.exe with the arguments; false when it cannot start.
    bool Start(const std::vector<std::string> &args);
    // Waits for the process to end; its exit code, or -1 on a time-out (then it is ended).
    int WaitForExit(DWORD milliseconds);

    // Closes the main window and waits for the exit code; a message box that comes up
    // instead ends the process (-1) and its text goes to `boxText`.
    int Close(std::string &boxText, DWORD milliseconds = 15000);

    HWND MainWindow(DWORD milliseconds = 20000);
    // The window that has the keyboard focus in the workbench, once its class is
    // `className` (and, with `pane`, it is a splitter's pane: frames share the class of views).
    HWND WaitForFocus(const char *className, bool pane = false, DWORD milliseconds = 20000);
    // A message box of the workbench (dialog class #32770) and its text.
    HWND WaitForMessageBox(std::string &text, DWORD milliseconds = 20000);

    // How many windows of the class (with `pane`, a splitter's panes) the workbench
    // has; with `expected` above 0, waits (up to `milliseconds`) for that many, with
    // -1 for none.
    int CountWindows(const char *className, bool pane, int expected = 0, DWORD milliseconds = 10000);

    // Posts WM_CHAR for each byte (Windows-1251); "\r" is Enter.
    void PostText(HWND window, const std::string &text);
    // Posts the key's WM_KEYDOWN and WM_KEYUP; the workbench's message loop makes
    // the character, if the key has one.
    void PostKey(HWND window, UINT virtualKey);
    void PostCommand(UINT id);
    // Presses the keys together through the system's input (SendInput), as a user
    // would; false when the workbench is not the foreground window, where input goes.
    bool PressChord(const std::vector<WORD> &keys);

    DWORD Id() const { return info.dwProcessId; }
private:
    PROCESS_INFORMATION info = {};
    HWND main = nullptr;
};

// Polls `path` until its bytes differ from `old` and hold still (or the time runs
// out); the bytes then.
std::string WaitForChange(const std::string &path, const std::string &old, DWORD milliseconds = 10000);

std::string ReadBytes(const std::string &path);
std::string TempPath(const std::string &name);
