// End-to-end runs of the real workbench.exe on a copy of the sample configuration:
// open a module, type into the editor through the keyboard, save, and
// compare the bytes on disk. One scenario is one small test.
#include "image_check.h"
#include "support/e2e_names.h"
#include "workbench_process.h"

#include <afxres.h>
#include <commctrl.h>
#include <host_commands.h>

#include <gtest/gtest.h>

struct SaveCase {
    const char *open;    // what --open names
    const char *file;    // the file that the save writes
};

namespace {

const char typed[] = "// правка\r";
const char typedBytes[] = "// правка\r\n";

// The line end a file's lines keep when it is saved: its first one. The samples have
// one kind of line end each.
std::string LineEndOf(const std::string &bytes) {
    const size_t at = bytes.find_first_of("\r\n");
    if (at == std::string::npos || bytes.compare(at, 2, "\r\n") == 0)
        return "\r\n";
    return bytes.substr(at, 1);
}

// Starts the workbench without plug-ins on one module and waits until its host
// editor has the focus; null when it never gets it.
HWND OpenInHostEditor(WorkbenchProcess &workbench, SampleCopy &samples, const char *module) {
    if (!workbench.Start({samples.Folder(), "--open", module, "--no-plugins"}))
        return nullptr;
    return workbench.WaitForFocus(hostEditorClass, true);
}

// Each save path: the configuration (a module, a form's module, a help text, a
// description), a workbook outside the configuration, external files by path (one of
// them with LF-only line ends, one without a final line end).
const SaveCase saveCases[] = {
    {"ГлобальныйМодуль", "Global.txt"},
    {"Документ.РасходнаяНакладная.Форма", "Documents/InvoiceForm.txt"},
    {"Документ.РасходнаяНакладная.Справка", "Help/Invoice.txt"},
    {"Descriptions/Receipt.txt", "Descriptions/Receipt.txt"},
    {"Reports/Stock.txt", "Reports/Stock.txt"},
    {"External/Export.js", "External/Export.js"},
    {"External/Backup.vbs", "External/Backup.vbs"},
};

}

class TypeAndSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(TypeAndSave, HostEditorWritesTheTypedTextIntoTheFile) {
    const SaveCase &c = GetParam();
    SampleCopy samples;
    const std::string before = samples.Read(c.file);
    ASSERT_FALSE(before.empty());
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, c.open);
    ASSERT_NE(editor, nullptr) << "no host editor got the focus";

    ASSERT_TRUE(workbench.TypeText(typed));
    workbench.PostCommand(ID_FILE_SAVE);
    const std::string after = WaitForChange(samples.Path(c.file), before);
    // The typed line ends as the file's lines do, which keep their own line ends.
    EXPECT_EQ(after, "// правка" + LineEndOf(before) + before);

    std::string box;
    EXPECT_EQ(workbench.Close(box), 0) << box;
}

INSTANTIATE_TEST_SUITE_P(EverySavePath, TypeAndSave, ::testing::ValuesIn(saveCases));

