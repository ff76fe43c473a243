/*
 * Works out which stretch of the text a changed block takes and what goes there to bring its saved
 * lines back, and words the tip for such a block; neither function keeps state.
 */
#include "view/saved_block.h"

namespace saved_block {

Edit Revert(int nFirst, int nEnd, int nLines, const std::function<int(int)> &lineLength,
            std::string strSaved) {
    if (nEnd < nLines)
        return {{0, nFirst}, {0, nEnd}, strSaved};
    // The block reaches the end of the text, whose last line has no line end.
    const int nLast = nLines - 1;
    const Point ptEnd = {lineLength(nLast), nLast};
    const bool bSaved = strSaved.size() >= 2;
    if (bSaved)
        strSaved.resize(strSaved.size() - 2);
    // Only appending is left: the line end cut from the back goes to the front, so "a\r\n" becomes
    // "\r\na".
    if (nFirst >= nLines)
        return {ptEnd, ptEnd, bSaved ? "\r\n" + strSaved : std::string()};
    if (!bSaved && nFirst > 0)
        return {{lineLength(nFirst - 1), nFirst - 1}, ptEnd, std::string()};
    return {{0, nFirst}, ptEnd, strSaved};
}

std::string TipText(const std::string &strSaved, bool bDeletion, int nMaxLines) {
    std::string text = bDeletion ? "строки удалены:\n" : "";
    if (strSaved.empty())
        return text + "строки добавлены";
    int nLines = 0;
    for (size_t i = 0; i < strSaved.size();) {
        size_t nEnd = strSaved.find("\r\n", i);
        if (nEnd == std::string::npos)
            nEnd = strSaved.size();
        // Reached only when a further saved line exists, so exactly nMaxLines lines get no dots.
        if (nLines == nMaxLines) {
            text += "\n...";
            return text;
        }
        if (nLines > 0)
            text += '\n';
        text.append(strSaved, i, nEnd - i);
        nLines++;
        i = nEnd + 2;
    }
    return text;
}

}  // namespace saved_block
