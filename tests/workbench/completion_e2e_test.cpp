// What the editor offers while one types, in the real workbench through the keyboard:
// the completion list after a word's third letter and on Ctrl+Space, a word taken with
// Enter and with Tab (neither reaching the host as a line break or a tab), Ctrl+Z that
// takes the word back in one step, the parameter tip of a global method that follows
// the arguments and closes at ")", and the same in a second pane; what is typed is
// saved and comes back after a new start.
#include "e2e_steps.h"
#include "support/e2e_names.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <afxres.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using reach::Sci;

const char module[] = "Documents/Invoice.txt";

// The list's chosen word, read through the workbench's own memory.
std::string ChosenWord(WorkbenchProcess &workbench, HWND editor) {
    // The component writes the word to the address it is given, and that address has to be valid
    // in the workbench's process, not in the test's. So a buffer is allocated over there, filled
    // by the component and copied back.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                 workbench.Id());
    if (!process)
        return "(no process)";
    const size_t size = 256;
    // Zeroed, so a failed allocation or a word too long for the buffer gives an empty string. At
    // most size - 1 bytes are copied into it, so the last byte stays the terminator.
    char text[size] = "";
    void *remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (remote) {
        // With a null buffer the message only returns the length, without the closing zero. A word
        // of 255 bytes still fits with its zero in the 256; a longer one is not fetched at all,
        // since the component would write past the buffer.
        if (Sci(editor, SCI_AUTOCGETCURRENTTEXT, 0, 0) < static_cast<sptr_t>(size)) {
            Sci(editor, SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<LPARAM>(remote));
            ReadProcessMemory(process, remote, text, size - 1, nullptr);
        }
        // MEM_RELEASE frees the whole region and requires a size of 0.
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

// The indicator of the other occurrences of the word at the caret.
const int occurrenceIndicator = 21;

// The middle of the character at a position, once the component has painted.
POINT PointOf(HWND editor, size_t pos) {
    RedrawWindow(editor, nullptr, nullptr, RDW_UPDATENOW);
    // Three pixels right of the character's left edge and half a line down, in the pane's client
    // coordinates. The click falls on the character but nearest to its left edge, so the caret
    // lands before it, at pos itself.
    return POINT{static_cast<LONG>(Sci(editor, SCI_POINTXFROMPOSITION, 0, pos)) + 3,
                 static_cast<LONG>(Sci(editor, SCI_POINTYFROMPOSITION, 0, pos) + Sci(editor, SCI_TEXTHEIGHT, 0) / 2)};
}

// Lines count from 0. A line past the end gives "(none)", so a comparison fails with a readable
// value; a negative line is not checked for, and callers make sure of it first.
std::string LineText(HWND editor, int line) {
    const std::vector<std::string> lines = SplitLines(WindowTextOf(editor));
    return line < static_cast<int>(lines.size()) ? lines[line] : "(none)";
}

// A new line typed below the first line of the text starting so, the caret on it.
int NewLineBelow(WorkbenchProcess &workbench, HWND editor, const std::string &start) {
    // The line must be in sight to be clicked, so both tests unfold the module before they call
    // this.
    const std::vector<std::string> lines = SplitLines(WindowTextOf(editor));
    int line = 0;
    // rfind with position 0 can match only at the very start of the line, so the leading tab in
    // the searched text counts too.
    while (line < static_cast<int>(lines.size()) && lines[line].rfind(start, 0) != 0)
        line++;
    // The click puts the caret at the line's start, End moves it behind the text, and Enter breaks
    // there without splitting the line. The first step that fails ends the chain and gives -1.
    if (line == static_cast<int>(lines.size()) ||
        !workbench.ClickAt(editor, reach::LineStartPoint(editor, line)) ||
        !workbench.PressKey(VK_END) || !workbench.PressKey(VK_RETURN) || !workbench.WaitForInputIdle())
        return -1;
    return line + 1;
}

}  // namespace

// One long scenario: each step starts from the text and caret the previous one left, so the steps
// cannot be reordered or dropped singly. The steps share line, second, secondLine and saved by
// reference. An ASSERT inside a step leaves only that step's lambda.
TEST(Completion, WordsTakenTipsFollowedSavedAndShownInBothPanes) {
    SampleCopy samples;
    // Kept as the old content against which the save is recognised later.
    const std::string before = samples.Read(module);
    WorkbenchProcess workbench;
    HWND editor = reach::OpenInEditor(workbench, samples, module);
    ASSERT_NE(editor, nullptr);
    HWND second = nullptr;
    int line = -1;
    int secondLine = -1;
    std::string saved;
    // The line as it must stand after all the typing: the tab from the automatic indent, the
    // completed word, then the bracket and arguments. A bracket or quote added by the editor
    // itself would make the comparison fail.
    const std::string call = "\tСообщитьОбОшибке(\"Нет\", Товар);";

    RunSteps("completion", {
        {"procedures unfolded, a new line in one",
         [&] {
             ASSERT_TRUE(reach::ClickToolbarButton(workbench, idExpandAll));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             line = NewLineBelow(workbench, editor, "\tВыбратьСтроки();");
             ASSERT_GT(line, 0);
         },
         [&] { EXPECT_EQ(LineText(editor, line), "\t"); }},
        {"\"Сооб\" typed: the list opens with the keyword and the global method",
         [&] { ASSERT_TRUE(workbench.TypeText("Сооб")); },
         [&] {
             ASSERT_TRUE(reach::WaitFor(editor, SCI_AUTOCACTIVE, 0, 1)) << "the list opens after the third letter";
             // The shorter keyword is chosen first, so one Down is needed to reach the global
             // method, here and again after Ctrl+Space.
             EXPECT_EQ(ChosenWord(workbench, editor), "Сообщить");
         }},
        {"Down chooses the global method",
         [&] {
             ASSERT_TRUE(workbench.PressKey(VK_DOWN));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(ChosenWord(workbench, editor), "СообщитьОбОшибке");
             SaveScreenshot("completion-list.png");
         }},
        {"Enter takes it, and no line break",
         [&] {
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(Sci(editor, SCI_AUTOCACTIVE), 0);
             EXPECT_EQ(LineText(editor, line), "\tСообщитьОбОшибке");
             // This loop header followed the line the new one was typed below. Had Enter also
             // reached the text, the header would have moved one line further down.
             EXPECT_EQ(LineText(editor, line + 1), "\tПока ПолучитьСтроку() = 1 Цикл") << "no new line";
         }},
        {"Ctrl+Z takes the word back in one step",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'Z'}));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { EXPECT_EQ(LineText(editor, line), "\tСооб"); }},
        {"Ctrl+Space opens the list again, Tab takes the word, and no tab",
         [&] {
             // Completion works on the word before the caret, so End makes sure the caret is
             // behind "Сооб" after the undo.
             ASSERT_TRUE(workbench.PressKey(VK_END));
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, VK_SPACE}));
             ASSERT_TRUE(reach::WaitFor(editor, SCI_AUTOCACTIVE, 0, 1));
             ASSERT_TRUE(workbench.PressKey(VK_DOWN));
             ASSERT_TRUE(workbench.PressKey(VK_TAB));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] { EXPECT_EQ(LineText(editor, line), "\tСообщитьОбОшибке"); }},
        {"\"(\" shows the parameter tip",
         [&] { ASSERT_TRUE(workbench.TypeText("(")); },
         [&] {
             ASSERT_TRUE(reach::WaitFor(editor, SCI_CALLTIPACTIVE, 0, 1)) << "a tip after the bracket";
             SaveScreenshot("parameter-tip.png");
         }},
        {"the arguments typed: the tip follows; \")\" closes it",
         [&] {
             ASSERT_TRUE(workbench.TypeText("\"Нет\", "));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             // Checked within the action, because the tip has to be seen open after the comma and
             // before the next text closes it.
             EXPECT_EQ(Sci(editor, SCI_CALLTIPACTIVE), 1) << "the tip stays over the arguments";
             ASSERT_TRUE(workbench.TypeText("Товар);"));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(Sci(editor, SCI_CALLTIPACTIVE), 0);
             EXPECT_EQ(LineText(editor, line), call);
         }},
        {"a second pane: \"Окру\" and Enter take the global function there",
         [&] {
             // The standard MFC split command, posted directly rather than chosen from the menu.
             workbench.PostCommand(ID_WINDOW_SPLIT);
             ASSERT_EQ(workbench.CountWindows(componentClass, false, 2), 2);
             // Takes the window that is not the first pane; with the two windows just counted
             // there is only one. It stays null if no other is found.
             for (HWND component : ComponentWindows(workbench.MainWindow()))
                 second = component != editor ? component : second;
             ASSERT_NE(second, nullptr);
             ASSERT_TRUE(workbench.WaitForInputIdle());
             secondLine = NewLineBelow(workbench, second, "\tТаблицаНехватки.НоваяКолонка(\"Товар\");");
             // Typed keys go to whichever window has the focus, so the second pane must have it
             // before "Окру" is typed.
             ASSERT_EQ(workbench.WaitForFocus(componentClass), second);
             ASSERT_GT(secondLine, 0);
             ASSERT_TRUE(workbench.TypeText("Окру"));
             ASSERT_TRUE(reach::WaitFor(second, SCI_AUTOCACTIVE, 0, 1));
             EXPECT_EQ(ChosenWord(workbench, second), "ОкруглитьСумму");
             ASSERT_TRUE(workbench.PressKey(VK_RETURN));
             ASSERT_TRUE(workbench.TypeText("(1);"));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             EXPECT_EQ(LineText(second, secondLine), "\tОкруглитьСумму(1);");
             EXPECT_EQ(WindowTextOf(second), WindowTextOf(editor)) << "both panes show the text";
         }},
        {"a click on a name marks its other occurrences in code, a click elsewhere none",
         [&] {
             const std::string text = WindowTextOf(editor);
             const size_t name = text.find("Товар);");
             // Offsets in the window text serve directly as component positions. Adding 2 puts the
             // caret inside the word, between its second and third letters.
             ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, name + 2)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
         },
         [&] {
             const std::string text = WindowTextOf(editor);
             const size_t inCode = text.find("(Товар, ");
             const size_t inString = text.find("\"Товар\"");
             ASSERT_NE(inCode, std::string::npos);
             // The match begins with the bracket, so + 1 is the first letter of the name and + 2
             // the second. The quoted match is counted the same way from its quote.
             EXPECT_EQ(Sci(editor, SCI_INDICATORVALUEAT, occurrenceIndicator, inCode + 2), 1);
             EXPECT_EQ(Sci(editor, SCI_INDICATORVALUEAT, occurrenceIndicator, inString + 2), 0)
                 << "not in a string";
             SaveScreenshot("occurrences.png");
             // Clicks do not change the text, so the offsets found above still hold.
             ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, text.find("ТаблицаНехватки;") + 3)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             EXPECT_EQ(Sci(editor, SCI_INDICATORVALUEAT, occurrenceIndicator, inCode + 2), 0)
                 << "gone when the caret leaves";
             const size_t keyword = text.find("Тогда");
             ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, keyword + 2)));
             ASSERT_TRUE(workbench.WaitForInputIdle());
             // The search restarts one past the clicked keyword, which finds the next occurrence
             // rather than the same one.
             EXPECT_EQ(Sci(editor, SCI_INDICATORVALUEAT, occurrenceIndicator, text.find("Тогда", keyword + 1) + 2), 0)
                 << "a keyword's other occurrences are not marked";
         }},
        {"Ctrl+S saves exactly the lines shown",
         [&] {
             ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
             saved = WaitForChange(samples.Path(module), before);
         },
         [&] { EXPECT_EQ(saved, WindowTextOf(editor)); }},
        {"a new start shows what was saved",
         [&] {
             WorkbenchProcess again;
             HWND reopened = nullptr;
             // Without the wrapper, a fatal failure inside StartAgain would end only that
             // function, and the next line would go on with a null window.
             ASSERT_NO_FATAL_FAILURE(StartAgain(workbench, again, samples, module, reopened));
             EXPECT_EQ(WindowTextOf(reopened), saved);
         },
         [] {}},
    });
    // The earlier checks compare the file with the panes; this one makes sure that the completed
    // call is really among the saved lines.
    const std::vector<std::string> lines = SplitLines(saved);
    EXPECT_NE(std::find(lines.begin(), lines.end(), call), lines.end());
}

