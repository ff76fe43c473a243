#include "view/fold_hint.h"

int FoldHintLastLine(int nHeader, int nLastChild, unsigned int nLinesCount) {
    // Computed wide: a last child before the header (an answer of -1) or a count near
    // the top of its range must neither wrap around nor reach past the limits.
    long long nLast = nLastChild < nHeader ? nHeader : nLastChild;
    if (nLinesCount != 0) {
        const long long nLimit = static_cast<long long>(nHeader) + nLinesCount - 1;
        if (nLast > nLimit)
            nLast = nLimit;
    }
    if (nLast > static_cast<long long>(nHeader) + nFoldHintMaxLines)
        nLast = static_cast<long long>(nHeader) + nFoldHintMaxLines;
    return static_cast<int>(nLast);
}

void FoldHintTipText(std::string &text) {
    for (size_t i = 1; i < text.size(); i++) {
        if (text[i] == '\r')
            text[i] = ' ';
    }
}
