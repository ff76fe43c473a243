// The benchmark's cases, each measured next to its reference in this one process.
#ifndef BENCH_CASES_H
#define BENCH_CASES_H

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "Scintilla.h"

#include "measure.h"

namespace bench {

struct Context {
    Report report;
    HWND parent = nullptr;  // a visible top-level window for the editors
    int repeats = 7;
    int keys = 1000;  // keys typed in each run of the typing cases
    std::vector<int> sizes;
    // Generated once per size: the built-in language and VBScript.
    std::map<int, std::string> builtinText;
    std::map<int, std::string> vbsText;
};

// The notifications the plug-in asks its component for, given to every editor compared: by
// default Scintilla tells its parent of every fold level and marker that changes, and
// that would be timed instead of the editors.
constexpr uptr_t pluginEventMask = SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER;

// Lexer 90 with the keyword sets and fold properties the plug-in gives it by default.
class Editor;
void SetUpBuiltinLexer(const Editor &editor, bool own);
void SetUpVBScriptLexer(const Editor &editor, const char *keywords, bool own);

void RunOpening(Context &context);   // opening a module, both languages, and memory
void RunOpeningGlobal(Context &context);  // the same with 1,500 methods in the global module
void RunTyping(Context &context);    // a key typed through the host; ")" the component inserts
void RunMarkedTyping(Context &context);  // a key with the exact modified-line markers and without
void RunFolding(Context &context);   // folds, fold state and modified-line marks
void RunLineList(Context &context); // the modified-line list dialog
void RunProcedureFilter(Context &context);  // a key in the procedure list's filter
void RunLexers(Context &context);    // lexer throughput
void RunSaving(Context &context);    // a save through the host against one write
void RunRecovery(Context &context);  // a minute of typing with recovery copies and without
void RunConfiguration(Context &context);  // a 2,000-module folder tree listed, references found in it
void RunStateFile(Context &context); // where 1,000 modules were left: written at exit, read once
void RunCompletion(Context &context);  // the completion list's show and the occurrence marks

}  // namespace bench

#endif
