// The lexers the component offers, found by the number SCI_SETLEXER gives: the built-in
// language's own (SCLEX_1C) and Lexilla's VBScript and C++ lexers.
#ifndef COMPONENT_LEXER_MODULES_H
#define COMPONENT_LEXER_MODULES_H

#include "ILexer.h"

namespace component {

// A new lexer for the language, or null when the component has none for it.
Scintilla::ILexer5 *CreateLexer(int language);

}  // namespace component

#endif
