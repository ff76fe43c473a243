// The parts of the workbench's user interface an end-to-end test reaches with the
// mouse and the keyboard: the component's lines and margins, the plug-in's toolbar
// buttons, the menu bar, dialogs and their fields, list items. Header only, so that
// any *_e2e_test.cpp can take it without a change to the build.
#pragma once

#include "workbench_process.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/e2e_names.h"

namespace reach {

inline sptr_t Sci(HWND editor, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(editor, msg, wParam, lParam);
}

inline int CaretLine(HWND editor) {
    return static_cast<int>(Sci(editor, SCI_LINEFROMPOSITION, Sci(editor, SCI_GETCURRENTPOS)));
}

// Starts the workbench on the copy of the samples with the module open in the plug-in's
// editor; the editor once it has the focus, null when the workbench does not start or
// the editor never gets it.
inline HWND OpenInEditor(WorkbenchProcess &workbench, const SampleCopy &samples, const std::string &module) {
    if (!workbench.Start({samples.Folder(), "--open", module}))
        return nullptr;
    return workbench.WaitForFocus(componentClass);
}

// The lines the component marks modified, in order. SCI_NEXTMODLINE answers in its
// result, so it works across processes.
inline std::vector<int> ModifiedLines(HWND editor) {
    std::vector<int> lines;
    for (int line = -1;;) {
        const int next = static_cast<int>(Sci(editor, SCI_NEXTMODLINE, line));
        if (next <= line)
            return lines;
        lines.push_back(line = next);
    }
}

// Just inside the start of a line's text, in the component's client area, once the
// component has painted what came before (an unfolding): a click must meet the layout
// that the point was read from.
inline POINT LineStartPoint(HWND editor, int line) {
    RedrawWindow(editor, nullptr, nullptr, RDW_UPDATENOW);
    const sptr_t pos = Sci(editor, SCI_POSITIONFROMLINE, line);
    return POINT{static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos)) + 1,
                 static_cast<LONG>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos) + Sci(editor, SCI_TEXTHEIGHT, line) / 2)};
}

// The middle of margin `margin` (0 numbers, 1 bookmarks, 2 folds) on a line.
inline POINT MarginPoint(HWND editor, int margin, int line) {
    int x = 0;
    for (int m = 0; m < margin; m++)
        x += static_cast<int>(Sci(editor, SCI_GETMARGINWIDTHN, m));
    x += static_cast<int>(Sci(editor, SCI_GETMARGINWIDTHN, margin)) / 2;
    return POINT{x, LineStartPoint(editor, line).y};
}

inline bool WaitFor(HWND editor, UINT msg, WPARAM wParam, sptr_t wanted, DWORD milliseconds = 5000) {
    for (DWORD start = GetTickCount(); Sci(editor, msg, wParam) != wanted; Sleep(50)) {
        if (GetTickCount() - start > milliseconds)
            return false;
    }
    return true;
}

inline POINT Centre(HWND window) {
    RECT rect = {};
    GetClientRect(window, &rect);
    return {rect.right / 2, rect.bottom / 2};
}

struct DialogSearch {
    DWORD process;
    const char *title;   // null for any
    HWND except;
    HWND found;
};

inline BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
    DialogSearch &search = *reinterpret_cast<DialogSearch *>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = "", title[128] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, title, sizeof title);
    if (process == search.process && window != search.except && IsWindowVisible(window) &&
        strcmp(className, "#32770") == 0 && (!search.title || strcmp(title, search.title) == 0)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible dialog of the workbench with the title (any with null), other than `except`.
inline HWND WaitForDialog(const WorkbenchProcess &workbench, const char *title, HWND except = nullptr,
                          DWORD milliseconds = 10000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(50)) {
        DialogSearch search = {workbench.Id(), title, except, nullptr};
        EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
    }
    return nullptr;
}

// Until the dialog has gone and its owner (if given) takes input again.
inline bool WaitUntilClosed(HWND dialog, HWND owner = nullptr, DWORD milliseconds = 10000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(50)) {
        if ((!IsWindow(dialog) || !IsWindowVisible(dialog)) && (!owner || IsWindowEnabled(owner)))
            return true;
    }
    return false;
}

