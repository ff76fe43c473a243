// The plug-in's editor in the real workbench, through the system's keyboard and
// mouse: what the user types, pastes, deletes and takes back reaches the host's
// document, is saved with it, and shows in a second pane of the same module.
#include "support/e2e_names.h"
#include "workbench_process.h"

#include <afxres.h>
#include <host_commands.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A small global module, tabs and Cyrillic as real modules have them, with nothing
// that folds on opening before its procedure.
const char module[] =
    "Перем глА;\r\n"
    "Перем глБ;\r\n"
    "\tглА = 1;\r\n"
    "Процедура Тест()\r\n"
    "\tА = 1;\r\n"
    "КонецПроцедуры\r\n";

// With VEXILO_SHOT_DIR set, a picture of the workbench's window goes there as a BMP.
void SaveShot(HWND window, const char *name) {
    const char *folder = std::getenv("VEXILO_SHOT_DIR");
    if (!folder || !*folder)
        return;
    RECT rc;
    GetWindowRect(window, &rc);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    HDC screen = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info.bmiHeader);
    file.bfSize = file.bfOffBits + stride * static_cast<DWORD>(height);
    const std::string path = std::string(folder) + "\\" + name;
    if (FILE *out = fopen(path.c_str(), "wb")) {
        fwrite(&file, sizeof(file), 1, out);
        fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, out);
        fwrite(bits, stride, static_cast<size_t>(height), out);
        fclose(out);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
}

}  // namespace

TEST(PluginEditor, TypingPastingDeletingAndUndoAreSavedAndShownInBothPanes) {
    SampleCopy samples;
    samples.Write("Global.txt", module);
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Global.txt"}));
    HWND editor = workbench.WaitForFocus(componentClass);
    ASSERT_NE(editor, nullptr) << "the module opens in the plug-in's editor";

    // Into the first line, then to its start.
    ASSERT_TRUE(workbench.ClickAt(editor, {120, 8}));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    // Letters go through the host's editor, the semicolon through the component.
    ASSERT_TRUE(workbench.TypeText("Перем Zx;\r"));
    ASSERT_TRUE(SetClipboardText("// один\r\n// two\r\n"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'V'}));
    const std::string edited = std::string("Перем Zx;\r\n// один\r\n// two\r\n") + module;
    EXPECT_EQ(WindowTextOf(editor), edited);

    // The two lines after the paste, selected downwards and deleted, then taken back.
    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
    ASSERT_TRUE(workbench.PressChord({VK_SHIFT, VK_DOWN}));
    ASSERT_TRUE(workbench.PressKey(VK_DELETE));
    EXPECT_EQ(WindowTextOf(editor), std::string("Перем Zx;\r\n// один\r\n// two\r\n") + "\tглА = 1;\r\n"
              "Процедура Тест()\r\n\tА = 1;\r\nКонецПроцедуры\r\n");
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'}));
    EXPECT_EQ(WindowTextOf(editor), edited);

    const std::string before = samples.Read("Global.txt");
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), before), edited);

    // A second pane of the same module opens with the same text.
    workbench.PostCommand(ID_WINDOW_SPLIT);
    ASSERT_EQ(workbench.CountWindows(componentClass, false, 2), 2);
    for (HWND component : ComponentWindows(workbench.MainWindow()))
        EXPECT_EQ(WindowTextOf(component), edited);
    ASSERT_TRUE(workbench.WaitForInputIdle());
    SaveShot(workbench.MainWindow(), "sync_e2e.bmp");
}
