// What lexer 90 declares about itself: its properties, each once with what it does, its
// word lists and the names of its styles.
#ifndef COMPONENT_LEXER_BUILTIN_OPTIONS_H
#define COMPONENT_LEXER_BUILTIN_OPTIONS_H

#include <cassert>
#include <cstddef>
#include <map>
#include <string>

#include "Scintilla.h"
#include "ILexer.h"
#include "LexAccessor.h"
#include "OptionSet.h"

namespace component {

struct OptionsBuiltin {
    bool fold = false;
    bool foldComments = false;
    bool foldLoops = false;
    bool foldConditions = false;
    bool foldMethods = false;
    bool foldCustomBlocks = false;
    bool foldSubConditions = false;
    bool skipInProc = false;
    bool customWordsAsClasses = false;
    bool checkBlocks = false;
};

class OptionSetBuiltin : public Lexilla::OptionSet<OptionsBuiltin> {
public:
    OptionSetBuiltin();
};

// Null-terminated, as Lexilla's lexer modules take them.
extern const char *const wordListsBuiltin[];
extern const Lexilla::LexicalClass lexicalClassesBuiltin[];
extern const std::size_t lexicalClassCountBuiltin;

}  // namespace component

#endif