inline bool ClickItem(WorkbenchProcess &workbench, HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item && workbench.ClickAt(item, Centre(item)) && workbench.WaitForInputIdle();
}

// What a click starts may take seconds on a loaded machine (a replace through a whole
// module).
constexpr DWORD clickEffect = 10000;

// Whether a dialog opened centred over the window it belongs to, as the class
// library centres a modal dialog (within a few pixels of the owner's centre, and on
// the screen); `why` says where it is otherwise.
inline bool CentredOver(HWND dialog, HWND owner, std::string &why) {
    RECT box = {}, under = {};
    GetWindowRect(dialog, &box);
    GetWindowRect(owner, &under);
    const int dx = (box.left + box.right) / 2 - (under.left + under.right) / 2;
    const int dy = (box.top + box.bottom) / 2 - (under.top + under.bottom) / 2;
    why = "at " + std::to_string(box.left) + "," + std::to_string(box.top) + " (" +
          std::to_string(box.right - box.left) + "x" + std::to_string(box.bottom - box.top) +
          "), its owner at " + std::to_string(under.left) + "," + std::to_string(under.top) + " (" +
          std::to_string(under.right - under.left) + "x" + std::to_string(under.bottom - under.top) + ")";
    const int slack = 4;
    return std::abs(dx) <= slack && std::abs(dy) <= slack && box.left >= 0 && box.top >= 0;
}

// Clicks the button of `dialog` that opens another dialog (a message box too); that one.
inline HWND ClickForDialog(WorkbenchProcess &workbench, HWND dialog, int id) {
    return ClickItem(workbench, dialog, id) ? WaitForDialog(workbench, nullptr, dialog, clickEffect) : nullptr;
}

// Clicks the button that closes `dialog`; whether it has closed and `owner` takes input.
inline bool ClickToClose(WorkbenchProcess &workbench, HWND dialog, int id, HWND owner = nullptr) {
    return ClickItem(workbench, dialog, id) && WaitUntilClosed(dialog, owner, clickEffect);
}

// A click into an edit field of a dialog, its text replaced by typing once the field
// has the focus.
inline bool ReplaceFieldText(WorkbenchProcess &workbench, HWND dialog, int id, const std::string &text) {
    HWND field = GetDlgItem(dialog, id);
    return field && workbench.ClickAt(field, {4, 4}) && workbench.WaitForFocusOn(field) &&
           workbench.PressKey(VK_HOME) && workbench.PressChord({VK_SHIFT, VK_END}) && workbench.TypeText(text) &&
           WindowTextOf(field) == text;
}

struct ToolbarSearch {
    DWORD process;
    UINT command;
    HWND found;
};

inline BOOL CALLBACK MatchToolbar(HWND window, LPARAM param) {
    ToolbarSearch &search = *reinterpret_cast<ToolbarSearch *>(param);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (strcmp(className, TOOLBARCLASSNAMEA) != 0 || !IsWindowVisible(window) ||
        SendMessageA(window, TB_COMMANDTOINDEX, search.command, 0) < 0)
        return TRUE;
    search.found = window;
    return FALSE;
}

inline BOOL CALLBACK MatchToolbarIn(HWND window, LPARAM param) {
    ToolbarSearch &search = *reinterpret_cast<ToolbarSearch *>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search.process)
        EnumChildWindows(window, MatchToolbar, param);
    return search.found == nullptr;
}

