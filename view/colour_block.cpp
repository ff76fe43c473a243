#include "view/colour_block.h"

namespace colour_block {

namespace {

const char szMarker[] = "//color";

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

}  // namespace

MarkerKind KindOf(bool bLexerMarker, const std::string &line) {
    const size_t nAt = line.find(szMarker);
    if (!bLexerMarker || nAt == std::string::npos)
        return notMarker;
    for (size_t i = nAt + sizeof(szMarker) - 1; i < line.size(); ++i) {
        if (!IsBlank(line[i]))
            return openingMarker;
    }
    return closingMarker;
}

Lines SelectedLines(int nStartLine, int nEndLine, bool bEmpty, bool bEndAtLineStart) {
    Lines lines = {nStartLine, nEndLine};
    if (!bEmpty && bEndAtLineStart && nEndLine > nStartLine)
        lines.nLast = nEndLine - 1;
    return lines;
}

Edit Highlight(Lines sel, int nLineCount, MarkerKind above, MarkerKind below,
               unsigned long colour, const std::string &selText) {
    Edit edit = {sel.nFirst, sel.nLast, std::string()};
    // Only the markers of a block of its own: the closing marker of a block just
    // above (or the opening one of a block just below) belongs to that block.
    if (sel.nFirst > 0 && above == openingMarker)
        edit.nFrom = sel.nFirst - 1;
    if (sel.nLast < nLineCount - 1 && below == closingMarker)
        edit.nTo = sel.nLast + 1;
    edit.text = szMarker + std::to_string(colour) + "\r\n" + selText + "\r\n" + szMarker;
    return edit;
}

}  // namespace colour_block
