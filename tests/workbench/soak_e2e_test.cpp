// A working day in the real workbench, shortened: seeded random edits through the
// system's keyboard and mouse on a large module shown in two panes: typing that goes
// through the host's editor and typing the component takes, pastes, deletions, the
// host's comment, undo and bookmark commands, fold and bookmark margin clicks, colour
// blocks, rectangles, read-only mode switched on and off with edits it refuses, jumps
// through the procedure list, the module window closed and opened again, its second
// pane closed and opened again, splits and saves. Both panes hold the host's text
// throughout (the saved file is the host's text), and the workbench's private memory
// does not keep growing.
// Blocks are commented and uncommented with Shift and Ctrl+Shift and a click on their
// fold boxes too (path "comment"), and the panes show the same bookmarks. Copy on
// selection is on, and only the steps that select (or paste the run's own text)
// change the clipboard. Recovery copies are on (every 5 s): after a pause past the
// interval the copy holds the text shown, or there is none and the text is the saved one
// (path "recovery"); no step brings up a message box.
//
// VEXILO_SOAK_EDITS sets the number of edits (scripts/soak runs the long one),
// VEXILO_SEED repeats a run; the seed is printed. VEXILO_SOAK_PATHS keeps a run to
// some paths by name ("type,paste,reopen": the steps' names in stepPaths below, and
// colour, reopen, readonly, split, recovery, revert, jump, save): a run of one path at a
// time shows which one a divergence or a growth of memory comes with.
#include "support/clipboard_text.h"
#include "support/e2e_names.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <afxres.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// "Только чтение", counted from the end of "Tintra", the fourth menu of the bar; and
// "Разделить", first in "Окна", the fifth, over six items (two of them the windows).
const int pluginMenu = 3, readOnlyFromEnd = 13;
const int windowsMenu = 4, splitFromEnd = 7;

// A global module of about 20,000 lines: procedures with conditions, loops and
// comments, and now and then a colour block, as large real ones are.
std::string LargeModule() {
    std::string text = "Перем глСчетчик Экспорт;\r\n";
    for (int n = 0; text.size() < 20000 * 22; n++) {
        const std::string name = "Процедура" + std::to_string(n);
        if (n % 40 == 0)
            text += "//color8454143\r\n";
        text += "// " + name + ": что она делает\r\n// и зачем\r\n";
        text += "Процедура " + name + "(А, Б) Экспорт\r\n\tПерем В;\r\n\tЕсли А > Б Тогда\r\n";
        text += "\t\tПока В < 10 Цикл\r\n\t\t\tВ = В + 1;\r\n\t\tКонецЦикла;\r\n";
        text += "\tИначеЕсли А = 0 Тогда\r\n\t\tСообщить(\"Строка \" + А);\r\n\tКонецЕсли;\r\nКонецПроцедуры\r\n";
        if (n % 40 == 0)
            text += "//color\r\n";
    }
    return text;
}

size_t PrivateBytes(DWORD process) {
    // Taken from kernel32 by name, so that the test needs no further library.
    typedef BOOL(WINAPI * MemoryInfoFn)(HANDLE, PROCESS_MEMORY_COUNTERS *, DWORD);
    const MemoryInfoFn memoryInfo = reinterpret_cast<MemoryInfoFn>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "K32GetProcessMemoryInfo")));
    HANDLE handle = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process);
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    const BOOL ok = handle && memoryInfo &&
                    memoryInfo(handle, reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters), sizeof(counters));
    if (handle)
        CloseHandle(handle);
    if (!ok)
        return 0;
    // Wine leaves PrivateUsage empty for other processes; the commit charge is the same figure.
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

// The lines whose bookmark marker a pane shows.
std::vector<int> MarginBookmarks(HWND pane) {
    const UINT SCI_MARKERNEXT_ = 2047;
    std::vector<int> lines;
    for (LRESULT line = SendMessageA(pane, SCI_MARKERNEXT_, 0, 1); line >= 0;
         line = SendMessageA(pane, SCI_MARKERNEXT_, static_cast<WPARAM>(line) + 1, 1))
        lines.push_back(static_cast<int>(line));
    return lines;
}

