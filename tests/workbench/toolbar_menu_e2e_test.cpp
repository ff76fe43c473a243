// The plug-in's toolbar and menu as a user meets them in the workbench: the pointer
// over a button and away again, a tool tip, the "Текст" menu opened from the keyboard.
#include "image_check.h"
#include "support/e2e_names.h"
#include "window_capture.h"
#include "workbench_process.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

workbench::Image Capture(HWND window) {
    workbench::Image image;
    workbench::CaptureWindow(window, image);
    return image;
}


// Whether the edge of the rectangle (a toolbar button's, where its hover frame is
// drawn) shows the toolbar's background only.
bool OnlyBackgroundRound(const workbench::Image &image, const RECT &rect) {
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    auto is = [&](int x, int y) {
        const unsigned char *pixel = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
        return RGB(pixel[0], pixel[1], pixel[2]) == background;
    };
    if (rect.right > image.width || rect.bottom > image.height)
        return false;
    for (int x = rect.left; x < rect.right; x++) {
        if (!is(x, rect.top) || !is(x, rect.bottom - 1))
            return false;
    }
    for (int y = rect.top; y < rect.bottom; y++) {
        if (!is(rect.left, y) || !is(rect.right - 1, y))
            return false;
    }
    return true;
}

// The rightmost column with text in a tool tip, inside its one-pixel border.
int LastTextColumn(const workbench::Image &tip) {
    int last = -1;
    for (int y = 1; y + 1 < tip.height; y++) {
        for (int x = 1; x + 1 < tip.width; x++) {
            const unsigned char *pixel = &tip.rgb[(static_cast<size_t>(y) * tip.width + x) * 3];
            if (pixel[0] + pixel[1] + pixel[2] < 3 * 128 && x > last)
                last = x;
        }
    }
    return last;
}

// The horizontal middle of each word of the main window's menu bar, from a picture
// of the bar: words are runs of dark columns with short gaps.
std::vector<int> MenuBarWords(HWND mainWindow) {
    POINT origin = {0, 0};
    ClientToScreen(mainWindow, &origin);
    RECT window;
    GetWindowRect(mainWindow, &window);
    const int barHeight = GetSystemMetrics(SM_CYMENU);
    workbench::Image bar = Capture(GetDesktopWindow());
    std::vector<int> words;
    int first = -1, last = -1;
    for (int x = origin.x; x < window.right && x < bar.width; x++) {
        bool dark = false;
        for (int y = origin.y - barHeight; y < origin.y && y >= 0; y++) {
            const unsigned char *pixel = &bar.rgb[(static_cast<size_t>(y) * bar.width + x) * 3];
            dark = dark || pixel[0] + pixel[1] + pixel[2] < 3 * 128;
        }
        if (dark) {
            if (first < 0 || x - last > 6) {
                if (first >= 0)
                    words.push_back((first + last) / 2 - origin.x);
                first = x;
            }
            last = x;
        }
    }
    if (first >= 0)
        words.push_back((first + last) / 2 - origin.x);
    return words;
}

// The "Текст" menu, the second of the bar, opened with a click; its popup window.
// Right after a module window opens, the bar may still show the main window's menu
// for a moment: the click waits for the module window's five words.
HWND OpenTextMenu(WorkbenchProcess &workbench) {
    HWND mainWindow = workbench.MainWindow();
    std::vector<int> words;
    for (DWORD start = GetTickCount(); (words = MenuBarWords(mainWindow)).size() < 5; Sleep(50)) {
        if (GetTickCount() - start > 10000)
            return nullptr;
    }
    if (!workbench.ClickAt(mainWindow, {words[1], -GetSystemMetrics(SM_CYMENU) / 2}))
        return nullptr;
    return workbench.WaitForWindow("#32768", 10000);
}

const POINT awayFromTheToolbar = {400, 300};

}

