// The partner of a bracket, looked for as Scintilla's SCI_BRACEMATCH looks for it, but in a
// stretch of text the caller gives rather than up to the document's end.
#ifndef EDITOR_BRACE_MATCH_H
#define EDITOR_BRACE_MATCH_H

#include <cstddef>

// `styled` holds `count` characters as Scintilla's SCI_GETSTYLEDTEXT gives them (each
// character followed by its style); characters from `firstUnstyled` on are not styled yet
// and count as of any style. Answers the index of the partner of the bracket at `index`
// (same style, nesting counted), or -1 when it is not a bracket or has no partner there.
int FindBracePartner(const char *styled, int count, int index, int firstUnstyled);

// The bracket's partner character, or 0 when `ch` is not a bracket.
char BraceOpposite(char ch);
bool IsOpeningBrace(char ch);

#endif