// The copy of the module's unsaved text after a pause past the copies' interval (the
// default 5 s): it holds the text shown, or there is none when that is the saved text.
// The copy is written on a timer's message, which a thread takes only when nothing else
// waits; on a loaded machine the copy may come later than the pause, so it is waited
// for a while longer, with no input meanwhile.
const DWORD recoveryPauseMs = 5000 + 2500;
const DWORD recoveryLateMs = 30000;

bool CopyIsCurrent(const SampleCopy &samples, const std::string &shown, const std::string &saved, std::string &why) {
    std::vector<std::string> copies;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((samples.Folder() + "Config\\VexiloRecovery\\*.rcv").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do
            copies.push_back(samples.Read(std::string("Config/VexiloRecovery/") + data.cFileName));
        while (FindNextFileA(find, &data));
        FindClose(find);
    }
    if (copies.size() > 1) {
        why = std::to_string(copies.size()) + " copies of one module";
        return false;
    }
    if (copies.empty()) {
        why = "no copy of the unsaved text";
        return shown == saved;
    }
    const size_t text = copies[0].find("\r\n\r\n");
    why = "the copy is behind the text shown";
    return text != std::string::npos && copies[0].compare(text + 4, std::string::npos, shown) == 0;
}

// The paths a run is kept to, null for all of them.
const char *ChosenPaths() {
    static const char *paths = std::getenv("VEXILO_SOAK_PATHS");
    return paths;
}

bool PathChosen(const char *name) {
    const char *paths = ChosenPaths();
    if (!paths)
        return true;
    return (std::string(",") + paths + ",").find(std::string(",") + name + ",") != std::string::npos;
}

// The path of each kind of step that Soak::Step picks from.
const char *const stepPaths[] = {"click", "click", "click", "type", "type", "type", "keys",
                                 "delete", "move", "paste", "comment", "undo", "bookmark", "fold",
                                 "bookmark", "delete", "delete", "type", "type", "type", "rect",
                                 "complete"};
const int stepKinds = sizeof(stepPaths) / sizeof(stepPaths[0]);

class Soak {
public:
    Soak(WorkbenchProcess &workbench_, std::uint32_t seed) : workbench(workbench_), random(seed) {}

    int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    // A click at a point of a pane. The automatic completion opens its list a moment
    // after a typed letter, so a step may find the list over the point it clicks (or
    // see it come while the press waits for its point): the user closes it with Escape
    // first, as one would. A list that is not in the way is left open, for the click
    // elsewhere to close.
    bool Click(HWND pane, POINT client, const std::vector<WORD> &modifiers = {}) {
        POINT screen = client;
        ClientToScreen(pane, &screen);
        for (int tries = 0;; tries++) {
            if (CompletionListAt(screen)) {
                if (!workbench.PressKey(VK_ESCAPE))
                    return false;
                for (DWORD start = GetTickCount(); CompletionListAt(screen) && GetTickCount() - start < 5000;)
                    Sleep(20);
            }
            if (workbench.ClickAt(pane, client, modifiers))
                return true;
            if (tries == 1 || !CompletionListAt(screen))
                return false;
        }
    }

    // Whether the workbench's completion list (Scintilla's list window) is shown at the point.
    bool CompletionListAt(POINT screen) const {
        HWND top = GetAncestor(WindowFromPoint(screen), GA_ROOT);
        DWORD process = 0;
        GetWindowThreadProcessId(top, &process);
        char name[16] = "";
        GetClassNameA(top, name, sizeof name);
        return top && process == workbench.Id() && IsWindowVisible(top) && std::string(name) == "ListBoxX";
    }

