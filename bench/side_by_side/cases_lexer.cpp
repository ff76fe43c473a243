// Lexer throughput: the built-in language's lexer and Lexilla's VBScript lexer, both in
// the linked-in Scintilla and on the same text, so that only the lexers differ.
#include "cases.h"

#include "editors.h"

#include "view/keyword_lists.h"

namespace bench {

void RunLexers(Context &context) {
    for (const int lines : context.sizes) {
        const std::string &text = context.builtinText[lines];
        Editor builtin(plainClass, context.parent);
        builtin.Call(SCI_SETTEXT, 0, text.c_str());
        SetUpBuiltinLexer(builtin, false);
        Editor vbscript(plainClass, context.parent);
        vbscript.Call(SCI_SETTEXT, 0, text.c_str());
        SetUpVBScriptLexer(vbscript, g_szBuiltinKeyWords, false);
        const auto lexAll = [](const Editor &editor) {
            const double start = NowMs();
            editor.Call(SCI_COLOURISE, 0, -1);
            return NowMs() - start;
        };
        context.report.Throughput("lexer", lines,
                                  {
                                      {"lexer 90", [&] { return lexAll(builtin); }},
                                      {"VBScript lexer", [&] { return lexAll(vbscript); }},
                                  },
                                  1, context.repeats, text.size());
    }
}

}  // namespace bench
