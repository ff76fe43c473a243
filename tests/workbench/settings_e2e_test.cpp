// The settings dialog as a user reaches it: the plug-in's menu through the keyboard,
// a new tab width typed into its field, a new keyword colour picked with the mouse,
// OK; the module opened afterwards, and the one opened at the next start, use them.
#include "image_check.h"
#include "window_capture.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

namespace {

// The component's messages used here (Scintilla.h).
const UINT SCI_GETTABWIDTH = 2121;
const UINT SCI_STYLEGETFORE = 2481;

const char componentClass[] = "Scintilla";
// Style of the built-in language's keywords in the component.
const int keywordStyle = 3;

const int tabWidthField = 1020;
const int foreColourButton = 1015;
const int fontButton = 1014;
// The basic colours of the system's colour dialog.
const int basicColours = 720;

struct DialogSearch {
    DWORD process;
    HWND except;
    const char *title;   // null for any
    HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM param) {
    DialogSearch &search = *reinterpret_cast<DialogSearch *>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = "", title[64] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, title, sizeof title);
    if (process == search.process && window != search.except && IsWindowVisible(window) &&
        strcmp(className, "#32770") == 0 && (!search.title || strcmp(title, search.title) == 0)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible dialog of the workbench, other than `except`.
HWND WaitForDialog(const WorkbenchProcess &workbench, const char *title, HWND except = nullptr,
                   DWORD milliseconds = 20000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(50)) {
        DialogSearch search = {workbench.Id(), except, title, nullptr};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
    }
    return nullptr;
}

// Until a dialog has gone and its owner takes input again (the owner is enabled
// only after the dialog has been hidden).
bool WaitUntilClosed(HWND window, HWND owner = nullptr, DWORD milliseconds = 20000) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(50)) {
        if ((!IsWindow(window) || !IsWindowVisible(window)) && (!owner || IsWindowEnabled(owner)))
            return true;
    }
    return false;
}

POINT Centre(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    return {rect.right / 2, rect.bottom / 2};
}

bool ClickItem(WorkbenchProcess &workbench, HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item && workbench.ClickAt(item, Centre(item)) && workbench.WaitForInputIdle();
}

// Right after a modal dialog has closed, Wine may hand the activation back to its
// owner only after a first click has gone: a click that had no effect is given
// again (up to three times).

// Clicks the button of `dialog` that opens another dialog; that one.
HWND ClickForDialog(WorkbenchProcess &workbench, HWND dialog, int id) {
    for (int attempt = 0; attempt < 3; attempt++) {
        if (!ClickItem(workbench, dialog, id))
            return nullptr;
        if (HWND opened = WaitForDialog(workbench, nullptr, dialog, 5000))
            return opened;
    }
    return nullptr;
}

// Clicks the button that closes `dialog`, until it has closed and `owner` takes input.
bool ClickToClose(WorkbenchProcess &workbench, HWND dialog, int id, HWND owner = nullptr) {
    for (int attempt = 0; attempt < 3; attempt++) {
        if (!ClickItem(workbench, dialog, id))
            return WaitUntilClosed(dialog, owner, 5000);   // it closed meanwhile
        if (WaitUntilClosed(dialog, owner, 5000))
            return true;
    }
    return false;
}

// With VEXILO_SCREENSHOTS set to a folder, a picture of the window's client area
// goes there as FILE (without a window manager nobody draws the frames).
void SavePicture(HWND window, const char *file) {
    const char *folder = getenv("VEXILO_SCREENSHOTS");
    if (!folder)
        return;
    workbench::WaitUntilPainted(300, 3000);
    workbench::Image whole;
    ASSERT_TRUE(workbench::CaptureWindow(window, whole));
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    workbench::Image image;
    image.width = client.right - client.left;
    image.height = client.bottom - client.top;
    for (int y = 0; y < image.height; y++) {
        const auto row = whole.rgb.begin() +
            (static_cast<size_t>(y + client.top - frame.top) * whole.width + (client.left - frame.left)) * 3;
        image.rgb.insert(image.rgb.end(), row, row + static_cast<size_t>(image.width) * 3);
    }
    std::string error;
    const std::string path = std::string(folder) + "\\" + file;
    EXPECT_TRUE(workbench::WriteImageFile(path, image, error)) << path << ": " << error;
}