    // One random edit or move through one of the paths; false when the input failed.
    // Sets mayCopy when the step selects (a click may make a double one) or pastes.
    bool Step(const std::vector<HWND> &panes, std::string &what) {
        HWND pane = panes[static_cast<size_t>(Pick(static_cast<int>(panes.size())))];
        RECT client;
        GetClientRect(pane, &client);
        const int textLeft = static_cast<int>(SendMessageA(pane, SCI_GETMARGINWIDTHN_, 0, 0) +
                                              SendMessageA(pane, SCI_GETMARGINWIDTHN_, 1, 0) +
                                              SendMessageA(pane, SCI_GETMARGINWIDTHN_, 2, 0));
        const int y = 4 + Pick(std::max<int>(client.bottom - 24, 8));
        int kind = Pick(stepKinds);
        for (int tries = 0; !PathChosen(stepPaths[kind]); tries++) {
            if (tries == 1000) {
                what = "nothing";
                return true;
            }
            kind = Pick(stepKinds);
        }
        switch (kind) {
        case 0:
        case 1:
        case 2:
            what = "click in the text";
            mayCopy = true;
            return Click(pane, {textLeft + 4 + Pick(std::max<int>(client.right - textLeft - 30, 8)), y});
        case 3:
        case 4:
        case 5: {
            const char *typed[] = {"А", "Если", "x1", " ", "\r", "Перем В", "_", "\"", "(", "Б = В + 1",
                                   "\t", "\b", "Цикл", ".", ","};
            what = std::string("type ") + typed[Pick(15)];
            return workbench.TypeText(what.substr(5));
        }
        case 6: {
            const char *typed[] = {";", ")", "[", "]", "*", "/", "<", ">", "'", "!"};
            what = std::string("type ") + typed[Pick(10)];
            return workbench.TypeText(what.substr(5));
        }
        case 7:
            what = "delete";
            return workbench.PressKey(Pick(2) ? VK_DELETE : VK_BACK);
        case 8: {
            // F8 and Shift+F8 go to the next and previous block fault.
            const WORD keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_NEXT, VK_PRIOR, VK_F8};
            const WORD key = keys[Pick(9)];
            what = "move " + std::to_string(key);
            if (Pick(3) == 0) {
                mayCopy = true;
                return workbench.PressChord({VK_SHIFT, key});
            }
            return workbench.PressKey(key);
        }
        case 9: {
            const char *pasted[] = {"// вставка\r\n", "А = 1;\r\nБ = 2;\r\n", "Если Тогда\r\nКонецЕсли;",
                                    "x", "\r\n\r\n\r\n", "Процедура Новая()\r\nКонецПроцедуры\r\n"};
            what = "paste";
            mayCopy = true;
            return SetClipboardText(pasted[Pick(6)]) && workbench.PressChord({VK_CONTROL, 'V'});
        }
        case 10:
            // The procedures have their descriptions right above them.
            if (Pick(2)) {
                what = Pick(2) ? "comment a block" : "uncomment a block";
                return Click(pane, {textLeft - 8, y},
                             what[0] == 'c' ? std::vector<WORD>{VK_SHIFT} : std::vector<WORD>{VK_CONTROL, VK_SHIFT});
            }
            what = "select lines and comment or uncomment";
            mayCopy = true;
            return workbench.PressChord({VK_SHIFT, VK_DOWN}) && workbench.PressChord({VK_SHIFT, VK_DOWN}) &&
                   (Pick(2) ? workbench.PressChord({VK_CONTROL, VK_OEM_2})
                            : workbench.PressChord({VK_CONTROL, VK_SHIFT, VK_OEM_2}));
        case 11:
            what = "undo";
            return workbench.PressChord({VK_CONTROL, 'Z'});
        case 12:
            what = "bookmark";
            return Pick(2) ? workbench.PressChord({VK_CONTROL, VK_F2}) : workbench.PressKey(VK_F2);
        case 13:
            what = "fold margin click";
            return Pick(3) ? Click(pane, {textLeft - 8, y}) : Click(pane, {textLeft - 8, y}, {VK_CONTROL});
        case 14:
            what = "bookmark margin click";
            return Click(pane, {textLeft - 16 - 7, y});
        case 15:
            what = "select a word and delete it";
            mayCopy = true;
            return workbench.PressChord({VK_CONTROL, VK_SHIFT, VK_RIGHT}) && workbench.PressKey(VK_DELETE);
        case 16:
            what = "Ctrl+Backspace";
            return workbench.PressChord({VK_CONTROL, VK_BACK});
        case 17:
            what = "overtype";
            return workbench.PressKey(VK_INSERT) && workbench.TypeText("Ж") && workbench.PressKey(VK_INSERT);
        case 20:
            return Rectangle(pane, textLeft, client, y, what);
        case 21: {
            // The completion list at the caret: a word taken with Enter or Tab, now and
            // then after Down, or the list closed with Escape.
            const WORD keys[] = {VK_RETURN, VK_TAB, VK_ESCAPE};
            const WORD key = keys[Pick(3)];
            what = "complete " + std::to_string(key);
            return workbench.PressChord({VK_CONTROL, VK_SPACE}) && (Pick(2) || workbench.PressKey(VK_DOWN)) &&
                   workbench.PressKey(key);
        }
        default:
            what = "type a line";
            return workbench.TypeText("\rА = А + 1;");
        }
    }

    // Read-only mode switched on from the plug-in's menu, edits into either pane that
    // both must refuse (now and then with the second pane closed and opened again
    // meanwhile), and switched off again; false when the input failed. `parted` tells
    // whether a pane took an edit or did not show the mode.
    bool ReadOnly(std::string &what, bool &parted) {
        parted = false;
        // It clicks (a click may make a double one) and pastes.
        mayCopy = true;
        const std::string before = WindowTextOf(ComponentWindows(workbench.MainWindow())[0]);
        if (!reach::RunMenuItem(workbench, pluginMenu, readOnlyFromEnd))
            return false;
        for (int edits = 1 + Pick(3); edits > 0; edits--) {
            const std::vector<HWND> panes = ComponentWindows(workbench.MainWindow());
            HWND pane = panes[static_cast<size_t>(Pick(static_cast<int>(panes.size())))];
            const char *typed[] = {";", ")", "x", "\r"};
            const int kind = Pick(5);
            if (!Click(pane, SomewhereInTheText(pane)))
                return false;
            const bool ok = kind < 4 ? workbench.TypeText(typed[kind])
                                     : SetClipboardText("// вставка\r\n") &&
                                           workbench.PressChord({VK_CONTROL, 'V'});
            if (!ok || !workbench.WaitForInputIdle())
                return false;
        }
        if (Pick(3) == 0) {
            what += ", the second pane closed and opened again";
            if (!SplitAgain())
                return false;
        }
        for (HWND pane : ComponentWindows(workbench.MainWindow()))
            parted = parted || WindowTextOf(pane) != before || !reach::WaitFor(pane, SCI_GETREADONLY, 0, 1);
        if (!reach::RunMenuItem(workbench, pluginMenu, readOnlyFromEnd))
            return false;
        for (HWND pane : ComponentWindows(workbench.MainWindow()))
            parted = parted || !reach::WaitFor(pane, SCI_GETREADONLY, 0, 0);
        return true;
    }

    // A point of a pane's text area, right of its margins.
    POINT SomewhereInTheText(HWND pane) {
        RECT client;
        GetClientRect(pane, &client);
        int textLeft = 0;
        for (int margin = 0; margin < 3; margin++)
            textLeft += static_cast<int>(SendMessageA(pane, SCI_GETMARGINWIDTHN, margin, 0));
        return {textLeft + 4 + Pick(std::max<int>(client.right - textLeft - 30, 8)),
                4 + Pick(std::max<int>(client.bottom - 24, 8))};
    }

    // The second pane closed and a new one opened beside the first, from "Окна".
    bool SplitAgain() {
        return reach::RunMenuItem(workbench, windowsMenu, splitFromEnd) &&
               workbench.CountWindows(componentClass, false, 1) == 1 &&
               reach::RunMenuItem(workbench, windowsMenu, splitFromEnd) &&
               workbench.CountWindows(componentClass, false, 2) == 2 && workbench.WaitForInputIdle();
    }

    // A rectangle made with Alt+Shift and the arrows or by dragging with Alt, and an edit
    // over it: typing, deleting, cutting, pasting, or none (the next step's).
    bool Rectangle(HWND pane, int textLeft, const RECT &client, int y, std::string &what) {
        // The user's selection (copied on selection) or a copy of the user's.
        mayCopy = true;
        bool ok = true;
        if (Pick(2)) {
            const WORD arrows[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
            what = "rectangle by keys";
            for (int keys = 1 + Pick(4); keys > 0 && ok; keys--)
                ok = workbench.PressChord({VK_MENU, VK_SHIFT, arrows[Pick(4)]});
        } else {
            const int width = std::max<int>(client.right - textLeft - 30, 8);
            const POINT from = {textLeft + 4 + Pick(width), y};
            const POINT to = {textLeft + 4 + Pick(width),
                              std::max<int>(4, std::min<int>(client.bottom - 20, y - 60 + Pick(120)))};
            what = "rectangle by a drag";
            ok = workbench.DragBetween(pane, from, to, {VK_MENU});
        }
        switch (Pick(6)) {
        case 0:
            what += ", typed over";
            return ok && workbench.TypeText(Pick(2) ? "Ж" : "//");
        case 1:
            what += ", deleted";
            return ok && workbench.PressKey(Pick(2) ? VK_DELETE : VK_BACK);
        case 2:
            what += ", cut";
            return ok && workbench.PressChord({VK_CONTROL, 'X'});
        case 3:
            what += ", pasted over";
            return ok && workbench.PressChord({VK_CONTROL, 'V'});
        case 4:
            what += ", copied";
            return ok && workbench.PressChord({VK_CONTROL, 'C'});
        default:
            return ok;
        }
    }

    // The colour dialog of the colour-block command, taken with Enter.
    bool ColourBlock() {
        if (!workbench.PressChord({VK_SHIFT, VK_DOWN}))
            return false;
        workbench.PostCommand(idColourBlock);
        std::string text;
        if (!workbench.WaitForMessageBox(text, 10000))
            return false;
        return workbench.PressKey(VK_RETURN) && workbench.WaitForInputIdle();
    }

    // A jump through the procedure list: digits of a procedure's name as its filter,
    // Enter to the first that matches, Escape when none does.
    bool JumpToProcedure() {
        if (!workbench.PressChord({VK_CONTROL, VK_F12}) || !workbench.WaitForFocus("Edit", false, 10000) ||
            !workbench.TypeText(std::to_string(Pick(100)) + "\r"))
            return false;
        return workbench.WaitForFocus(componentClass, false, 2000) || workbench.PressKey(VK_ESCAPE);
    }

    static constexpr UINT SCI_GETMARGINWIDTHN_ = 2243;
    bool mayCopy = false;

private:
    WorkbenchProcess &workbench;
    std::mt19937 random;
};