TEST(Toolbar, HoverFrameGoesWithThePointerAndTheTipShowsItsWholeText) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Global.txt"}));
    ASSERT_NE(workbench.WaitForFocus(componentClass), nullptr);
    HWND toolbar = workbench.WaitForWindow(TOOLBARCLASSNAMEA);
    ASSERT_NE(toolbar, nullptr);
    HWND client = workbench.WaitForWindow("MDIClient");

    // The third button's tip is the longest: "...(Ctrl+Click)".
    const LRESULT size = SendMessageA(toolbar, TB_GETBUTTONSIZE, 0, 0);
    const RECT button = {LOWORD(size) * 2, 0, LOWORD(size) * 3, HIWORD(size)};
    ASSERT_TRUE(workbench.MoveTo(toolbar, {(button.left + button.right) / 2, button.bottom / 2}));
    HWND tip = workbench.WaitForWindow(TOOLTIPS_CLASSA);
    ASSERT_NE(tip, nullptr) << "no tool tip";
    Sleep(200);    // painted
    SaveScreenshot("toolbar_tip.png");
    EXPECT_FALSE(OnlyBackgroundRound(Capture(toolbar), button)) << "no hover frame";
    const workbench::Image tipImage = Capture(tip);
    // A tip draws its text clipped to its box less a border and a two-pixel margin:
    // text cut there has ink in the box's last column, text that fits ends with the
    // blank edge of its last letter.
    EXPECT_LT(LastTextColumn(tipImage), tipImage.width - 5) << "the tip's text is cut at its right end";

    ASSERT_TRUE(workbench.MoveTo(client, awayFromTheToolbar));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    // The toolbar leaves its hover state on a timer of the system's.
    bool gone = false;
    for (int i = 0; i < 40 && !gone; i++) {
        gone = OnlyBackgroundRound(Capture(toolbar), button);
        if (!gone)
            Sleep(50);
    }
    SaveScreenshot("toolbar_away.png");
    EXPECT_TRUE(gone) << "the hover frame stayed";
}

// Embedded in "Текст", the plug-in's items come once however many module windows
// open: the menu is as tall with a second window as with the first.
TEST(Toolbar, EmbeddedMenuItemsComeOnceForEveryModuleWindow) {
    SampleCopy samples;
    samples.Write("Config/Vexilo.ini", "[Settings]\r\nEmbedMenu=1\r\n");
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Global.txt"}));
    ASSERT_NE(workbench.WaitForFocus(componentClass), nullptr);
    HWND menu = OpenTextMenu(workbench);
    if (!menu)
        SaveScreenshot("text_menu_failed.png");
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    RECT first;
    GetWindowRect(menu, &first);
    // The last module of the configuration window, opened from its tree: a click
    // there closes the menu, the next one focuses the tree.
    HWND tree = workbench.WaitForWindow(WC_TREEVIEWA);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(workbench.ClickAt(tree, {4, 4}));
    for (int i = 0; i < 100 && workbench.WaitForWindow("#32768", 0); i++)
        Sleep(50);
    ASSERT_EQ(workbench.WaitForWindow("#32768", 0), nullptr) << "the menu stayed open";
    ASSERT_TRUE(workbench.ClickAt(tree, {4, 4}));
    ASSERT_NE(workbench.WaitForFocus(WC_TREEVIEWA), nullptr);
    ASSERT_TRUE(workbench.PressKey(VK_END));
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    ASSERT_EQ(workbench.CountWindows(componentClass, false, 2), 2) << "the second module window did not open";
    ASSERT_NE(workbench.WaitForFocus(componentClass), nullptr);

    menu = OpenTextMenu(workbench);
    ASSERT_NE(menu, nullptr) << "the menu did not open again";
    Sleep(200);    // painted
    SaveScreenshot("text_menu.png");
    RECT second;
    GetWindowRect(menu, &second);
    EXPECT_EQ(second.bottom - second.top, first.bottom - first.top);
    EXPECT_EQ(second.right - second.left, first.right - first.left);
}

// Each key of the "Текст" menu stands in its column apart from its item, whole; the
// longest item, "Раскомментировать блок", is where a menu font that draws wider than
// it measures would run into "Ctrl+Shift+/".
TEST(Toolbar, TextMenuKeysStandApartFromTheirItems) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Global.txt"}));
    ASSERT_NE(workbench.WaitForFocus(componentClass), nullptr);
    HWND menu = OpenTextMenu(workbench);
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    Sleep(200);    // painted
    SaveScreenshot("text-menu.png", menu);
    std::string why;
    EXPECT_TRUE(MenuKeysStandApart(Capture(menu), why)) << why;
}
