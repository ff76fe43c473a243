/*
 * Runs workbench.exe as a separate process for the tests and observes it from outside, through
 * window enumeration, focus queries and the files it writes. A test works on a temporary
 * SampleCopy, starts the process, and then uses the process and thread ids that Start leaves in
 * `info` to find that process's windows. Enumeration callbacks get their search or counter through
 * LPARAM and return FALSE to stop early. The waiting methods poll with short sleeps until the
 * state is reached or the time runs out, so a result may be null, false or the last thing seen.
 * The DWORD differences of GetTickCount stay right when the counter wraps to zero.
 */
#include "workbench_process.h"

#include "image_file.h"
#include "support/e2e_names.h"
#include "window_capture.h"

#include <afxres.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The IDs of a splitter's panes.
const int paneFirst = AFX_IDW_PANE_FIRST;
const int paneLast = AFX_IDW_PANE_LAST;

// Keeps the trailing backslash, so a file name can be appended directly: C:\bin\tests.exe gives
// C:\bin\.
std::string ExeFolder() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string result(path);
    return result.substr(0, result.find_last_of('\\') + 1);
}

// An argument without spaces, tabs or quotes passes unchanged. An empty one becomes a pair of
// quotes, since otherwise it would vanish from the command line and shift the arguments after it.
std::string Quote(const std::string &arg) {
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos)
        return arg;
    std::string out = "\"";
    for (char ch : arg) {
        if (ch == '"')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

// Both folders must end with a backslash, because names are appended to them as they are. A target
// folder that exists already is kept, and files of the same name in it are overwritten.
void CopyTree(const std::string &from, const std::string &to) {
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((from + "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = data.cFileName;
        // These two entries stand for the folder itself and its parent; following them would
        // recurse without end.
        if (name == "." || name == "..")
            continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CopyTree(from + name + "\\", to + name + "\\");
        else
            CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE);
    } while (FindNextFileA(find, &data));
    FindClose(find);
}

// Takes a folder with a trailing backslash and empties it depth first, since RemoveDirectoryA
// removes only an empty folder. Failures are not reported.
void RemoveTree(const std::string &folder) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = data.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path + "\\");
            } else {
                // DeleteFileA refuses a read-only file, and CopyFileA carries that attribute over
                // from the source.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(find, &data));
        // An open search handle keeps the folder in use, so it is closed before the folder is
        // removed.
        FindClose(find);
    }
    RemoveDirectoryA(folder.c_str());
}

struct WindowSearch {
    DWORD process;
    const char *className;    // null: any visible top-level window
    HWND found;
};

// Stops at the first visible top-level window of the process that fits. `found` stays as the
// caller set it when none does, so callers start it at null.
BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM param) {
    WindowSearch *search = reinterpret_cast<WindowSearch *>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window))
        return TRUE;
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    // With a class name, only the class decides, so an owned dialog is found too. Without one, the
    // window must have no owner, which keeps dialogs and popups owned by the main window from
    // being taken for it.
    if (search->className ? strcmp(className, search->className) != 0 : GetWindow(window, GW_OWNER) != nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

struct ClassCount {
    const char *className;
    bool pane;
    int count;
};

// Counts hidden windows as well as visible ones. With `pane`, the control ID must also lie in the
// splitter's range, which tells a view from a frame of the same class.
BOOL CALLBACK CountClass(HWND window, LPARAM param) {
    ClassCount *count = reinterpret_cast<ClassCount *>(param);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    const int id = GetDlgCtrlID(window);
    if (strcmp(className, count->className) == 0 && (!count->pane || (id >= paneFirst && id <= paneLast)))
        count->count++;
    return TRUE;
}

// EnumChildWindows visits all descendants, so nested panes are reached, but the top-level window
// itself is not counted.
BOOL CALLBACK CountInTopWindow(HWND window, LPARAM param) {
    std::pair<DWORD, ClassCount *> &search = *reinterpret_cast<std::pair<DWORD, ClassCount *> *>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.first)
        EnumChildWindows(window, CountClass, reinterpret_cast<LPARAM>(search.second));
    return TRUE;
}

