// Putting a changed block back as saved: the host selection its lines take and the text
// that replaces them, at the end of the text too, whose last line has no line end; and
// the tip over a block's marker.
#include <gtest/gtest.h>

#include "view/saved_block.h"

using namespace saved_block;

namespace {

TEST(SavedBlock, RevertSelectsTheBlocksLinesAndGivesTheSavedOnes) {
    // A text of 5 lines, each 4 long.
    const auto length = [](int) { return 4; };
    struct Case {
        const char *pszName;
        int nFirst, nEnd;
        const char *pszSaved;
        Point from, to;
        const char *pszText;
    } cases[] = {
        {"changed lines inside", 1, 3, "a\r\n", {0, 1}, {0, 3}, "a\r\n"},
        {"new lines inside", 1, 2, "", {0, 1}, {0, 2}, ""},
        {"deleted lines inside", 2, 2, "a\r\nb\r\n", {0, 2}, {0, 2}, "a\r\nb\r\n"},
        {"changed lines to the end", 3, 5, "a\r\nb\r\n", {0, 3}, {4, 4}, "a\r\nb"},
        {"new lines at the end", 3, 5, "", {4, 2}, {4, 4}, ""},
        {"every line new", 0, 5, "", {0, 0}, {4, 4}, ""},
        {"deleted below the last line", 5, 5, "a\r\nb\r\n", {4, 4}, {4, 4}, "\r\na\r\nb"},
    };
    for (const Case &c : cases) {
        const Edit edit = Revert(c.nFirst, c.nEnd, 5, length, c.pszSaved);
        EXPECT_EQ(edit.from.nCol, c.from.nCol) << c.pszName;
        EXPECT_EQ(edit.from.nLine, c.from.nLine) << c.pszName;
        EXPECT_EQ(edit.to.nCol, c.to.nCol) << c.pszName;
        EXPECT_EQ(edit.to.nLine, c.to.nLine) << c.pszName;
        EXPECT_EQ(edit.text, c.pszText) << c.pszName;
    }
}

TEST(SavedBlock, TipShowsTheSavedLinesUpToTheLimit) {
    EXPECT_EQ(TipText("а\r\n\tб\r\n", false, 10), "а\n\tб");
    EXPECT_EQ(TipText("а\r\nб\r\nв\r\n", false, 2), "а\nб\n...");
    EXPECT_EQ(TipText("а\r\n", true, 10), "строки удалены:\nа");
    EXPECT_EQ(TipText("", false, 10), "строки добавлены");
}

}  // namespace