TEST(Workbench, FailedSaveKeepsTheFileAndSaysWhy) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    // Held open without sharing, the file cannot be replaced.
    HANDLE held = CreateFileA(samples.Path("Global.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    ASSERT_TRUE(workbench.TypeText(typed));
    workbench.PostCommand(ID_FILE_SAVE);
    std::string text;
    HWND box = workbench.WaitForMessageBox(text);
    ASSERT_NE(box, nullptr) << "a failed save must say so";
    EXPECT_NE(text.find("Global.txt"), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    CloseHandle(held);
    EXPECT_EQ(samples.Read("Global.txt"), before);
}

TEST(Workbench, ClosingWithUnsavedChangesAsks) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.TypeText(typed));
    PostMessageA(workbench.MainWindow(), WM_CLOSE, 0, 0);

    std::string text;
    HWND box = workbench.WaitForMessageBox(text);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(text.find("Сохранить"), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    EXPECT_EQ(workbench.WaitForExit(15000), 0);
    EXPECT_EQ(samples.Read("Global.txt"), typedBytes + before);
}

TEST(Workbench, CtrlSSavesThroughTheAccelerator) {
    SampleCopy samples;
    const std::string before = samples.Read("External/Backup.vbs");
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, "External/Backup.vbs");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.TypeText("' x\r"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    EXPECT_EQ(WaitForChange(samples.Path("External/Backup.vbs"), before), "' x\r\n" + before);
}

TEST(Workbench, ConfigurationWindowOpensTheChosenModule) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--no-plugins"}));
    HWND tree = workbench.WaitForFocus("SysTreeView32");
    ASSERT_NE(tree, nullptr) << "the configuration window has the focus at start";
    // The first module is chosen at start; down to the next one and back, then Enter.
    ASSERT_TRUE(workbench.PressKey(VK_DOWN));
    ASSERT_TRUE(workbench.PressKey(VK_UP));
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    HWND editor = workbench.WaitForFocus(hostEditorClass, true);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.TypeText(typed));
    workbench.PostCommand(ID_FILE_SAVE);
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), before), typedBytes + before);
}

TEST(Workbench, ClosingAnExternalFileWithChangesAsksAboutThatFile) {
    SampleCopy samples;
    const std::string before = samples.Read("External/Export.js");
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, "External/Export.js");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.TypeText(typed));
    workbench.PostCommand(ID_FILE_CLOSE);

    std::string text;
    HWND box = workbench.WaitForMessageBox(text);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(text.find("Export.js"), std::string::npos) << text;
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(workbench.CountWindows(hostEditorClass, true, -1), 0);
    EXPECT_EQ(samples.Read("External/Export.js"), before);
    std::string unexpected;
    EXPECT_EQ(workbench.Close(unexpected), 0) << unexpected;
}

// As in the Configurator, the changes stay in the configuration until it is saved.
TEST(Workbench, ClosedModuleWindowKeepsItsChangesForTheSave) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, "Global.txt");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.TypeText(typed));
    workbench.PostCommand(ID_FILE_CLOSE);
    ASSERT_EQ(workbench.CountWindows(hostEditorClass, true, -1), 0) << "the module window is still there";
    EXPECT_EQ(samples.Read("Global.txt"), before);
    workbench.PostCommand(ID_FILE_SAVE);
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), before), typedBytes + before);
}

TEST(Workbench, WindowSplitGivesASecondPane) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "ГлобальныйМодуль", "--no-plugins"}));
    ASSERT_NE(workbench.WaitForFocus(hostEditorClass, true), nullptr);
    EXPECT_EQ(workbench.CountWindows(hostEditorClass, true), 1);
    workbench.PostCommand(ID_WINDOW_SPLIT);
    EXPECT_EQ(workbench.CountWindows(hostEditorClass, true, 2), 2);
}

namespace {

BOOL CALLBACK FindSecondPane(HWND window, LPARAM param) {
    // A splitter's pane of row 1, column 0.
    if (GetDlgCtrlID(window) != AFX_IDW_PANE_FIRST + 16)
        return TRUE;
    *reinterpret_cast<HWND *>(param) = window;
    return FALSE;
}

}

// Opening a module whose window is open brings the window back with the focus in the
// pane last used, the one the window's commands go to.
TEST(Workbench, ReopenedModuleWindowFocusesThePaneLastUsed) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "ГлобальныйМодуль", "--no-plugins"}));
    ASSERT_NE(workbench.WaitForFocus(hostEditorClass, true), nullptr);
    workbench.PostCommand(ID_WINDOW_SPLIT);
    ASSERT_TRUE(workbench.WaitForInputIdle());    // the split is laid out
    HWND second = nullptr;
    EnumChildWindows(workbench.MainWindow(), FindSecondPane, reinterpret_cast<LPARAM>(&second));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(workbench.ClickAt(second, {20, 10}));
    ASSERT_TRUE(workbench.WaitForFocusOn(second));

    // To the configuration window and back through its tree: the global module is
    // the first module there.
    HWND tree = workbench.WaitForWindow(WC_TREEVIEWA);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(workbench.ClickAt(tree, {60, 4}));    // on the first group's name
    ASSERT_NE(workbench.WaitForFocus(WC_TREEVIEWA), nullptr);
    ASSERT_TRUE(workbench.PressKey(VK_HOME));
    ASSERT_TRUE(workbench.PressKey(VK_DOWN));
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    EXPECT_TRUE(workbench.WaitForFocusOn(second));
}

