// What the editor offers while one types, at 200,000 lines with 1,500 methods in the
// global module: the completion list shown at a word's beginning in a procedure (Ctrl+Space,
// the words gathered and the list laid out) after opening, before the procedures were read,
// and after a letter typed, against plain Scintilla showing the same list; and a caret move
// to another name on the screen with the marks on its other occurrences against the same
// move without them, and the marking alone.
#include "cases.h"

#include <cstdio>

#include "editors.h"
#include "global_module.h"
#include "host_opening.h"
#include "module_gen.h"

#include "resource.h"
#include "settings/settings.h"
#include "view/completion.h"
#include "view/global_methods.h"
#include "view/procedure_list.h"

namespace bench {

namespace {

constexpr int moduleLines = 200000;

// Positions right after the first two letters of names that begin lines in procedures,
// from the middle of the text on.
std::vector<int> NameStarts(const std::string &text, std::size_t count) {
    std::vector<int> starts;
    for (std::size_t pos = text.find("\n\t", text.size() / 2); pos != std::string::npos && starts.size() < count;
         pos = text.find("\n\t", pos + 2)) {
        const unsigned char ch = static_cast<unsigned char>(text[pos + 2]);
        const unsigned char next = static_cast<unsigned char>(text[pos + 3]);
        if (ch >= 0xC0 && next >= 0xC0)
            starts.push_back(static_cast<int>(pos + 4));
    }
    return starts;
}

}  // namespace

void RunCompletion(Context &context) {
    const GlobalModuleScope global(1500);
    const std::string text = MakeBuiltinModule(moduleLines, 1977);
    HostOpening host(text, "C:\\bench\\Module.txt");
    host.Open();
    host.Show();
    const std::vector<int> starts = NameStarts(text, 64);
    if (!host.View() || starts.size() < 2) {
        std::fprintf(stderr, "completion: no view or no names\n");
        return;
    }
    CVexiloView *view = host.View();
    CScintillaWnd *editor = &view->m_wndEditor;
    std::size_t next = 0;
    // The marks are set after the move's paint and painted in turn.
    const auto moveCaret = [&] {
        editor->SendSciMessage(SCI_GOTOPOS, starts[next++ % starts.size()]);
        editor->UpdateWindow();
        MarkPostedOccurrences();
        editor->UpdateWindow();
    };
    // The list pops up over the editor that shows it, which is brought to the top first.
    const auto raise = [](HWND topLevel) {
        SetWindowPos(topLevel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(topLevel, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    const auto timedShow = [&] {
        raise(view->GetParentFrame()->GetSafeHwnd());
        const double start = NowMs();
        view->SendMessage(WM_COMMAND, ID_EDITOR_COMPLETE);
        const bool shown = editor->SendSciMessage(SCI_AUTOCACTIVE) != 0;
        const double ms = NowMs() - start;
        editor->SendSciMessage(SCI_AUTOCCANCEL);
        return shown ? ms : -1.0;
    };

    // Plain Scintilla with the same text and the list's pictures and manner, showing the
    // words the view shows at the same place.
    Editor plain(plainClass, context.parent);
    plain.Call(SCI_SETTEXT, 0, text.c_str());
    PrepareCompletionList([&](UINT nMsg, WPARAM wParam, LPARAM lParam) { return plain.Call(nMsg, wParam, lParam); });
    const auto plainShow = [&] {
        const int at = starts[next++ % starts.size()];
        const std::string prefix = text.substr(static_cast<std::size_t>(at) - 2, 2);
        const std::string list = CompletionListText(
            CompletionWordsAt(*editor, at, prefix, view->m_completion.procedures.Procedures(*editor),
                              g_globalMethods.Procedures())
                .Matching(prefix));
        plain.Call(SCI_GOTOPOS, at);
        raise(context.parent);
        const double start = NowMs();
        plain.Call(SCI_AUTOCSHOW, prefix.size(), list.c_str());
        const bool shown = plain.Call(SCI_AUTOCACTIVE) != 0;
        const double ms = NowMs() - start;
        plain.Call(SCI_AUTOCCANCEL);
        return shown ? ms : -1.0;
    };
    // The first list after the module opened and showed, and the view had its first idle
    // moment, in which it reads the module's procedures (the row below them read whole).
    const auto firstShow = [&] {
        host.Open();
        host.Show();
        view = host.View();
        editor = &view->m_wndEditor;
        for (const double until = NowMs() + 5000; !view->m_completion.procedures.IsRead() && NowMs() < until;) {
            MSG msg;
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            else
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        }
        moveCaret();
        return timedShow();
    };
    // The same list asked for before that moment: the procedures are read for it.
    const auto unreadShow = [&] {
        editor->StyleToEnd();
        view->m_completion.procedures = CProcedureCache();
        moveCaret();
        return timedShow();
    };
    // The name's own third letter typed, so that the words still match; a name that
    // nothing declares (a variable the module never declared) shows no list, and the next
    // is taken.
    const auto letterShow = [&] {
        for (std::size_t tries = 0; tries < starts.size(); tries++) {
            moveCaret();
            const char letter[2] = {
                static_cast<char>(editor->SendSciMessage(SCI_GETCHARAT, editor->GetCurrentPos())), 0};
            editor->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(letter));
            const double ms = timedShow();
            editor->SendSciMessage(SCI_DELETEBACK);
            if (ms >= 0)
                return ms;
        }
        return -1.0;
    };
    context.report.Compare("completion", moduleLines,
                           {{"first list after opening, 1,500 global methods", firstShow},
                            {"plain Scintilla, the same list shown", plainShow},
                            {"first list, procedures not read yet", unreadShow},
                            {"list after a letter typed, 1,500 global methods", letterShow},
                            {"the module's procedures read whole", [&] {
                                 editor->StyleToEnd();
                                 const double start = NowMs();
                                 const std::size_t count = ReadProcedures(*editor).size();
                                 return count ? NowMs() - start : -1.0;
                             }}},
                           1, context.repeats);
    const auto timedMove = [&](BOOL bMark) {
        g_pSettings->MarkOccurrences = bMark;
        const double start = NowMs();
        moveCaret();
        return NowMs() - start;
    };
    // The marking alone: the caret moved unpainted and the lines on the screen styled, as
    // the paint does before the marking comes, the marks set as the posted marking sets
    // them, and the paint after it untimed.
    const auto timedMarking = [&] {
        g_pSettings->MarkOccurrences = TRUE;
        editor->SendSciMessage(SCI_GOTOPOS, starts[next++ % starts.size()]);
        const LRESULT lastShown = editor->SendSciMessage(SCI_GETFIRSTVISIBLELINE) +
                                  editor->SendSciMessage(SCI_LINESONSCREEN) + 1;
        editor->SendSciMessage(SCI_COLOURISE, 0, editor->SendSciMessage(SCI_GETLINEENDPOSITION, lastShown));
        const double start = NowMs();
        view->MarkOccurrences(SC_UPDATE_SELECTION);
        const double ms = NowMs() - start;
        const bool marked = !view->m_completion.strMarked.empty();
        editor->UpdateWindow();
        MarkPostedOccurrences();
        return marked ? ms : -1.0;
    };
    context.report.Compare("occurrences", moduleLines,
                           {{"caret moved and painted, no marks", [&] { return timedMove(FALSE); }},
                            {"caret moved, marked and painted", [&] { return timedMove(TRUE); }},
                            // What a move cost when marks set inside its paint made the
                            // component abandon it for one of the whole window.
                            {"caret moved, whole window painted, no marks", [&] {
                                 g_pSettings->MarkOccurrences = FALSE;
                                 const double start = NowMs();
                                 editor->SendSciMessage(SCI_GOTOPOS, starts[next++ % starts.size()]);
                                 editor->Invalidate(FALSE);
                                 editor->UpdateWindow();
                                 return NowMs() - start;
                             }},
                            {"marking alone, no paint", timedMarking}},
                           0, context.repeats);
    g_pSettings->MarkOccurrences = TRUE;
}

}  // namespace bench
