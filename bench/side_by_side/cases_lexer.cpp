// Lexer throughput: the built-in language's lexer (with the block check of the default
// settings, and without it) and Lexilla's VBScript lexer, all in the linked-in Scintilla
// and on the same text, so that only the lexers differ; and the block check again on the
// same text with faults in it, where it records them.
#include "cases.h"

#include "editors.h"

#include "view/keyword_lists.h"

namespace bench {

namespace {

// Every tenth condition's end made a loop's: the condition stays open to its procedure's
// end and the loop's end has no loop, two faults each.
std::string WithBlockFaults(std::string text) {
    const std::string conditionEnd = "КонецЕсли";
    const std::string loopEnd = "КонецЦикла";
    int count = 0;
    for (std::size_t at = text.find(conditionEnd); at != std::string::npos; at = text.find(conditionEnd, at + 1)) {
        if (++count % 10 == 0)
            text.replace(at, conditionEnd.size(), loopEnd);
    }
    return text;
}

}  // namespace

void RunLexers(Context &context) {
    for (const int lines : context.sizes) {
        const std::string &text = context.builtinText[lines];
        Editor builtin(plainClass, context.parent);
        builtin.Call(SCI_SETTEXT, 0, text.c_str());
        SetUpBuiltinLexer(builtin, false);
        Editor unchecked(plainClass, context.parent);
        unchecked.Call(SCI_SETTEXT, 0, text.c_str());
        SetUpBuiltinLexer(unchecked, false);
        unchecked.SetProperty("check.blocks", "0");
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
                                      {"lexer 90, no block check", [&] { return lexAll(unchecked); }},
                                      {"VBScript lexer", [&] { return lexAll(vbscript); }},
                                  },
                                  1, context.repeats, text.size());
        const std::string faulty = WithBlockFaults(text);
        builtin.Call(SCI_SETTEXT, 0, faulty.c_str());
        unchecked.Call(SCI_SETTEXT, 0, faulty.c_str());
        context.report.Throughput("lexer", lines,
                                  {
                                      {"lexer 90, block faults", [&] { return lexAll(builtin); }},
                                      {"lexer 90, block faults, no check", [&] { return lexAll(unchecked); }},
                                  },
                                  1, context.repeats, faulty.size());
    }
}

}  // namespace bench
