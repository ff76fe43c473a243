// Folding and modified-line marks in the largest module: each operation as the user
// starts it, with the repaint that shows it.
#include "cases.h"

#include <cstdlib>
#include <cstring>

#include "editors.h"

#include "component_ext.h"

namespace bench {

namespace {

template <class Before, class Work> double Timed(Before before, Work timed, const Editor &editor) {
    before();
    editor.Repaint();
    const double start = NowMs();
    timed();
    editor.Repaint();
    return NowMs() - start;
}

void *Block(std::size_t size) {
    return std::calloc(size < 32 ? 32 : size, 1);
}

}  // namespace

void RunFolding(Context &context) {
    const int lines = context.sizes.back();
    const std::string &text = context.builtinText[lines];
    Editor ours("Scintilla", context.parent);
    ours.Call(SCI_SETMODEVENTMASK, pluginEventMask);
    ours.Call(SCI_SETTEXT, 0, text.c_str());
    SetUpBuiltinLexer(ours, true);
    ours.Call(SCI_COLOURISE, 0, -1);
    ours.Call(SCI_RESETMODMARKS);
    ours.Call(SCI_GOTOLINE, lines / 2);
    Editor plain(plainClass, context.parent);
    plain.Call(SCI_SETMODEVENTMASK, pluginEventMask);
    plain.Call(SCI_SETTEXT, 0, text.c_str());
    SetUpVBScriptLexer(plain, "", false);
    plain.Call(SCI_COLOURISE, 0, -1);
    plain.Call(SCI_GOTOLINE, lines / 2);
    ShowWindow(plain.Window(), SW_HIDE);

    const auto expand = [&] { ours.Call(SCI_EXPANDALL); };
    const auto collapse = [&] { ours.Call(SCI_FOLDKINDS, static_cast<uptr_t>(-1), 0); };
    const auto plainAll = [&](int action) { plain.Call(SCI_FOLDALL, action); };
    // Each plain run shows its own window, so that it repaints as ours does.
    const auto asPlain = [&](auto run) {
        ShowWindow(ours.Window(), SW_HIDE);
        ShowWindow(plain.Window(), SW_SHOW);
        const double ms = run();
        ShowWindow(plain.Window(), SW_HIDE);
        ShowWindow(ours.Window(), SW_SHOW);
        return ms;
    };
    context.report.Compare(
        "fold", lines,
        {
            {"collapse all", [&] { return Timed(expand, collapse, ours); }},
            {"plain Scintilla, SCI_FOLDALL", [&] { return asPlain([&] {
                 return Timed([&] { plainAll(SC_FOLDACTION_EXPAND); }, [&] { plainAll(SC_FOLDACTION_CONTRACT); }, plain);
             }); }},
        },
        1, context.repeats);
    context.report.Compare(
        "fold", lines,
        {
            {"expand all", [&] { return Timed(collapse, expand, ours); }},
            {"plain Scintilla, expand all", [&] { return asPlain([&] {
                 return Timed([&] { plainAll(SC_FOLDACTION_CONTRACT); }, [&] { plainAll(SC_FOLDACTION_EXPAND); }, plain);
             }); }},
        },
        1, context.repeats);

    // A stored fold state taken from a module whose procedures are folded, and put back
    // into the same module opened unfolded.
    void *state = Block(32);
    const auto foldState = [&] {
        double ms = Timed([&] { ours.Call(SCI_FOLDKINDS, SC_FOLDKIND_PROCEDURES, 0); },
                          [&] { state = reinterpret_cast<void *>(ours.Call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(state))); },
                          ours);
        ms += Timed(expand, [&] { ours.Call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(state)); }, ours);
        return ms;
    };
    // Marks of a day's work: a line in seven changed since the last save, one in thirteen before.
    void *marks = Block(static_cast<std::size_t>(lines) + 1);
    for (int line = 0; line <= lines; line++)
        static_cast<unsigned char *>(marks)[line] = line % 7 == 0 ? 1 : line % 13 == 0 ? 2 : 0;
    void *taken = Block(32);
    const auto modMarks = [&] {
        return Timed([&] { ours.Call(SCI_RESETMODMARKS); },
                     [&] {
                         ours.Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(marks));
                         taken = reinterpret_cast<void *>(ours.Call(SCI_GETMODMARKS, reinterpret_cast<uptr_t>(taken)));
                     },
                     ours);
    };
    // The one marked line at the far end: the search walks the whole module.
    void *lastOnly = Block(static_cast<std::size_t>(lines) + 1);
    static_cast<unsigned char *>(lastOnly)[lines - 1] = 1;
    const auto nextModLine = [&] {
        return Timed([&] { ours.Call(SCI_SETMODMARKS, reinterpret_cast<uptr_t>(lastOnly)); },
                     [&] { ours.Call(SCI_GOTOLINE, ours.Call(SCI_NEXTMODLINE, 0)); }, ours);
    };
    context.report.Compare("fold", lines, {{"fold state get + set", foldState}}, 0, context.repeats);
    context.report.Compare("fold", lines, {{"modified marks set + get", modMarks}}, 0, context.repeats);
    context.report.Compare("fold", lines, {{"next modified line", nextModLine}}, 0, context.repeats);
    std::free(state);
    std::free(marks);
    std::free(taken);
    std::free(lastOnly);
}

}  // namespace bench