// A message box shows its text in a static control. Texts of several such controls are joined
// without a separator, and the buttons are left out.
BOOL CALLBACK CollectText(HWND child, LPARAM param) {
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") == 0) {
        char text[1024] = "";
        GetWindowTextA(child, text, sizeof text);
        std::string &out = *reinterpret_cast<std::string *>(param);
        out += text;
    }
    return TRUE;
}

}

namespace {

// The result separates a file that cannot be opened from an empty one; `bytes` is empty in both
// cases. WaitForChange relies on this to ignore a moment when the file is locked or absent.
bool TryRead(const std::string &path, std::string &bytes) {
    bytes.clear();
    FILE *file = fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    fclose(file);
    return true;
}

}

void SaveScreenshot(const std::string &name, HWND window) {
    const char *folder = getenv("VEXILO_SCREENSHOTS");
    if (!folder)
        return;
    // The workbench paints in its own process, out of this one's sight: what the
    // last input opened or changed is on the screen a moment later.
    Sleep(1000);
    workbench::Image image;
    std::string error;
    const std::string path = std::string(folder) + "\\" + name;
    if (!workbench::CaptureWindow(window ? window : GetDesktopWindow(), image))
        error = "nothing captured";
    // A failed capture skips the writing. Either failure only prints a message, so a missing
    // picture does not fail the test.
    if (!error.empty() || !workbench::WriteImageFile(path, image, error))
        fprintf(stderr, "no picture %s: %s\n", path.c_str(), error.c_str());
}

std::string ReadBytes(const std::string &path) {
    std::string bytes;
    TryRead(path, bytes);
    return bytes;
}

// Splits at CR LF only; a lone CR or LF stays inside its line. The rest after the last line end is
// always added, so "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty line.
// JoinLines therefore restores the same text.
std::vector<std::string> SplitLines(const std::string &text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

std::string JoinLines(const std::vector<std::string> &lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); i++)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

std::string TempPath(const std::string &name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + name;
}

std::string WaitForChange(const std::string &path, const std::string &old, DWORD milliseconds) {
    // A save replaces the file while we look; a change counts once two reads agree.
    const DWORD start = GetTickCount();
    // Starting from `old` means that the first read with new bytes only becomes `last`; the next
    // successful read must match it before it is returned. A half-written file seen once is thus
    // not taken for the result.
    std::string last = old;
    for (;;) {
        std::string bytes;
        if (TryRead(path, bytes)) {
            if (bytes != old && bytes == last)
                return bytes;
            last = bytes;
        }
        // On a time-out the caller gets the last bytes read, which are `old` if nothing changed,
        // so a comparison in the test shows what was on disk.
        if (GetTickCount() - start >= milliseconds)
            return last;
        Sleep(50);
    }
}

SampleCopy::SampleCopy(const std::string &source) {
    // The process id and the tick count keep apart the folders of test programs running side by
    // side and of successive tests. The final backslash is what CopyTree, RemoveTree and Path
    // build on.
    folder = TempPath("wb_e2e_" + std::to_string(GetCurrentProcessId()) + "_" +
                      std::to_string(GetTickCount()) + "\\");
    CopyTree(source + "\\", folder);
}

SampleCopy::~SampleCopy() {
    RemoveTree(folder);
}

std::string SampleCopy::Path(const std::string &file) const {
    std::string path = folder + file;
    for (char &ch : path) {
        if (ch == '/')
            ch = '\\';
    }
    return path;
}

std::string SampleCopy::Read(const std::string &file) const {
    return ReadBytes(Path(file));
}