TEST(Workbench, PluginEditorTakesTheModuleWindowAndItsSplit) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "ГлобальныйМодуль"}));
    ASSERT_NE(workbench.WaitForFocus(componentClass), nullptr)
        << "with the plug-in loaded the module opens in the component";
    EXPECT_EQ(workbench.CountWindows(TOOLBARCLASSNAMEA, false), 1) << "the plug-in's toolbar is shown";
    workbench.PostCommand(ID_WINDOW_SPLIT);
    EXPECT_EQ(workbench.CountWindows(componentClass, false, 2), 2) << "the second pane is the plug-in's editor too";
}

// As the README's hand command does: started from another folder, with the
// configuration named relative to it. The plug-in needs the host's libraries beside
// workbench.exe, not in the current folder.
TEST(Workbench, PluginLoadsWhateverTheCurrentFolder) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    const std::string folder = samples.Folder().substr(0, samples.Folder().size() - 1);
    const size_t slash = folder.rfind('\\');
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({folder.substr(slash + 1), "--open", "Global.txt"}, folder.substr(0, slash + 1)));
    HWND editor = workbench.WaitForFocus(componentClass);
    std::string box;
    EXPECT_EQ(workbench.WaitForMessageBox(box, 0), nullptr) << box;
    SaveScreenshot("other_current_folder.png");
    ASSERT_NE(editor, nullptr) << "the module did not open in the plug-in's editor";
    ASSERT_TRUE(workbench.TypeText(typed));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), before), typedBytes + before);
}

TEST(Workbench, ScreenshotHasRealContent) {
    SampleCopy samples;
    const std::string shot = TempPath("wb_e2e_shot.png");
    DeleteFileA(shot.c_str());
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "ГлобальныйМодуль", "--screenshot", shot}));
    ASSERT_EQ(workbench.WaitForExit(60000), 0);
    workbench::Image image;
    ASSERT_TRUE(DecodeImageFile(shot, image));
    EXPECT_GE(image.width, 640);
    EXPECT_GE(image.height, 480);
    // Text, menus, frames and a tree: far more than a blank window's few colours.
    EXPECT_GE(CountColours(image), 8u);
    EXPECT_LT(LargestColourShare(image), 0.9);
    // The configuration window's and the module window's close buttons, as crosses:
    // without the caption-button font they are the letter "r".
    int closeButtons = 0;
    EXPECT_EQ(CloseButtonsWithoutCross(image, closeButtons), 0) << "caption buttons drawn as letters";
    EXPECT_EQ(closeButtons, 2);
    DeleteFileA(shot.c_str());
}

// The test's keyboard and mouse themselves: a click places the caret, keys edit,
// the clipboard pastes through Ctrl+V, and the saved file shows each of them.
TEST(Workbench, ClickKeysAndPasteReachTheHostEditor) {
    SampleCopy samples;
    const std::string before = samples.Read("External/Backup.vbs");
    WorkbenchProcess workbench;
    HWND editor = OpenInHostEditor(workbench, samples, "External/Backup.vbs");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_END}));
    ASSERT_TRUE(workbench.ClickAt(editor, {2, 2}));
    ASSERT_TRUE(SetClipboardText("' one\r\n' two\r\n"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'V'}));
    ASSERT_TRUE(workbench.TypeText("\tЯz!\b\r"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    // Enter keeps the line's indentation, as the host editor does.
    EXPECT_EQ(WaitForChange(samples.Path("External/Backup.vbs"), before), "' one\r\n' two\r\n\tЯz\r\n\t" + before);
}