// The list that is due a moment after a letter opens only where that letter was typed:
// a click elsewhere in the meantime, even after a word the list would offer, leaves none.
TEST(Completion, ListDueAfterALetterStaysShutWhenTheCaretMovedMeanwhile) {
    SampleCopy samples;
    // Written before the workbench starts, so that it starts with these settings. The long delay
    // leaves time to click elsewhere before the list is due.
    samples.Write("Config/Vexilo.ini", "[Settings]\r\nAutoCompletion=1\r\nCompletionDelay=1500\r\n");
    WorkbenchProcess workbench;
    HWND editor = reach::OpenInEditor(workbench, samples, module);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(reach::ClickToolbarButton(workbench, idExpandAll));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    const int line = NewLineBelow(workbench, editor, "\tВыбратьСтроки();");
    ASSERT_GT(line, 0);
    const std::string name = "ОкруглитьСумму";
    // Taken before "Окру" is typed but used afterwards, so it holds only for a call above the new
    // line; below it, the four letters would shift the offset.
    const size_t call = WindowTextOf(editor).find(name + "(Итог");
    ASSERT_NE(call, std::string::npos);

    ASSERT_TRUE(workbench.TypeText("Окру"));
    // No wait for idle between the typing and the click: the caret has to move while the list is
    // still pending.
    ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, call + name.size())));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    ASSERT_EQ(Sci(editor, SCI_GETCURRENTPOS), static_cast<sptr_t>(call + name.size())) << "the caret after the name";
    // There is no event to wait for when nothing should happen, so the pause simply outlasts the
    // delay. It must stay longer than CompletionDelay: 2500 against 1500.
    Sleep(2500);
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(Sci(editor, SCI_AUTOCACTIVE), 0) << "no list after the name clicked";

    // Back at the typed word, a letter brings the list after the delay.
    const sptr_t end = Sci(editor, SCI_GETLINEENDPOSITION, line);
    // The end position lies behind the last letter, before the line break, so the new letter
    // continues the word.
    ASSERT_TRUE(workbench.ClickAt(editor, PointOf(editor, static_cast<size_t>(end))));
    ASSERT_TRUE(workbench.TypeText("г"));
    ASSERT_TRUE(reach::WaitFor(editor, SCI_AUTOCACTIVE, 0, 1)) << "the list after the delay";
    SaveScreenshot("completion-after-delay.png");
    // Escape shuts the list without taking a word, which leaves just the five typed letters after
    // the tab.
    ASSERT_TRUE(workbench.PressKey(VK_ESCAPE));
    ASSERT_TRUE(workbench.WaitForInputIdle());
    EXPECT_EQ(LineText(editor, line), "\tОкруг");
}