void SampleCopy::Write(const std::string &file, const std::string &bytes) const {
    // A folder the copy does not have yet (Config) is made, as the workbench would.
    const std::string path = Path(file);
    // The search begins behind the copy's own folder, so only the folders named in `file` are
    // made, outermost first. For Config/a/b.txt these are Config and then Config\a; for a plain
    // file name there are none.
    for (size_t at = folder.size(); (at = path.find('\\', at)) != std::string::npos; at++)
        CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
    FILE *out = fopen(path.c_str(), "wb");
    if (out) {
        fwrite(bytes.data(), 1, bytes.size(), out);
        fclose(out);
    }
}

// Ends a workbench that a failed assertion left running. Tests declare the SampleCopy before the
// process, so this destructor runs first and the files are no longer held open when the copy is
// removed.
WorkbenchProcess::~WorkbenchProcess() {
    if (inputMarker)
        UnhookWindowsHookEx(inputMarker);
    // The handle is null when Start was not called or failed, and then there is nothing to end or
    // close.
    if (info.hProcess) {
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 99);
            // TerminateProcess returns before the process is gone, so its end is awaited.
            WaitForSingleObject(info.hProcess, 5000);
        }
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
}

// Call it once per object: `info` holds the handles of one process, and the destructor closes just
// those.
bool WorkbenchProcess::Start(const std::vector<std::string> &args, const std::string &currentFolder) {
    const std::string exe = ExeFolder() + "workbench.exe";
    std::string command = Quote(exe);
    for (const std::string &arg : args)
        command += " " + Quote(arg);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // CreateProcessA takes the command line as a writable, null-terminated buffer, which c_str()
    // does not provide.
    std::vector<char> buffer(command.begin(), command.end());
    buffer.push_back('\0');
    return CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          currentFolder.empty() ? ExeFolder().c_str() : currentFolder.c_str(), &startup, &info) != 0;
}

int WorkbenchProcess::WaitForExit(DWORD milliseconds) {
    // A process still running after the wait is ended here, so a limit of 0 means: give the code
    // if it has ended, otherwise end it now and return -1. Close uses it that way.
    if (WaitForSingleObject(info.hProcess, milliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(info.hProcess, 99);
        WaitForSingleObject(info.hProcess, 5000);
        return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return static_cast<int>(code);
}

// The window is looked up once and then kept in `main`, so later calls return at once. Null comes
// back only when no fitting window appeared in time.
HWND WorkbenchProcess::MainWindow(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (!main && GetTickCount() - start < milliseconds) {
        WindowSearch search = {info.dwProcessId, nullptr, nullptr};
        EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        main = search.found;
        if (!main)
            Sleep(50);
    }
    return main;
}

namespace {

// Commands go to the active MDI child, keys to the focus: a focus inside MDI
// children counts only inside the active one, as a user goes by the caret and the
// active caption both.
bool InActiveChild(HWND mainWindow, HWND focus) {
    // Without an MDI client, or with the focus outside it, as in a docked bar, there is no child
    // to compare with and the focus counts.
    HWND client = FindWindowExA(mainWindow, nullptr, "MDIClient", nullptr);
    if (!client || !IsChild(client, focus))
        return true;
    HWND active = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    return active && IsChild(active, focus);
}

}

// Looks at the focus of the thread that the process started with. Checking the active child as
// well keeps a test from typing into one module while its commands still go to another.
HWND WorkbenchProcess::WaitForFocus(const char *className, bool pane, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        if (GetGUIThreadInfo(info.dwThreadId, &gui) && gui.hwndFocus) {
            char name[64] = "";
            GetClassNameA(gui.hwndFocus, name, sizeof name);
            const int id = GetDlgCtrlID(gui.hwndFocus);
            if (strcmp(name, className) == 0 && (!pane || (id >= paneFirst && id <= paneLast)) &&
                InActiveChild(MainWindow(), gui.hwndFocus))
                return gui.hwndFocus;
        }
        Sleep(50);
    }
    return nullptr;
}

// Checks before it looks at the clock, so even a limit of 0 gives one real check.
bool WorkbenchProcess::WaitForFocusOn(HWND window, DWORD milliseconds) {
    for (DWORD start = GetTickCount();; Sleep(20)) {
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        if (GetGUIThreadInfo(info.dwThreadId, &gui) && gui.hwndFocus == window)
            return true;
        if (GetTickCount() - start >= milliseconds)
            return false;
    }
}

namespace {

struct ClassSearch {
    DWORD process;
    const char *className;
    HWND found;
};

BOOL CALLBACK FindVisibleOfClass(HWND window, LPARAM param) {
    ClassSearch &search = *reinterpret_cast<ClassSearch *>(param);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, search.className) != 0 || !IsWindowVisible(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

// Tests the top-level window itself first and goes into its descendants only if it does not fit.
// Returning FALSE once something is found ends the outer enumeration too.
BOOL CALLBACK FindInTopWindow(HWND window, LPARAM param) {
    ClassSearch &search = *reinterpret_cast<ClassSearch *>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process)
        return TRUE;
    if (FindVisibleOfClass(window, param))
        EnumChildWindows(window, FindVisibleOfClass, param);
    return search.found == nullptr;
}

}

HWND WorkbenchProcess::WaitForWindow(const char *className, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        ClassSearch search = {info.dwProcessId, className, nullptr};
        EnumWindows(FindInTopWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found || GetTickCount() - start >= milliseconds)
            return search.found;
        Sleep(50);
    }
}