// A click on the toolbar button of the command. Its rectangle comes through memory of
// the workbench's own, where the toolbar writes it.
inline bool ClickToolbarButton(WorkbenchProcess &workbench, UINT command) {
    ToolbarSearch search = {workbench.Id(), command, nullptr};
    EnumWindows(MatchToolbarIn, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return false;
    const LRESULT index = SendMessageA(search.found, TB_COMMANDTOINDEX, command, 0);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                 workbench.Id());
    if (!process)
        return false;
    void *remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    RECT rect = {};
    const bool ok = remote &&
                    SendMessageA(search.found, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(remote)) &&
                    ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
    if (remote)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return ok && workbench.ClickAt(search.found, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

// Keys to the open menu, one at a time: its own loop takes them.
inline bool PressMenuKeys(WorkbenchProcess &workbench, const std::vector<WORD> &keys) {
    for (WORD key : keys) {
        if (!workbench.PressKey(key))
            return false;
    }
    return true;
}

// Opens menu `menu` (counted from 0) of the menu bar: a click opens its first menu,
// Right moves on, and the opened menu has its first item chosen.
inline bool OpenMenu(WorkbenchProcess &workbench, int menu) {
    HWND main = workbench.MainWindow();
    if (!main || !workbench.WaitForInputIdle())
        return false;
    // Keys given while no menu is open would go to the focused window instead.
    return workbench.ClickAt(main, {12, -GetSystemMetrics(SM_CYMENU) / 2}) &&
           workbench.WaitForWindow("#32768", clickEffect) != nullptr &&
           PressMenuKeys(workbench, std::vector<WORD>(menu, VK_RIGHT));
}

// A menu command through the menu bar (see OpenMenu): Up `upsFromEnd` times from the
// first item (so round to the end) chooses the item, Enter runs it.
inline bool RunMenuItem(WorkbenchProcess &workbench, int menu, int upsFromEnd) {
    std::vector<WORD> keys(upsFromEnd, VK_UP);
    keys.push_back(VK_RETURN);
    return OpenMenu(workbench, menu) && PressMenuKeys(workbench, keys);
}

// A dialog opened from the menu bar (see RunMenuItem).
inline HWND OpenMenuDialog(WorkbenchProcess &workbench, int menu, int upsFromEnd, const char *title) {
    return RunMenuItem(workbench, menu, upsFromEnd) ? WaitForDialog(workbench, title, nullptr, clickEffect) : nullptr;
}

// The text colour of a style key of the settings file: "face;fore;back;...".
inline COLORREF StyleFore(const std::string &ini, const std::string &key) {
    const size_t at = ini.find("\r\n" + key + "=");
    if (at == std::string::npos)
        return CLR_INVALID;
    return static_cast<COLORREF>(strtoul(ini.c_str() + ini.find(';', at) + 1, nullptr, 10));
}

// The first pane of the status bar, read through the workbench's own memory: a
// status bar's text does not cross processes by itself.
inline std::string StatusText(WorkbenchProcess &workbench) {
    HWND status = FindWindowExA(workbench.MainWindow(), nullptr, "msctls_statusbar32", nullptr);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                 workbench.Id());
    if (!status || !process)
        return "(no status bar)";
    const size_t size = 1024;
    void *remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    char text[size] = "";
    if (remote) {
        SendMessageA(status, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(remote));
        ReadProcessMemory(process, remote, text, size - 1, nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

// Wine hands a list box item across processes as wide characters.
inline std::string ListItem(HWND list, int item) {
    wchar_t wide[512] = L"";
    SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(wide));
    char text[1024] = "";
    WideCharToMultiByte(1251, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

// The procedure list (Ctrl+F12) draws its items itself, from the dialog's own entries:
// there are no strings in it to ask for. What the user reads of each procedure is the
// preview of the chosen one, its header first; the items are chosen in turn with Down
// from the filter field, which has the focus. The first lines, in list order.
inline std::vector<std::string> ProcedureListHeaders(WorkbenchProcess &workbench, HWND dialog) {
    const int listID = IDC_LINE_LIST, previewID = IDC_LINE_PREVIEW;
    std::vector<std::string> headers;
    const LRESULT count = SendMessageA(GetDlgItem(dialog, listID), LB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; item++) {
        if (item > 0 && (!workbench.PressKey(VK_DOWN) || !workbench.WaitForInputIdle()))
            break;
        const std::string preview = WindowTextOf(GetDlgItem(dialog, previewID));
        headers.push_back(preview.substr(0, preview.find("\r\n")));
    }
    return headers;
}

inline POINT ListItemCentre(HWND list, int item) {
    const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, item, 0));
    const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    return {20, (item - top) * height + height / 2};
}

}  // namespace reach