int EditsToMake() {
    const char *text = std::getenv("VEXILO_SOAK_EDITS");
    const int edits = text ? std::atoi(text) : 0;
    return edits > 0 ? edits : 800;
}

}  // namespace

TEST(Soak, RandomEditsThroughEveryPathKeepHostAndPanesEqual) {
    const int edits = EditsToMake();
    std::uint32_t seed = std::random_device{}();
    if (const char *text = std::getenv("VEXILO_SEED"))
        seed = static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    std::printf("soak: seed %u, %d edits (VEXILO_SEED, VEXILO_SOAK_EDITS), paths %s (VEXILO_SOAK_PATHS)\n",
                static_cast<unsigned>(seed), edits, ChosenPaths() ? ChosenPaths() : "all");

    SampleCopy samples;
    samples.Write("Global.txt", LargeModule());
    samples.Write("Config/Vexilo.ini", "[Settings]\r\nCopyOnSelection=1\r\n");
    WorkbenchProcess workbench;
    ASSERT_TRUE(workbench.Start({samples.Folder(), "--open", "Global.txt"}));
    ASSERT_NE(workbench.WaitForFocus(componentClass), nullptr);
    auto split = [&] {
        workbench.PostCommand(ID_WINDOW_SPLIT);
        return workbench.CountWindows(componentClass, false, 2) == 2 && workbench.WaitForInputIdle();
    };
    ASSERT_TRUE(split());

    Soak soak(workbench, seed);
    int divergences = 0;
    int checks = 0;
    int colourBlocks = 0;
    int reopenings = 0;
    int strayCopies = 0;
    int readOnlySwitches = 0;
    int splits = 0;
    int jumps = 0;
    int recoveryPauses = 0;
    size_t memoryAfterWarmUp = 0;
    // Memory is compared with what the workbench holds once its caches have filled:
    // after 10,000 edits of a long run, after a quarter of a short one.
    const int warmUp = edits >= 40000 ? 10000 : edits / 4;
    std::string lastSaved = samples.Read("Global.txt");
    std::string what;
    std::string previous = "the start";
    for (int edit = 1; edit <= edits; edit++) {
        std::vector<HWND> panes = ComponentWindows(workbench.MainWindow());
        ASSERT_EQ(panes.size(), 2u) << "edit " << edit << ", seed " << seed;
        const int path = soak.Pick(400);
        const DWORD clipboard = GetClipboardSequenceNumber();
        // A rectangle's copy leaves its column mark to be rendered by the pane that copied
        // it; when that pane closes, the clipboard's number moves on with the same text.
        const std::string clipboardText = ClipboardText();
        bool ok = true;
        soak.mayCopy = false;
        if (path == 0 && PathChosen("colour")) {
            what = "colour block";
            ok = soak.ColourBlock();
            soak.mayCopy = true;
            colourBlocks++;
        } else if (path == 1 && PathChosen("reopen")) {
            // The module window closed with its changes kept, then opened again from the
            // configuration window (the global module is the one chosen there) and split.
            what = "close and reopen";
            workbench.PostCommand(ID_FILE_CLOSE);
            ok = workbench.CountWindows(componentClass, false, -1) == 0 && workbench.WaitForInputIdle() &&
                 workbench.PressKey(VK_RETURN) && workbench.CountWindows(componentClass, false, 1) == 1 &&
                 split();
            reopenings++;
        } else if (path < 6 && PathChosen("readonly")) {
            what = "read-only on, edits refused, off";
            bool parted = false;
            ok = soak.ReadOnly(what, parted);
            checks++;
            if (parted)
                divergences++;
            readOnlySwitches++;
            ASSERT_EQ(divergences, 0) << "edit " << edit << " (" << what
                                      << "): a pane took an edit or did not show the mode, seed " << seed;
        } else if (path < 10 && PathChosen("split")) {
            what = "the second pane closed and opened again";
            ok = soak.SplitAgain();
            splits++;
        } else if (path < 12 && PathChosen("recovery")) {
            what = "a pause past the recovery copies' interval";
            Sleep(recoveryPauseMs);
            std::string why;
            checks++;
            const std::string shown = WindowTextOf(panes[0]);
            bool current = CopyIsCurrent(samples, shown, lastSaved, why);
            for (DWORD start = GetTickCount(); !current && GetTickCount() - start < recoveryLateMs; Sleep(250))
                current = CopyIsCurrent(samples, shown, lastSaved, why);
            if (!current) {
                divergences++;
                ADD_FAILURE() << "edit " << edit << ": " << why << ", seed " << seed;
            }
            recoveryPauses++;
        } else if (path == 395 && PathChosen("revert")) {
            if (soak.Pick(2)) {
                what = "the block at the caret back as saved (Ctrl+Alt+Z)";
                ok = workbench.PressChord({VK_CONTROL, VK_MENU, 'Z'}) && workbench.WaitForInputIdle();
            } else {
                what = "the block at the caret back as saved (Alt and a click on its marker)";
                ok = soak.Click(panes[0], reach::MarginPoint(panes[0], 1, reach::CaretLine(panes[0])), {VK_MENU}) &&
                     workbench.WaitForInputIdle();
            }
        } else if (path >= 396 && PathChosen("jump")) {
            what = "jump through the procedure list";
            ok = soak.JumpToProcedure();
            jumps++;
        } else {
            ok = soak.Step(panes, what);
        }
        ASSERT_TRUE(ok) << "edit " << edit << " (" << what << ", after " << previous
                        << "): the input did not get through, seed " << seed;
        if (!soak.mayCopy && GetClipboardSequenceNumber() != clipboard && ClipboardText() != clipboardText) {
            strayCopies++;
            // The step before is named too: a press taken as a double click with its
            // click selects a word at that click's place.
            ADD_FAILURE() << "edit " << edit << " (" << what << ", after " << previous << ") put \""
                          << ClipboardText() << "\" on the clipboard, seed " << seed;
        }
        std::string boxText;
        ASSERT_EQ(workbench.WaitForMessageBox(boxText, 0), nullptr)
            << "edit " << edit << " (" << what << ") brought up: " << boxText << ", seed " << seed;

        const bool save = PathChosen("save") && (edit % 250 == 0 || edit == edits);
        if (edit % 25 == 0 || save) {
            panes = ComponentWindows(workbench.MainWindow());
            ASSERT_EQ(panes.size(), 2u);
            const std::string first = WindowTextOf(panes[0]);
            checks++;
            if (WindowTextOf(panes[1]) != first || MarginBookmarks(panes[1]) != MarginBookmarks(panes[0]))
                divergences++;
            if (save) {
                // Something to save for sure, then the file is the host's text.
                ASSERT_TRUE(workbench.TypeText("x"));
                const std::string shown = WindowTextOf(panes[0]);
                ASSERT_TRUE(workbench.PressChord({VK_CONTROL, 'S'}));
                lastSaved = WaitForChange(samples.Path("Global.txt"), lastSaved);
                checks++;
                if (lastSaved != shown || WindowTextOf(panes[1]) != shown)
                    divergences++;
            }
            ASSERT_EQ(divergences, 0) << "panes or host parted at edit " << edit << " (last: " << what
                                      << "), seed " << seed;
        }
        previous = what;
        if (edit == warmUp)
            memoryAfterWarmUp = PrivateBytes(workbench.Id());
        if (edits >= 10 && edit % (edits / 10) == 0) {
            std::printf("soak: %d edits, private memory %zu KB\n", edit, PrivateBytes(workbench.Id()) / 1024);
            std::fflush(stdout);
        }
    }
    const size_t memoryAtEnd = PrivateBytes(workbench.Id());
    SaveScreenshot("soak.png");
    std::printf("soak: %d colour blocks, %d closings and reopenings of the module window, %d read-only "
                "rounds, %d second panes opened again, %d copies of a selection the user did not make\n",
                colourBlocks, reopenings, readOnlySwitches, splits, strayCopies);
    std::printf("soak: %d jumps through the procedure list, %d pauses past the recovery interval\n", jumps,
                recoveryPauses);
    std::printf("soak: %d edits, %d checks, %d divergences; private memory %zu KB after %d edits, %zu KB at the "
                "end (%+.1f %%)\n",
                edits, checks, divergences, memoryAfterWarmUp / 1024, warmUp, memoryAtEnd / 1024,
                memoryAfterWarmUp ? 100.0 * (static_cast<double>(memoryAtEnd) - memoryAfterWarmUp) / memoryAfterWarmUp
                                  : 0.0);
    EXPECT_EQ(divergences, 0);
    if (memoryAfterWarmUp) {
        EXPECT_LE(memoryAtEnd, memoryAfterWarmUp + memoryAfterWarmUp / 10) << "seed " << seed;
    }
}
