/*
 * Finds block edges by stepping through the callbacks until their answers stop being adjacent
 * lines.
 */
#include "view/modified_blocks.h"

namespace {

bool IsModified(int nLine, const ModLineStep &next) {
    return next(nLine - 1) == nLine;
}

// The first line of the block that ends at the modified line.
int BlockStart(int nLine, const ModLineStep &previous) {
    while (nLine > 0 && previous(nLine) == nLine - 1)
        nLine--;
    return nLine;
}

}  // namespace

int NextModifiedBlock(int nLine, const ModLineStep &next) {
    int nLast = nLine;
    int nNext = next(nLast);
    if (IsModified(nLine, next)) {
        // With 3, 4, 5 and 9 modified, a start at 4 moves nLast to 5 and returns 9.
        while (nNext == nLast + 1) {
            nLast = nNext;
            nNext = next(nLast);
        }
    }
    return nNext == nLast ? nLine : nNext;
}

int PreviousModifiedBlock(int nLine, const ModLineStep &next, const ModLineStep &previous) {
    const int nStart = IsModified(nLine, next) ? BlockStart(nLine, previous) : nLine;
    const int nBefore = previous(nStart);
    if (nBefore == nStart)
        return nLine;
    return BlockStart(nBefore, previous);
}
