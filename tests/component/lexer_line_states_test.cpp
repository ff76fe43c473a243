// Lexer 90 keeps each line's state as the index of a state in a table of the distinct
// ones. A text with more distinct states than two bytes number, and edits that change the
// state of every line below them again and again, must read back every line as a fresh
// lexing of the same text does.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builtin_document.h"
#include "component_ext.h"

namespace component {
namespace {

const std::vector<const char *> properties = {
    SC_1C_PROP_FOLD, SC_1C_PROP_FOLDCOMMENTS, SC_1C_PROP_FOLDLOOPS, SC_1C_PROP_FOLDCONDITIONS,
    SC_1C_PROP_FOLDMETHODS, SC_1C_PROP_FOLDSUBCONDITIONS, SC_1C_PROP_CHECKBLOCKS,
};

// What lexer 90 tells of a line, and the faults it found, as text.
std::vector<std::string> Lexed(BuiltinDocument &document) {
    Scintilla::Internal::Document &doc = document.Doc();
    doc.EnsureStyledTo(doc.Length());
    LexerBuiltin &lexer = document.Lexer();
    std::vector<std::string> lexed;
    for (Sci_Position line = 0; line < doc.LinesTotal(); line++) {
        lexed.push_back("line " + std::to_string(line) + ": level " + std::to_string(doc.GetLevel(line)) +
                        ", state " + std::to_string(doc.GetLineState(line)) + ", kind " +
                        std::to_string(lexer.FoldKindBit(line)) + ", colour " +
                        std::to_string(lexer.LineColour(line)));
    }
    for (const LexerBuiltin::Fault &fault : lexer.Faults()) {
        lexed.push_back("fault at " + std::to_string(fault.position) + "+" + std::to_string(fault.length) + ": " +
                        std::to_string(fault.kind) + "/" + std::to_string(fault.block) + " " +
                        std::to_string(fault.related));
    }
    return lexed;
}

std::string Text(Scintilla::Internal::Document &doc) {
    std::string text(static_cast<size_t>(doc.Length()), '\0');
    doc.GetCharRange(text.data(), 0, doc.Length());
    return text;
}

// The first line that differs, or an empty string.
std::string FirstDifference(const std::vector<std::string> &lexed, const std::vector<std::string> &fresh) {
    for (size_t i = 0; i < std::max(lexed.size(), fresh.size()); i++) {
        const std::string mine = i < lexed.size() ? lexed[i] : "nothing";
        const std::string theirs = i < fresh.size() ? fresh[i] : "nothing";
        if (mine != theirs)
            return mine + " against " + theirs;
    }
    return std::string();
}

TEST(LexerLineStates, ManyDistinctStatesAndEditsAboveThemReadBackAsAFreshLexing) {
    // A colour block of a colour of its own ends two lines in states that no other line
    // ends in: 70,000 of them, with a procedure whose condition is left open in between.
    std::string text = "Процедура А()\r\n";
    for (int block = 1; block <= 35000; block++) {
        text += "//color" + std::to_string(block) + "\r\n\tЕсли Б Тогда В(); КонецЕсли;\r\n//color\r\n";
        if (block == 20000)
            text += "\tЕсли Г Тогда\r\n";
    }
    text += "КонецПроцедуры\r\n";
    BuiltinDocument edited(text, properties);
    ASSERT_NE(Lexed(edited).back().find("fault"), std::string::npos) << "the condition left open is found";
    // Each edit puts the lines below it in other states, and leaves the old ones unused.
    const struct {
        const char *what;
        Sci_Position line;
        const char *inserted;
        Sci_Position deleted;
    } edits[] = {
        {"a loop opened at the top", 1, "\tПока Д Цикл\r\n", 0},
        {"a string left open in the middle", 60000, "\tЕ = \"\r\n", 0},
        {"the loop's line deleted", 1, "", 14},
        {"a loop's end that closes nothing", 30000, "\tКонецЦикла;\r\n", 0},
        {"the string's line deleted", 60000, "", 8},
        {"a function's header left open", 90000, "Функция Ж(З,\r\n", 0},
    };
    for (const auto &edit : edits) {
        Scintilla::Internal::Document &doc = edited.Doc();
        const Sci_Position at = doc.LineStart(edit.line);
        if (edit.deleted > 0)
            doc.DeleteChars(at, edit.deleted);
        else
            doc.InsertString(at, edit.inserted, static_cast<Sci_Position>(std::string(edit.inserted).size()));
        const std::vector<std::string> lexed = Lexed(edited);
        BuiltinDocument fresh(Text(doc), properties);
        ASSERT_EQ(FirstDifference(lexed, Lexed(fresh)), "") << edit.what;
    }
}

}  // namespace
}  // namespace component