// The settings command of the plug-in's menu: with no module open the menu bar is
// "Файл", "Правка", "Окна", "Tintra", and "Настройки..." ends the last of them.
// The first menu opens by the mouse, the rest is the keyboard. The menu's own loop
// takes the keys, and the marker of handled input comes back before a menu has
// opened: each key waits a little, and a walk that went astray is tried again.
HWND OpenSettings(WorkbenchProcess &workbench) {
    HWND main = workbench.MainWindow();
    if (!main || !workbench.WaitForInputIdle())
        return nullptr;
    for (int attempt = 0; attempt < 3; attempt++) {
        if (!workbench.ClickAt(main, {12, -GetSystemMetrics(SM_CYMENU) / 2}))
            return nullptr;
        for (WORD key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_UP, VK_RETURN}) {
            Sleep(300);
            if (!workbench.PressKey(key) || !workbench.WaitForInputIdle())
                return nullptr;
        }
        if (HWND dialog = WaitForDialog(workbench, "Настройки", nullptr, 5000))
            return dialog;
        // Whatever opened instead is closed again.
        for (int i = 0; i < 3; i++) {
            if (!workbench.PressKey(VK_ESCAPE) || !workbench.WaitForInputIdle())
                return nullptr;
            Sleep(300);
        }
    }
    return nullptr;
}

// The value of a style key of the settings file: "face;fore;back;...".
COLORREF StyleFore(const std::string &ini, const std::string &key) {
    const size_t at = ini.find("\r\n" + key + "=");
    if (at == std::string::npos)
        return CLR_INVALID;
    const size_t fore = ini.find(';', at) + 1;
    return static_cast<COLORREF>(strtoul(ini.c_str() + fore, nullptr, 10));
}

}

TEST(SettingsDialog, TabWidthAndKeywordColourReachTheNextEditor) {
    SampleCopy samples;
    const std::string ini = samples.Path("Config/Vexilo.ini");
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder()}));
    ASSERT_NE(workbench.WaitForFocus("SysTreeView32"), nullptr);
    HWND dialog = OpenSettings(workbench);
    ASSERT_NE(dialog, nullptr) << "the plug-in's menu opens the settings dialog";

    // The tab width field: its text replaced by typing.
    HWND tabWidth = GetDlgItem(dialog, tabWidthField);
    ASSERT_TRUE(workbench.ClickAt(tabWidth, {4, 4}));
    ASSERT_TRUE(workbench.PressKey(VK_HOME));
    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_END}));
    ASSERT_TRUE(workbench.TypeText("8"));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    SavePicture(dialog, "settings-dialog.png");

    // The font dialog opens from its button (its picture is the second one).
    HWND font = ClickForDialog(workbench, dialog, fontButton);
    ASSERT_NE(font, nullptr);
    SavePicture(font, "settings-font-dialog.png");
    ASSERT_TRUE(ClickToClose(workbench, font, IDCANCEL, dialog));

    // The keyword style is the one selected: its text colour, the first basic colour.
    HWND colour = ClickForDialog(workbench, dialog, foreColourButton);
    ASSERT_NE(colour, nullptr);
    HWND cells = GetDlgItem(colour, basicColours);
    ASSERT_NE(cells, nullptr);
    RECT rect;
    GetClientRect(cells, &rect);
    ASSERT_TRUE(workbench.ClickAt(cells, {rect.right / 16, rect.bottom / 12}));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_TRUE(ClickToClose(workbench, colour, IDOK, dialog));
    ASSERT_TRUE(ClickToClose(workbench, dialog, IDOK));

    const std::string saved = ReadBytes(ini);
    EXPECT_NE(saved.find("\r\nTabWidth=8\r\n"), std::string::npos) << saved;
    const COLORREF keyword = StyleFore(saved, "KeyWord");
    ASSERT_NE(keyword, CLR_INVALID);
    EXPECT_NE(keyword, 0x0000FFu) << "a new colour for the keywords";

    // A module opened now, in the configuration window by the keyboard (Enter given
    // again while no editor has come, as the clicks above).
    ASSERT_NE(workbench.WaitForFocus("SysTreeView32"), nullptr);
    HWND editor = nullptr;
    for (int attempt = 0; attempt < 3 && !editor; attempt++) {
        if (workbench.CountWindows(componentClass, false) == 0) {
            ASSERT_TRUE(workbench.PressKey(VK_RETURN));
        }
        editor = workbench.WaitForFocus(componentClass, false, 5000);
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SendMessageA(editor, SCI_GETTABWIDTH, 0, 0), 8);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(editor, SCI_STYLEGETFORE, keywordStyle, 0)), keyword);
    std::string box;
    EXPECT_EQ(workbench.Close(box), 0) << box;

    // The next start reads them from the file.
    WorkbenchProcess again;
    ASSERT_TRUE(again.Start({samples.Folder(), "--open", "ГлобальныйМодуль"}));
    editor = again.WaitForFocus(componentClass);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SendMessageA(editor, SCI_GETTABWIDTH, 0, 0), 8);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(editor, SCI_STYLEGETFORE, keywordStyle, 0)), keyword);
}
