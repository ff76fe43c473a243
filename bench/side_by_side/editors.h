// The editors the benchmarks compare: our component (window class "Scintilla", from
// Scintilla.dll) and upstream Scintilla linked into this program on its own, registered
// under a class name of its own so that both live in one process.
#ifndef BENCH_EDITORS_H
#define BENCH_EDITORS_H

#include <windows.h>

#include <string>

#include "Scintilla.h"

namespace Scintilla {
class ILexer5;
}

namespace bench {

extern const char plainClass[];

// Registers the linked-in Scintilla as plainClass. Must run before Scintilla.dll loads:
// both register the global class "Scintilla", which is given back here.
bool RegisterPlainScintilla();

// One editor window driven through its direct function.
class Editor {
public:
    Editor(const char *windowClass, HWND parent, bool visible = true);
    ~Editor();
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    sptr_t Call(unsigned int msg, uptr_t wParam = 0, sptr_t lParam = 0) const {
        return fn(ptr, msg, wParam, lParam);
    }
    sptr_t Call(unsigned int msg, uptr_t wParam, const char *text) const {
        return fn(ptr, msg, wParam, reinterpret_cast<sptr_t>(text));
    }
    void SetProperty(const char *key, const char *value) const {
        Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(key), value);
    }
    void Repaint() const;
    bool Ok() const { return fn != nullptr; }
    HWND Window() const { return hwnd; }

private:
    HWND hwnd = nullptr;
    SciFnDirect fn = nullptr;
    sptr_t ptr = 0;
};

// Lexilla's VBScript lexer and the built-in language's lexer, for SCI_SETILEXER of the
// linked-in Scintilla.
Scintilla::ILexer5 *PlainVBScriptLexer();
Scintilla::ILexer5 *PlainBuiltinLexer();

}  // namespace bench

#endif
