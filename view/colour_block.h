// Colour highlighting as an edit rule: which whole lines a selection covers, which
// marker lines directly around them give way, and the text that takes their place.
// Without windows, so that the rule is tested as a table of cases.
#pragma once

#include <string>

namespace colour_block {

// What a line is to the rule. A line counts as a marker only when the lexer marks it
// as one and its text carries the marker comment; its text tells an opening marker
// ("//color" and a number) from a closing one ("//color" alone).
enum MarkerKind { notMarker, openingMarker, closingMarker };
MarkerKind KindOf(bool bLexerMarker, const std::string &line);

// Whole lines from nFirst to nLast.
struct Lines {
    int nFirst;
    int nLast;
};

// The lines a selection covers, from the lines of its two ends: a selection that
// ends at the start of a line does not take that line.
Lines SelectedLines(int nStartLine, int nEndLine, bool bEmpty, bool bEndAtLineStart);

// Lines nFrom to nTo, whole, replaced by text.
struct Edit {
    int nFrom;
    int nTo;
    std::string text;
};

// The selected lines (whose text is selText) between a pair of markers of the colour.
// An opening marker right above and a closing marker right below are replaced, so a
// block highlighted again keeps one pair of markers. nLineCount: lines of the text;
// above and below: what the lines next to the selection are (notMarker when there is
// none).
Edit Highlight(Lines sel, int nLineCount, MarkerKind above, MarkerKind below,
               unsigned long colour, const std::string &selText);

}  // namespace colour_block
