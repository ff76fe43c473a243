// The colour highlighting rule: whole selected lines, and which marker lines around
// them are replaced.
#include <gtest/gtest.h>

#include "view/colour_block.h"

using namespace colour_block;

namespace {

TEST(ColourBlock, SelectionCoversWholeLinesButNotALineReachedAtItsStart) {
    struct Case {
        const char *pszName;
        int nStartLine, nEndLine;
        bool bEmpty, bEndAtLineStart;
        int nFirst, nLast;
    } cases[] = {
        {"mid line 3 to start of line 6", 3, 6, false, true, 3, 5},
        {"mid line 3 to mid line 5", 3, 5, false, false, 3, 5},
        {"caret alone at a line start", 4, 4, true, true, 4, 4},
        {"within one line", 2, 2, false, false, 2, 2},
    };
    for (const Case &c : cases) {
        const Lines lines = SelectedLines(c.nStartLine, c.nEndLine, c.bEmpty, c.bEndAtLineStart);
        EXPECT_EQ(lines.nFirst, c.nFirst) << c.pszName;
        EXPECT_EQ(lines.nLast, c.nLast) << c.pszName;
    }
}

// Both conditions must hold: the lexer marks the line and the text has the marker form. A number
// after the word opens a block, nothing but blanks after it closes one, and blanks around the
// marker do not matter.
TEST(ColourBlock, MarkerKindsFromTheLexerAndTheText) {
    struct Case {
        bool bLexerMarker;
        const char *pszLine;
        MarkerKind kind;
    } cases[] = {
        {true, "//color8454143", openingMarker},
        {true, "\t//color255  ", openingMarker},
        {true, "//color", closingMarker},
        {true, "  //color\t", closingMarker},
        {false, "//colorкрасный", notMarker},   // edited by hand: the lexer has no marker
        {false, "//color", notMarker},          // inside a string, say
        {true, "// цвет", notMarker},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KindOf(c.bLexerMarker, c.pszLine), c.kind) << c.pszLine;
}

TEST(ColourBlock, HighlightReplacesOnlyTheBlocksOwnEnclosingMarkers) {
    // The colour is written in decimal, lines are joined by CR LF, and none follows the closing
    // marker. The text is the same for every case, since the markers around affect only the range
    // replaced.
    const char szBlock[] = "//color8454143\r\nА\r\nБ\r\n//color";
    struct Case {
        const char *pszName;
        Lines sel;
        MarkerKind above, below;
        int nFrom, nTo;
    } cases[] = {
        {"no markers around", {3, 4}, notMarker, notMarker, 3, 4},
        {"its own pair", {3, 4}, openingMarker, closingMarker, 2, 5},
        {"the end of a block just above", {3, 4}, closingMarker, notMarker, 3, 4},
        {"the start of a block just below", {3, 4}, notMarker, openingMarker, 3, 4},
        {"an opening marker above only", {3, 4}, openingMarker, notMarker, 2, 4},
        {"first and last lines of the text", {0, 9}, openingMarker, closingMarker, 0, 9},
    };
    for (const Case &c : cases) {
        // Lines count from 0 and both ends are included. An opening marker above moves 3 to 2, and
        // a closing one below moves 4 to 5. With 10 lines, {0, 9} cannot grow, whatever kinds are
        // passed.
        const Edit edit = Highlight(c.sel, 10, c.above, c.below, 8454143, "А\r\nБ");
        EXPECT_EQ(edit.nFrom, c.nFrom) << c.pszName;
        EXPECT_EQ(edit.nTo, c.nTo) << c.pszName;
        EXPECT_EQ(edit.text, szBlock) << c.pszName;
    }
}

}  // namespace
