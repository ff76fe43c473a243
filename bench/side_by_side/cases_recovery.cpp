// Recovery copies while typing into the largest module: a minute of keys at a typist's
// pace (one key every 100 ms, a letter and then the Backspace that takes it back), each
// pressed and painted as in the typing case, with the message loop running between the
// keys, where the copies' timer comes. What counts is the user-interface thread's time:
// the keys' and what the loop dispatches; the writes themselves run on their own thread.
// Against the same minute with the copies switched off.
#include "cases.h"

#include <cstdio>
#include <string>

#include "host_opening.h"

#include "settings/settings.h"
#include "view/recovery.h"

namespace bench {

namespace {

constexpr UINT letter = 0xE6;  // "ж", on the key of ";"
constexpr double keyEveryMs = 100;

void Press(HWND target, UINT vk, UINT ch) {
    SendMessageA(target, WM_KEYDOWN, vk, 1);
    SendMessageA(target, WM_CHAR, ch, 1);
    SendMessageA(target, WM_KEYUP, vk, 0xC0000001);
}

struct Minute {
    double busyMs = 0;      // keys, paints and what the loop dispatched
    double longestMs = 0;   // the longest single dispatch between the keys
    int keys = 0;
};

// The loop's work until the time comes, each dispatch timed.
void PumpUntil(double until, Minute &minute) {
    while (NowMs() < until) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
            continue;
        }
        const double start = NowMs();
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        const double ms = NowMs() - start;
        minute.busyMs += ms;
        if (ms > minute.longestMs)
            minute.longestMs = ms;
    }
}

Minute TypeForAMinute(HWND editor, HWND frame, double seconds) {
    Minute minute;
    const double end = NowMs() + seconds * 1000;
    for (double next = NowMs(); next < end; next += keyEveryMs) {
        PumpUntil(next, minute);
        const double start = NowMs();
        if (minute.keys % 2 == 0)
            Press(editor, VK_OEM_1, letter);
        else
            Press(editor, VK_BACK, 8);
        RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        minute.busyMs += NowMs() - start;
        minute.keys++;
    }
    return minute;
}

std::string TempConfig() {
    char path[MAX_PATH] = "";
    GetTempPathA(sizeof(path), path);
    std::string folder = std::string(path) + "vexilo-bench-recovery\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

Row RowOf(const char *variant, int lines, double value, const char *unit) {
    Row row;
    row.group = "recovery";
    row.variant = variant;
    row.lines = lines;
    row.stats.min = row.stats.median = row.stats.max = value;
    row.unit = unit;
    return row;
}

}  // namespace

void RunRecovery(Context &context) {
    const int lines = 200000;
    if (!context.builtinText.count(lines))
        return;
    const CString settingsPath = g_strSettingsPath;
    const UINT interval = g_pSettings->RecoveryInterval;
    g_strSettingsPath = (TempConfig() + "Vexilo.ini").c_str();

    const std::string &text = context.builtinText[lines];
    HostOpening host(text, "C:\\bench\\Recovery.txt");
    host.Open();
    host.Show();
    CVexiloView *view = host.View();
    if (!view) {
        std::fprintf(stderr, "recovery: the editor view did not open\n");
        return;
    }
    const HWND frame = view->GetParentFrame()->GetSafeHwnd();
    const HWND editor = view->GetEditorWnd()->GetSafeHwnd();
    SetFocus(editor);
    view->SendSciMessage(SCI_GOTOPOS, view->SendSciMessage(SCI_GETLINEENDPOSITION, lines / 2));
    g_recovery.MakeOffers();

    // The copy alone, as the timer takes it on the user-interface thread.
    Press(editor, VK_OEM_1, letter);
    std::vector<double> takes;
    for (int i = 0; i < context.repeats; i++) {
        g_recovery.OnTextChanged(host.Document());
        const double start = NowMs();
        g_recovery.TakeCopies();
        takes.push_back(NowMs() - start);
        g_recovery.Flush();
    }
    Press(editor, VK_BACK, 8);
    Row take = RowOf("taking a copy (timer)", lines, 0, "ms");
    take.stats = StatsOf(takes);
    context.report.Add(take);

    const double seconds = 60;
    g_pSettings->RecoveryInterval = 0;
    const Minute off = TypeForAMinute(editor, frame, seconds);
    g_pSettings->RecoveryInterval = 5;
    const Minute on = TypeForAMinute(editor, frame, seconds);
    g_recovery.Flush();
    context.report.Add(RowOf("a key, copies every 5 s", lines, on.busyMs / on.keys, "ms"));
    context.report.Add(RowOf("a key, no copies", lines, off.busyMs / off.keys, "ms"));
    context.report.Add(RowOf("copies' cost a key", lines, (on.busyMs - off.busyMs) / on.keys, "ms"));
    context.report.Add(RowOf("longest wait between keys, copies", lines, on.longestMs, "ms"));
    context.report.Add(RowOf("longest wait between keys, none", lines, off.longestMs, "ms"));

    // The module is saved by nobody: its copy goes with the window, as a file's does.
    host.Close();
    g_recovery.Flush();
    g_pSettings->RecoveryInterval = interval;
    g_strSettingsPath = settingsPath;
}

}  // namespace bench
