#include "linelist/line_preview.h"

#include <functional>

namespace {

void ShowLines(CEdit &wndPreview, int nLineCount, const std::function<CString(int)> &line, int nLine,
               int nBefore, int nAfter, LPCSTR pszTail = "") {
    int nFirst = nLine - nBefore;
    if (nFirst < 0)
        nFirst = 0;
    int nEnd = nLine + nAfter;
    if (nEnd > nLineCount)
        nEnd = nLineCount;

    CString strPreview;
    int nSelStart = 0;
    int nSelEnd = 0;
    for (int k = nFirst; k < nEnd; ++k) {
        if (k == nLine)
            nSelStart = strPreview.GetLength();
        strPreview += line(k);
        strPreview += "\r\n";
        if (k == nLine)
            nSelEnd = strPreview.GetLength() - 2;
    }
    strPreview += pszTail;
    wndPreview.SetWindowText(strPreview);
    wndPreview.SetSel(nSelStart, nSelEnd);
}

}  // namespace

CString DocumentLine(CTextDocument *pDoc, int nLine) {
    return static_cast<CBodyTextDoc *>(pDoc)->GetLineAsString(nLine);
}

void ShowLinePreview(CEdit &wndPreview, CTextDocument *pDoc, int nLine, int nBefore, int nAfter,
                     LPCSTR pszTail) {
    if (!pDoc)
        return;
    ShowLines(wndPreview, pDoc->GetLineCount(), [pDoc](int k) { return DocumentLine(pDoc, k); }, nLine, nBefore,
              nAfter, pszTail);
}

void ShowLinePreview(CEdit &wndPreview, const CModuleLines &lines, int nLine, int nBefore, int nAfter) {
    ShowLines(wndPreview, lines.LineCount(), [&lines](int k) { return lines.Line(k); }, nLine, nBefore, nAfter);
}
