#include "view/block_lines.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "view/commented_blocks.h"
#include "view/keyword_lists.h"

namespace {

const char szCommentMark[] = "//";
const int nMarkLength = 2;

bool BeginsWithMark(const CString &strLine) {
    return std::strncmp(strLine, szCommentMark, nMarkLength) == 0;
}

int Sci(CScintillaWnd &wnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(wnd.SendSciMessage(nMsg, wParam, lParam));
}

// The lexer of one component, its keyword sets and its properties, in another.
void CopyLexer(CScintillaWnd &from, CScintillaWnd &to) {
    const int nLexer = Sci(from, SCI_GETLEXER);
    SetLanguageKeywords(to, nLexer);
    to.SetLexer(nLexer);
    std::string names(static_cast<size_t>(Sci(from, SCI_PROPERTYNAMES)) + 1, '\0');
    Sci(from, SCI_PROPERTYNAMES, 0, reinterpret_cast<LPARAM>(&names[0]));
    names.resize(std::strlen(names.c_str()));
    for (size_t start = 0; start < names.size();) {
        size_t end = names.find('\n', start);
        if (end == std::string::npos)
            end = names.size();
        const std::string name = names.substr(start, end - start);
        start = end + 1;
        const WPARAM wName = reinterpret_cast<WPARAM>(name.c_str());
        std::string value(static_cast<size_t>(Sci(from, SCI_GETPROPERTY, wName)) + 1, '\0');
        Sci(from, SCI_GETPROPERTY, wName, reinterpret_cast<LPARAM>(&value[0]));
        Sci(to, SCI_SETPROPERTY, wName, reinterpret_cast<LPARAM>(value.c_str()));
    }
}

// The block at nLine of a text in which the lines of run have been uncommented: the
// block nLine heads, up to the run's end at most, or else the innermost block around
// it that lies within the run; a block around nLine that reaches further holds lines
// that were comments before.
LineSpan BlockWithinRun(CScintillaWnd &wnd, int nLine, const LineSpan &run) {
    if (Sci(wnd, SCI_GETFOLDLEVEL, nLine) & SC_FOLDLEVELHEADERFLAG) {
        const int nLast = Sci(wnd, SCI_GETLASTCHILD, nLine, -1);
        return {nLine, std::max(nLine, std::min(nLast, run.nLast))};
    }
    for (int nParent = Sci(wnd, SCI_GETFOLDPARENT, nLine); nParent >= run.nFirst;
         nParent = Sci(wnd, SCI_GETFOLDPARENT, nParent)) {
        const int nLast = Sci(wnd, SCI_GETLASTCHILD, nParent, -1);
        if (nLast <= run.nLast)
            return {nParent, nLast};
    }
    return {nLine, nLine};
}

// The lines around nLine that begin with the mark, nLine among them; nFirst > nLast when
// nLine does not begin with it.
LineSpan CommentRunAt(const CTextDocument &doc, int nLine) {
    if (nLine < 0 || nLine >= doc.GetLineCount() || !BeginsWithMark(doc.GetLine(nLine)))
        return {nLine, nLine - 1};
    LineSpan run = {nLine, nLine};
    while (run.nFirst > 0 && BeginsWithMark(doc.GetLine(run.nFirst - 1)))
        run.nFirst--;
    while (run.nLast + 1 < doc.GetLineCount() && BeginsWithMark(doc.GetLine(run.nLast + 1)))
        run.nLast++;
    return run;
}

}  // namespace

LineSpan BlockAt(CScintillaWnd &wnd, int nLine) {
    int nFirst = nLine;
    if (!(Sci(wnd, SCI_GETFOLDLEVEL, nLine) & SC_FOLDLEVELHEADERFLAG))
        nFirst = Sci(wnd, SCI_GETFOLDPARENT, nLine);
    // Outside any block the line stands alone.
    if (nFirst < 0)
        nFirst = nLine;
    const int nLast = Sci(wnd, SCI_GETLASTCHILD, nFirst, -1);
    return {nFirst, nLast < nFirst ? nFirst : nLast};
}

LineSpan UncommentBlockAt(CScintillaWnd &editor, const CTextDocument &doc, int nLine) {
    LineSpan commented;
    if (RecallCommentedBlock(doc, nLine, &commented))
        return commented;
    const LineSpan run = CommentRunAt(doc, nLine);
    if (run.nFirst > run.nLast)
        return BlockAt(editor, nLine);
    // The text around the run stays as it is: what stands there may begin or end the
    // block at nLine, as it did before the block was commented.
    const int nEnd = doc.GetLineCount() - 1;
    std::string text = static_cast<LPCSTR>(doc.GetTextRange(CPoint(0, 0), CPoint(0, run.nFirst)));
    for (int n = run.nFirst; n <= run.nLast; n++) {
        if (n > run.nFirst)
            text += "\r\n";
        text += static_cast<LPCSTR>(doc.GetLine(n)) + nMarkLength;
    }
    text += static_cast<LPCSTR>(doc.GetTextRange(CPoint(doc.GetLineLength(run.nLast), run.nLast),
                                                 CPoint(doc.GetLineLength(nEnd), nEnd)));
    // A line that ends no block follows the text: a block still open at the end takes
    // it in, and so is not one that ends within the run.
    text += "\r\n;";
    CScintillaWnd wnd;
    if (!wnd.CreateHidden())
        return {nLine, nLine};
    // No one listens to this text's changes.
    Sci(wnd, SCI_SETMODEVENTMASK, 0);
    Sci(wnd, SCI_SETUNDOCOLLECTION, 0);
    CopyLexer(editor, wnd);
    Sci(wnd, SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    wnd.Colourise(Sci(wnd, SCI_POSITIONFROMLINE, run.nLast + 2));
    const LineSpan block = BlockWithinRun(wnd, nLine, run);
    wnd.DestroyWindow();
    return block;
}
