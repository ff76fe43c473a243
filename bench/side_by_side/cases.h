// The benchmark's cases, each measured next to its reference in this one process.
#ifndef BENCH_CASES_H
#define BENCH_CASES_H

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "measure.h"

namespace bench {

struct Context {
    Report report;
    HWND parent = nullptr;  // a visible top-level window for the editors
    int repeats = 7;
    std::vector<int> sizes;
    // Generated once per size: the built-in language and VBScript.
    std::map<int, std::string> builtinText;
    std::map<int, std::string> vbsText;
};

// Lexer 90 with the keyword sets and fold properties the plug-in gives it by default.
class Editor;
void SetUpBuiltinLexer(const Editor &editor, bool own);
void SetUpVBScriptLexer(const Editor &editor, const char *keywords, bool own);

void RunOpening(Context &context);   // opening a module, both languages, and memory
void RunTyping(Context &context);    // a key typed through the host; ")" the component inserts
void RunFolding(Context &context);   // folds, fold state and modified-line marks
void RunLexers(Context &context);    // lexer throughput
void RunSaving(Context &context);    // a save through the host against one write

}  // namespace bench

#endif
