// Putting a changed block back as it was saved, as an edit rule: the host selection the
// block's lines take and the text that replaces them. Without windows, so that the rule
// is tested as a table of cases.
#pragma once

#include <functional>
#include <string>

namespace saved_block {

// Host coordinates: a column and a line.
struct Point {
    int nCol;
    int nLine;
};

struct Edit {
    Point from;
    Point to;
    std::string text;
};

// The block's lines [nFirst, nEnd) of a text of nLines lines become the saved lines
// strSaved, each ending in "\r\n" (none for a block of new lines); nFirst == nEnd is a
// place where saved lines were deleted, nLines itself the place below the last line.
// The last line of the text has no line end, and keeps none.
Edit Revert(int nFirst, int nEnd, int nLines, const std::function<int(int)> &lineLength,
            std::string strSaved);

// The call tip over a changed block's marker: its saved lines, at most nMaxLines of
// them, and what the block is when it has none or when it is a deletion place.
std::string TipText(const std::string &strSaved, bool bDeletion, int nMaxLines);

}  // namespace saved_block
