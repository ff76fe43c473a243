// Measures one keystroke in the component: a character typed in the middle of a module,
// then the paint that restyles and refolds what changed. The cost must not grow with the
// module's length: compare the 1,000-line and the 25,000-line module.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Scintilla.h"
#include "component_ext.h"

namespace {

// Builds whole procedures of 12 lines until at least `lines` lines exist, so the length rounds up:
// 1,000 gives 84 procedures, 1,008 lines. Measure relies on this 12-line period to find a chosen
// line inside a procedure.
std::string MakeModule(int lines) {
    std::string text;
    int made = 0;
    for (int proc = 0; made < lines; proc++) {
        const std::string name = "Процедура" + std::to_string(proc);
        const char *body[] = {
            "Процедура ", "()\r\n",
            "\t// Комментарий к процедуре\r\n",
            "\t// и его вторая строка\r\n",
            "\tЕсли Значение > 10 Тогда\r\n",
            "\t\tПока Инд < 100 Цикл\r\n",
            "\t\t\tСообщить(\"Строка \" + Инд);\r\n",
            "\t\tКонецЦикла;\r\n",
            "\tИначе\r\n",
            "\t\tТекст = \"ВЫБРАТЬ\r\n",
            "\t\t|ИЗ Таблица\";\r\n",
            "\tКонецЕсли;\r\n",
            "КонецПроцедуры\r\n",
        };
        text += std::string(body[0]) + name + body[1];
        // The first two elements wrap the name into one header line, so the loop starts at 2. The
        // other 11 elements are one line each, which makes the 12 counted below.
        for (size_t i = 2; i < sizeof(body) / sizeof(body[0]); i++)
            text += body[i];
        made += 12;
    }
    return text;
}

// Returns milliseconds from an arbitrary origin, so only differences mean anything: 25,000 ticks
// of a 10 MHz counter are 2.5 ms.
double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

void Measure(HWND frame, int lines) {
    HWND editor = CreateWindowExA(0, "Scintilla", "", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, frame,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    // Calls through this pointer skip SendMessage's dispatch, which would otherwise be timed too.
    // They must come from the window's own thread and while the window exists.
    auto fn = reinterpret_cast<SciFnDirect>(SendMessageA(editor, SCI_GETDIRECTFUNCTION, 0, 0));
    const sptr_t ptr = SendMessageA(editor, SCI_GETDIRECTPOINTER, 0, 0);
    auto call = [&](unsigned int msg, uptr_t w = 0, sptr_t l = 0) { return fn(ptr, msg, w, l); };
    call(SCI_SETLEXER, SCLEX_1C);
    call(SCI_SETKEYWORDS, 0, reinterpret_cast<sptr_t>("процедура конецпроцедуры если тогда иначе "
                                                     "конецесли пока цикл конеццикла сообщить"));
    for (const char *name : {"fold", "fold.comments", "fold.loops", "fold.conditions", "fold.methods",
                             "fold.subconditions"})
        call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(name), reinterpret_cast<sptr_t>("1"));
    call(SCI_SETFOLDFLAGS, SC_FOLDFLAG_HINTS);
    call(SCI_SETUNDOCOLLECTION, 0);
    const std::string text = MakeModule(lines);
    call(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    const double startFull = Now();
    call(SCI_COLOURISE, 0, -1);
    const double full = Now() - startFull;
    call(SCI_RESETMODMARKS);

    const int line = static_cast<int>(call(SCI_GETLINECOUNT)) / 2;
    call(SCI_GOTOLINE, line);
    call(SCI_SCROLLCARET);
    // Paints what is still pending, so that the first timed keystroke does not pay for it.
    UpdateWindow(editor);
    const int keystrokes = 300;
    const double start = Now();
    for (int i = 0; i < keystrokes; i++) {
        // Each insertion lengthens the line by one, so its end is asked for again. Every second
        // character is a quote, so the line keeps switching between an open and a closed string.
        const sptr_t pos = call(SCI_GETLINEENDPOSITION, line);
        call(SCI_INSERTTEXT, pos, reinterpret_cast<sptr_t>(i % 2 ? "\"" : "x"));
        InvalidateRect(editor, nullptr, FALSE);
        UpdateWindow(editor);
    }
    // A mean, not a median: a single 30 ms stall adds 0.1 ms to the result.
    const double each = (Now() - start) / keystrokes;

    // The same with the caret on a keyword, as the plug-in asks for its partner after
    // every change: the walk to the partner must not style the rest of the module.
    const int conditionLine = (line / 12) * 12 + 4;
    const double startPaired = Now();
    for (int i = 0; i < keystrokes; i++) {
        const sptr_t pos = call(SCI_GETLINEENDPOSITION, conditionLine);
        call(SCI_INSERTTEXT, pos, reinterpret_cast<sptr_t>(" "));
        call(SCI_HIGHLIGHTPAIREDWORD, 0, call(SCI_POSITIONFROMLINE, conditionLine) + 2);
        InvalidateRect(editor, nullptr, FALSE);
        UpdateWindow(editor);
    }
    const double eachPaired = (Now() - startPaired) / keystrokes;
    std::printf("%6d lines: full colourise %8.2f ms, one keystroke %6.3f ms, "
                "with the paired keyword %6.3f ms\n",
                static_cast<int>(call(SCI_GETLINECOUNT)), full, each, eachPaired);

    // Opening a module folds it by kind and may restore a stored fold state.
    const double startFold = Now();
    call(SCI_FOLDKINDS, -1, 0);
    const double foldAll = Now() - startFold;
    void *state = std::calloc(32, 1);
    const double startState = Now();
    // The returned pointer replaces the one passed in, and it is the one used and freed from here
    // on.
    state = reinterpret_cast<void *>(call(SCI_GETFOLDSTATE, reinterpret_cast<uptr_t>(state)));
    // Unfolds everything so that the stored state has folds to restore; this time is part of the
    // round trip.
    call(SCI_EXPANDALL);
    call(SCI_SETFOLDSTATE, reinterpret_cast<uptr_t>(state));
    const double roundTrip = Now() - startState;
    std::free(state);
    std::printf("%6s        fold every block %8.2f ms, fold state stored and restored %8.2f ms\n", "",
                foldAll, roundTrip);
    DestroyWindow(editor);
}

}  // namespace

int main() {
    if (!LoadLibraryA("Scintilla.dll")) {
        std::printf("Scintilla.dll not found\n");
        return 1;
    }
    HWND frame = CreateWindowExA(0, "STATIC", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 640,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Measure(frame, 1000);
    Measure(frame, 25000);
    // Repeats the small module after the large one, which shows how far the first figure depended
    // on running first.
    Measure(frame, 1000);
    DestroyWindow(frame);
    return 0;
}
