/*
 * Remembers recently commented blocks by hash instead of text, in one global queue for all
 * documents. CommentedFingerprint predicts the commented text before the host's command;
 * RememberCommentedBlock hashes the real lines afterwards and stores an entry only if the two
 * agree. RecallCommentedBlock later hashes the places around a line to find such a block again.
 */
#include "view/commented_blocks.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace {

typedef unsigned long long Fingerprint;

// A few blocks per session are enough: the one just commented is what a user takes
// back, and a fingerprint keeps a block of any size small.
const size_t nBlocksKept = 16;

struct CommentedBlock {
    const CTextDocument *pDoc;
    int nFirst;
    int nCount;
    Fingerprint nFirstLine;
    Fingerprint nLines;
};

// Newest last.
std::deque<CommentedBlock> g_commentedBlocks;

// FNV-1a over the lines, each ended by a line feed.
const Fingerprint nFnvOffset = 14695981039346656037ull;
const Fingerprint nFnvPrime = 1099511628211ull;

Fingerprint Mix(Fingerprint n, const char *psz) {
    for (; *psz; psz++) {
        // Without the cast, Cyrillic bytes could sign-extend and flip the upper bits.
        n ^= static_cast<unsigned char>(*psz);
        n *= nFnvPrime;
    }
    return n;
}

Fingerprint LinesFingerprint(const CTextDocument &doc, int nFirst, int nCount, bool bAddMark) {
    Fingerprint n = nFnvOffset;
    for (int nLine = nFirst; nLine < nFirst + nCount; nLine++) {
        const CString strLine = doc.GetLine(nLine);
        // Lines "a" and "" hash as "//a" and ""; a block of one empty line still gets its mark.
        if (bAddMark && !(nCount > 1 && nLine == nFirst + nCount - 1 && strLine.IsEmpty()))
            n = Mix(n, "//");
        // The line feed keeps "ab", "c" apart from "a", "bc".
        n = Mix(Mix(n, strLine), "\n");
    }
    return n;
}

bool LiesAt(const CTextDocument &doc, const CommentedBlock &block, int nFirst) {
    // The first line is checked alone, so most wrong places cost one line's hash, not the whole
    // block's.
    return LinesFingerprint(doc, nFirst, 1, false) == block.nFirstLine &&
           LinesFingerprint(doc, nFirst, block.nCount, false) == block.nLines;
}

}  // namespace

Fingerprint CommentedFingerprint(const CTextDocument &doc, const LineSpan &lines) {
    return LinesFingerprint(doc, lines.nFirst, lines.nLast - lines.nFirst + 1, true);
}

void RememberCommentedBlock(const CTextDocument &doc, const LineSpan &lines, Fingerprint nExpected) {
    const int nCount = lines.nLast - lines.nFirst + 1;
    if (lines.nFirst < 0 || nCount < 1 || lines.nLast >= doc.GetLineCount() ||
        LinesFingerprint(doc, lines.nFirst, nCount, false) != nExpected)
        return;
    if (g_commentedBlocks.size() == nBlocksKept)
        g_commentedBlocks.pop_front();
    g_commentedBlocks.push_back(
        {&doc, lines.nFirst, nCount, LinesFingerprint(doc, lines.nFirst, 1, false), nExpected});
}

BOOL RecallCommentedBlock(const CTextDocument &doc, int nLine, LineSpan *pLines) {
    const int nLineCount = doc.GetLineCount();
    // Newest first, so the latest matching block wins.
    for (auto it = g_commentedBlocks.rbegin(); it != g_commentedBlocks.rend(); ++it) {
        const CommentedBlock &block = *it;
        if (block.pDoc != &doc || block.nCount > nLineCount)
            continue;
        // Of the places that hold nLine, the one nearest to where the block was.
        const int nLow = std::max(0, nLine - block.nCount + 1);
        // For nLine 10 and a block of 4 lines, the first line may be 7 to 10; in a text of 12
        // lines, only 7 or 8.
        const int nHigh = std::min(nLine, nLineCount - block.nCount);
        int nFound = -1;
        for (int nFirst = nLow; nFirst <= nHigh; nFirst++) {
            // Distance is tested before the costlier hashing; of two equally near places the upper
            // one stays.
            if ((nFound < 0 || std::abs(nFirst - block.nFirst) < std::abs(nFound - block.nFirst)) &&
                LiesAt(doc, block, nFirst))
                nFound = nFirst;
        }
        if (nFound >= 0) {
            *pLines = {nFound, nFound + block.nCount - 1};
            return TRUE;
        }
    }
    return FALSE;
}
