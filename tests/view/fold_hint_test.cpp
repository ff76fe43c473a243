// How many lines a fold hint shows, and the call tip's text.
#include <gtest/gtest.h>

#include <climits>

#include "view/fold_hint.h"

namespace {

// Checks the hint's line arithmetic and its text without opening a window. The expected last line
// is the smallest of nLastChild, nHeader + nLinesCount - 1 and nHeader + 100: for 10, 510 and 30
// that is 39. A count of 0 leaves out the middle limit, and an nLastChild of -1 gives the header
// itself.
struct LastLineCase {
    const char *pszName;
    int nHeader;
    int nLastChild;
    unsigned int nLinesCount;
    int nExpected;
};

TEST(FoldHintLines, LastLineKeepsToTheSettingAndTheMaximum) {
    const LastLineCase aCases[] = {
        {"long block, default 30: header and 29 lines", 10, 510, 30, 39},
        {"long block, 0: header and 100 lines", 10, 510, 0, 110},
        {"setting above the maximum", 10, 510, 500, 110},
        {"short block under the setting", 10, 14, 30, 14},
        {"block exactly as long as the setting", 10, 39, 30, 39},
        {"setting of one line: the header alone", 10, 510, 1, 10},
        {"no last child: the header alone", 10, -1, 30, 10},
        {"no last child, no limit", 10, -1, 0, 10},
        {"setting at the top of its range", 10, 510, UINT_MAX, 110},
        {"header near the top of the numbers", INT_MAX - 5, INT_MAX - 1, 30, INT_MAX - 1},
    };
    for (const LastLineCase &c : aCases)
        EXPECT_EQ(FoldHintLastLine(c.nHeader, c.nLastChild, c.nLinesCount), c.nExpected) << c.pszName;
}

TEST(FoldHintText, CarriageReturnsBecomeBlanksButTheFirst) {
    // The carriage return at index 0 stays and the three later ones turn into blanks in place, so
    // the length remains 9.
    std::string text = "\rA\r\nB\r\n\rC";
    FoldHintTipText(text);
    EXPECT_EQ(text, "\rA \nB \n C");
    std::string empty;
    FoldHintTipText(empty);
    EXPECT_EQ(empty, "");
}

}  // namespace
