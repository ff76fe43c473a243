// Character classes and styling steps the scanners of lexer 90 share.
#ifndef COMPONENT_LEXER_TOKENS_H
#define COMPONENT_LEXER_TOKENS_H

#include <cassert>
#include <cstring>
#include <string>

#include "ILexer.h"
#include "LexAccessor.h"

namespace component {

inline bool IsBlank(char ch) noexcept {
    return ch == ' ' || ch == '\t';
}

inline bool IsOperator(char ch) noexcept {
    return ch != '\0' && std::strchr("%*()-+=[]:;<>,/?.", ch) != nullptr;
}

inline bool IsDigit(char ch) noexcept {
    return ch >= '0' && ch <= '9';
}

inline unsigned char Byte(char ch) noexcept {
    return static_cast<unsigned char>(ch);
}

// Styles what lies before `upTo` and is not styled yet.
inline void ColourTo(Lexilla::LexAccessor &styler, Sci_Position upTo, int style) {
    if (upTo > static_cast<Sci_Position>(styler.GetStartSegment()))
        styler.ColourTo(upTo - 1, style);
}

// One character in one style.
inline Sci_Position LexSingle(Lexilla::LexAccessor &styler, Sci_Position pos, int style) {
    styler.ColourTo(pos, style);
    return pos + 1;
}

}  // namespace component

#endif
