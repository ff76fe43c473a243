// End-to-end runs of the plug-in's editor with the system's keyboard and mouse: the
// keys the host's editor types and those the component types, the fold margin, fold
// hints, keyword pairs and zoom, each checked where a user would see the result (the
// saved file, the settings file, the screen).
#include "support/e2e_names.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

HWND OpenInPluginEditor(WorkbenchProcess &workbench, SampleCopy &samples, const char *module) {
    if (!workbench.Start({samples.Folder(), "--open", module}))
        return nullptr;
    return workbench.WaitForFocus(componentClass);
}

sptr_t Sci(HWND editor, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(editor, msg, wParam, lParam);
}

// The middle of the character at a position, in the component's client area.
POINT PointOf(HWND editor, sptr_t pos) {
    const int height = static_cast<int>(Sci(editor, SCI_TEXTHEIGHT, 0));
    return POINT{static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos)) + 1,
                 static_cast<LONG>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos)) + height / 2};
}

// A point of the fold margin (margin 2) on a line.
POINT FoldMarginAt(HWND editor, int line) {
    const int x = static_cast<int>(Sci(editor, SCI_GETMARGINWIDTHN, 0) + Sci(editor, SCI_GETMARGINWIDTHN, 1) +
                                   Sci(editor, SCI_GETMARGINWIDTHN, 2) / 2);
    return POINT{x, PointOf(editor, Sci(editor, SCI_POSITIONFROMLINE, line)).y};
}

// The pointer moved by the system's input, with no button: what a hover is.
bool MoveMouseTo(HWND window, POINT client) {
    POINT screen = client;
    ClientToScreen(window, &screen);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return SendInput(1, &input, sizeof(INPUT)) == 1;
}

bool WaitFor(HWND editor, UINT msg, WPARAM wParam, sptr_t wanted, DWORD milliseconds = 5000) {
    const DWORD start = GetTickCount();
    while (Sci(editor, msg, wParam) != wanted) {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(50);
    }
    return true;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start + 2));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

// Every kind of key: letters of both alphabets, digits and the punctuation the host's
// editor types; brackets and semicolons the component types; Enter, Tab, Backspace,
// Delete and Insert. The saved file holds each exactly once.
TEST(PluginEditor, EveryKindOfKeyReachesTheSavedFileOnce) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    ASSERT_GE(before.size(), 2u);
    WorkbenchProcess workbench;
    HWND editor = OpenInPluginEditor(workbench, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));

    ASSERT_TRUE(workbench.TypeText("Ж = ?(aZ_9 > 0, \"x\" + _y, 1.5) - 2;\r"));
    ASSERT_TRUE(workbench.TypeText("\tЫ;\b"));
    ASSERT_TRUE(workbench.PressKey(VK_DELETE));
    ASSERT_TRUE(workbench.PressKey(VK_INSERT));
    ASSERT_TRUE(workbench.TypeText("Q"));
    ASSERT_TRUE(workbench.PressKey(VK_INSERT));
    ASSERT_TRUE(workbench.TypeText("!"));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));

    const std::string expected = "Ж = ?(aZ_9 > 0, \"x\" + _y, 1.5) - 2;\r\n\tЫQ!" + before.substr(2);
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), before), expected);
    std::string box;
    EXPECT_EQ(workbench.Close(box), 0) << box;
}

// The global module opens with its procedures folded. Resting the pointer on the hint
// field of one shows its text; a click in the fold margin unfolds it; a click in the
// bookmark margin sets a bookmark the host's keys go to; after
// "КонецЕсли" the keyword pair is highlighted; Shift and a click comment the procedure
// out through the host; Ctrl and the zoom key write the zoom into the settings file, and
// the next start opens at that zoom.
TEST(PluginEditor, FoldMarginHintsPairsAndZoom) {
    SampleCopy samples;
    const std::string before = samples.Read("Global.txt");
    WorkbenchProcess workbench;
    HWND editor = OpenInPluginEditor(workbench, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    const int header = 13;  // "Процедура Отладка(Текст) Экспорт"
    ASSERT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, header, 0)) << "the procedure folds on open";

    const sptr_t headerEnd = Sci(editor, SCI_GETLINEENDPOSITION, header);
    // The hint field starts a character's width after the line's text.
    POINT hint = PointOf(editor, headerEnd);
    hint.x += 12;
    ASSERT_TRUE(MoveMouseTo(editor, POINT{hint.x + 200, hint.y + 40}));
    ASSERT_TRUE(MoveMouseTo(editor, hint));
    ASSERT_TRUE(WaitFor(editor, SCI_CALLTIPACTIVE, 0, 1)) << "the fold hint shows as a call tip";
    SaveScreenshot("fold-hint.png");

    ASSERT_TRUE(workbench.ClickAt(editor, FoldMarginAt(editor, header)));
    EXPECT_TRUE(WaitFor(editor, SCI_GETFOLDEXPANDED, header, 1)) << "a click in the fold margin unfolds";
    EXPECT_EQ(Sci(editor, SCI_CALLTIPACTIVE), 0) << "the click took the hint away";

    // A click in the bookmark margin sets a host bookmark: the host's next-bookmark key
    // finds it.
    const int marked = 6;  // "Перем глОсновнаяВалюта Экспорт;"
    POINT bookmark = PointOf(editor, Sci(editor, SCI_POSITIONFROMLINE, marked));
    bookmark.x = static_cast<LONG>(Sci(editor, SCI_GETMARGINWIDTHN, 0) + Sci(editor, SCI_GETMARGINWIDTHN, 1) / 2);
    ASSERT_TRUE(workbench.ClickAt(editor, bookmark));
    EXPECT_TRUE(WaitFor(editor, SCI_MARKERGET, marked, 1));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(workbench.PressKey(VK_F2));
    EXPECT_TRUE(WaitFor(editor, SCI_GETCURRENTPOS, 0, Sci(editor, SCI_POSITIONFROMLINE, marked)));

    // Right after "КонецЕсли" of line 16.
    const sptr_t endIf = Sci(editor, SCI_POSITIONFROMLINE, 16) + 1 + 9;
    ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, endIf)));
    ASSERT_TRUE(WaitFor(editor, SCI_GETCURRENTPOS, 0, endIf));
    SaveScreenshot("paired-keywords.png");

    ASSERT_TRUE(workbench.ClickAt(editor, FoldMarginAt(editor, header), {VK_SHIFT}));
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
    std::vector<std::string> lines = Lines(before);
    for (int line = header; line <= header + 4; line++)
        lines[line] = "//" + lines[line];
    std::string commented;
    for (const std::string &line : lines)
        commented += line;
    EXPECT_EQ(WaitForChange(samples.Path("Global.txt"), before), commented);

    const std::string ini = samples.Path("Config\\Vexilo.ini");
    const std::string settingsBefore = ReadBytes(ini);
    ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_ADD}));
    const std::string settings = WaitForChange(ini, settingsBefore);
    EXPECT_NE(settings.find("Zoom=1"), std::string::npos) << settings;
    std::string box;
    EXPECT_EQ(workbench.Close(box), 0) << box;

    // The next start opens its editors at that zoom, the commented block in them.
    WorkbenchProcess again;
    editor = OpenInPluginEditor(again, samples, "ГлобальныйМодуль");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(WaitFor(editor, SCI_GETZOOM, 0, 1));
    EXPECT_EQ(Sci(editor, SCI_GETCHARAT, Sci(editor, SCI_POSITIONFROMLINE, header)), '/');
    EXPECT_EQ(again.Close(box), 0) << box;
}
