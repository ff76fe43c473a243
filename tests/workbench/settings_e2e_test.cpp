// The settings dialog as a user reaches it: the plug-in's menu through the keyboard,
// a new tab width typed into its field, a new keyword colour picked with the mouse,
// OK; the module opened afterwards, and the one opened at the next start, use them.
#include "support/e2e_names.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

namespace {

using namespace reach;

// Style of the built-in language's keywords in the component.
const int keywordStyle = SCE_1C_KEYWORD;

const int tabWidthField = IDC_TAB_WIDTH;
const int foreColourButton = IDC_STYLE_FORE;
const int fontButton = IDC_STYLE_FONT;
const int styleList = IDC_STYLE_LIST;
const int styleSample = IDC_STYLE_SAMPLE;
// The script box of the system's font dialog.
const int fontScriptBox = cmb5;
// The basic colours of the system's colour dialog.
const int basicColours = COLOR_BOX1;

// The settings command of the plug-in's menu: with no module open the menu bar is
// "Файл", "Правка", "Tintra", "Окна", and "Настройки..." ends the third of them.
HWND OpenSettings(WorkbenchProcess &workbench) {
    return workbench.WaitForInputIdle() ? OpenMenuDialog(workbench, 2, 1, "Настройки") : nullptr;
}

}  // namespace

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
    SaveScreenshot("settings-dialog.png", dialog);

    // The font dialog opens from its button (its picture is the second one).
    HWND font = ClickForDialog(workbench, dialog, fontButton);
    ASSERT_NE(font, nullptr);
    SaveScreenshot("settings-font-dialog.png", font);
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

    // A module opened now, in the configuration window by the keyboard.
    ASSERT_NE(workbench.WaitForFocus("SysTreeView32"), nullptr);
    ASSERT_TRUE(workbench.PressKey(VK_RETURN));
    HWND editor = workbench.WaitForFocus(componentClass);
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

// The settings dialog opens over the main window, and the font and colour dialogs of a
// style over the settings dialog, each centred on the window it belongs to; the sample
// of the global module's methods shows the name whole, and the font dialog is on the
// editor's script.
TEST(SettingsDialog, DialogsOpenCentredOverTheirOwners) {
    SampleCopy samples;
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder()}));
    ASSERT_NE(workbench.WaitForFocus("SysTreeView32"), nullptr);
    HWND dialog = OpenSettings(workbench);
    ASSERT_NE(dialog, nullptr) << "the plug-in's menu opens the settings dialog";
    std::string why;
    EXPECT_TRUE(CentredOver(dialog, workbench.MainWindow(), why)) << "the settings dialog: " << why;
    SaveScreenshot("settings-dialog-place.png");

    // The third style from the end of the list, the global module's methods, by the keyboard.
    HWND styles = GetDlgItem(dialog, styleList);
    ASSERT_TRUE(workbench.ClickAt(styles, ListItemCentre(styles, 0)));
    ASSERT_TRUE(workbench.PressKey(VK_END));
    ASSERT_TRUE(workbench.PressKey(VK_UP));
    ASSERT_TRUE(workbench.PressKey(VK_UP));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, styleSample)), "ПриНачалеРаботыСистемы");
    SaveScreenshot("settings-dialog-global-methods.png", dialog);

    for (int button : {fontButton, foreColourButton}) {
        HWND opened = ClickForDialog(workbench, dialog, button);
        ASSERT_NE(opened, nullptr) << button;
        EXPECT_TRUE(CentredOver(opened, dialog, why)) << "the dialog of button " << button << ": " << why;
        if (button == fontButton) {
            HWND script = GetDlgItem(opened, fontScriptBox);
            EXPECT_EQ(SendMessageA(script, CB_GETITEMDATA, SendMessageA(script, CB_GETCURSEL, 0, 0), 0),
                      RUSSIAN_CHARSET) << "the font dialog is on the Cyrillic script";
        }
        SaveScreenshot(std::string("settings-dialog-") + std::to_string(button) + "-place.png");
        ASSERT_TRUE(ClickToClose(workbench, opened, IDCANCEL, dialog));
    }
    ASSERT_TRUE(ClickToClose(workbench, dialog, IDCANCEL));
}
