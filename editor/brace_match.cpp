/*
 * Finds a bracket's partner by stepping through character and style pairs, forwards from an
 * opening bracket and backwards from a closing one.
 */
#include "editor/brace_match.h"

char BraceOpposite(char ch) {
    switch (ch) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    case '<': return '>';
    case '>': return '<';
    default: return 0;
    }
}

bool IsOpeningBrace(char ch) {
    return ch == '(' || ch == '[' || ch == '{' || ch == '<';
}

int FindBracePartner(const char *styled, int count, int index, int firstUnstyled) {
    if (index < 0 || index >= count)
        return -1;
    const char chBrace = styled[2 * index];
    const char chSeek = BraceOpposite(chBrace);
    if (!chSeek)
        return -1;
    const char styleBrace = styled[2 * index + 1];
    const int direction = IsOpeningBrace(chBrace) ? 1 : -1;
    // Starts at 1 for the bracket itself: in "(a(b))" from index 0, depth goes 2, 1, 0 and index 5
    // is returned.
    int depth = 1;
    for (int i = index + direction; i >= 0 && i < count; i += direction) {
        // A negative firstUnstyled makes every character count, whatever its style byte.
        if (i >= firstUnstyled || styled[2 * i + 1] == styleBrace) {
            if (styled[2 * i] == chBrace)
                depth++;
            else if (styled[2 * i] == chSeek && --depth == 0)
                return i;
        }
    }
    return -1;
}
