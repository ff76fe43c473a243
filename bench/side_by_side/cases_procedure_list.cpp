// The procedure list's filter over 5,000 procedures: a key pressed in the filter field as
// the keyboard sends it (down, character, up), the list refiltered, the dialog painted.
// A letter narrows the list from all of them; Backspace widens it back to all of them.
#include "cases.h"

#include <cstdio>

#include "host_opening.h"
#include "module_gen.h"

#include "resource.h"
#include "view/navigation.h"

namespace bench {

namespace {

constexpr std::size_t procedureCount = 5000;
// A module of the generator's with that many procedures and some to spare.
constexpr int moduleLines = 170000;
constexpr UINT letter = 0xEE;  // "о", in many a name

void Press(HWND target, UINT vk, UINT ch) {
    SendMessageA(target, WM_KEYDOWN, vk, 1);
    SendMessageA(target, WM_CHAR, ch, 1);
    SendMessageA(target, WM_KEYUP, vk, 0xC0000001);
}

}  // namespace

void RunProcedureFilter(Context &context) {
    HostOpening host(MakeBuiltinModule(moduleLines, 1977), "C:\\bench\\Module.txt");
    host.Open();
    CVexiloView *view = host.View();
    if (!view)
        return;
    CProcedureDlg dialog;
    dialog.m_pDoc = host.Document();
    dialog.m_entries = ProcedureEntries(ReadProcedures(view->m_wndEditor));
    if (dialog.m_entries.size() < procedureCount) {
        std::fprintf(stderr, "filter: only %u procedures in the module\n",
                     static_cast<unsigned>(dialog.m_entries.size()));
        return;
    }
    dialog.m_entries.resize(procedureCount);
    if (!dialog.Create(MAKEINTRESOURCE(IDD_PROCEDURE_DLG), nullptr)) {
        std::fprintf(stderr, "filter: the dialog did not open\n");
        return;
    }
    dialog.ShowWindow(SW_SHOW);
    const HWND window = dialog.GetSafeHwnd();
    const HWND filter = dialog.m_wndFilter.GetSafeHwnd();
    const auto paint = [&] { RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); };
    const auto timed = [&](UINT vk, UINT ch) {
        const double start = NowMs();
        Press(filter, vk, ch);
        paint();
        return NowMs() - start;
    };
    paint();
    Press(filter, 'J', letter);
    const int narrowed = dialog.m_wndList.GetCount();
    Press(filter, VK_BACK, 8);
    paint();
    const std::string all = std::to_string(procedureCount);
    context.report.Compare("filter", moduleLines,
                           {{"letter, " + all + " to " + std::to_string(narrowed) + " procedures", [&] {
                                 const double ms = timed('J', letter);
                                 Press(filter, VK_BACK, 8);
                                 paint();
                                 return ms;
                             }}},
                           0, context.repeats);
    context.report.Compare("filter", moduleLines,
                           {{"Backspace, " + std::to_string(narrowed) + " to " + all + " procedures", [&] {
                                 Press(filter, 'J', letter);
                                 paint();
                                 return timed(VK_BACK, 8);
                             }}},
                           0, context.repeats);
    if (dialog.m_wndList.GetCount() != static_cast<int>(procedureCount))
        std::fprintf(stderr, "filter: the list did not come back to all the procedures\n");
    dialog.DestroyWindow();
}

}  // namespace bench