// With a limit of 0 this is a single look that does not sleep. `text` is changed only when a box
// is found.
HWND WorkbenchProcess::WaitForMessageBox(std::string &text, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        WindowSearch search = {info.dwProcessId, "#32770", nullptr};
        EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            text.clear();
            EnumChildWindows(search.found, CollectText, reinterpret_cast<LPARAM>(&text));
            return search.found;
        }
        if (GetTickCount() - start >= milliseconds)
            return nullptr;
        Sleep(50);
    }
}

// Posted rather than sent, so the test is not blocked while the command shows a message box that
// the test itself has to answer.
void WorkbenchProcess::PostCommand(UINT id) {
    PostMessageA(MainWindow(), WM_COMMAND, id, 0);
}

int WorkbenchProcess::CountWindows(const char *className, bool pane, int expected, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        ClassCount count = {className, pane, 0};
        std::pair<DWORD, ClassCount *> search(info.dwProcessId, &count);
        EnumWindows(CountInTopWindow, reinterpret_cast<LPARAM>(&search));
        // A negative `expected` waits for the count to reach 0, while 0 itself returns the first
        // count without waiting. With 2 and one pane present, it polls until the second appears or
        // returns 1 at the time-out.
        const bool reached = expected < 0 ? count.count == 0 : count.count == expected;
        if (expected == 0 || reached || GetTickCount() - start >= milliseconds)
            return count.count;
        Sleep(50);
    }
}

// Each round waits up to 100 ms for the exit and then looks once for a message box. A box means
// that the workbench will not exit by itself, so its title and text are kept as "title: text"
// before the process is ended.
int WorkbenchProcess::Close(std::string &boxText, DWORD milliseconds) {
    PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        if (WaitForSingleObject(info.hProcess, 100) == WAIT_OBJECT_0)
            return WaitForExit(0);
        if (HWND box = WaitForMessageBox(boxText, 0)) {
            char title[256] = "";
            GetWindowTextA(box, title, sizeof title);
            boxText = std::string(title) + ": " + boxText;
            return WaitForExit(0);
        }
    }
    return WaitForExit(0);
}

namespace {

BOOL CALLBACK CollectComponents(HWND window, LPARAM param) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof(name));
    // Hidden components are skipped, so the result holds just the editors that are on view.
    if (lstrcmpA(name, componentClass) == 0 && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND> *>(param)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ComponentWindows(HWND mainWindow) {
    std::vector<HWND> windows;
    EnumChildWindows(mainWindow, CollectComponents, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string WindowTextOf(HWND window) {
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    // The extra byte is for the terminating null that WM_GETTEXT writes. The message returns the
    // length without it, so resize cuts it off: a text of 5 bytes uses a buffer of 6 and ends at
    // 5.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(got));
    return text;
}
