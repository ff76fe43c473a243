// Block steps over modified-line marks, with next and previous answering as the
// component does: the given line when there is none in that direction.
#include <gtest/gtest.h>

#include <string>

#include "view/modified_blocks.h"

namespace {

// marks: one character a line, 'x' modified.
ModLineStep Next(const std::string &marks) {
    return [marks](int nLine) {
        for (int k = nLine + 1 < 0 ? 0 : nLine + 1; k < static_cast<int>(marks.size()); ++k)
            if (marks[k] == 'x')
                return k;
        return nLine;
    };
}

ModLineStep Previous(const std::string &marks) {
    return [marks](int nLine) {
        for (int k = nLine - 1; k >= 0; --k)
            if (marks[k] == 'x')
                return k;
        return nLine;
    };
}

struct Case {
    const char *marks;
    int nFrom;
    int nNext;
    int nPrevious;
};

const Case cases[] = {
    {"..xxx..xx.", 0, 2, 0},   // before every block
    {"..xxx..xx.", 3, 7, 3},   // inside the first block: no block before it
    {"..xxx..xx.", 8, 8, 2},   // inside the last block
    {"..xxx..xx.", 9, 9, 7},   // after every block
    {"..xxx..xx.", 5, 7, 2},   // between two blocks
    {"xx.x", 0, 3, 0},         // a block on the first line
    {"xx.x", 3, 3, 0},
    {"....", 2, 2, 2},         // nothing modified
    {"xxxx", 1, 1, 1},         // one block over the whole text
};

TEST(ModifiedBlocks, StepsLandOnTheFirstLineOfTheNeighbouringBlock) {
    for (const Case &c : cases) {
        const std::string marks = c.marks;
        EXPECT_EQ(NextModifiedBlock(c.nFrom, Next(marks)), c.nNext) << marks << " from " << c.nFrom;
        EXPECT_EQ(PreviousModifiedBlock(c.nFrom, Next(marks), Previous(marks)), c.nPrevious)
            << marks << " from " << c.nFrom;
    }
}

}  // namespace
