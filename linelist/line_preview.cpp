/*
 * Gathers the lines around a chosen one into a single string, so that the selection can be given
 * as offsets into that string.
 */
#include "linelist/line_preview.h"

CString DocumentLine(CTextDocument *pDoc, int nLine) {
    return static_cast<CBodyTextDoc *>(pDoc)->GetLineAsString(nLine);
}

void ShowLinePreview(CEdit &wndPreview, CTextDocument *pDoc, int nLine, int nBefore, int nAfter) {
    if (!pDoc)
        return;
    int nFirst = nLine - nBefore;
    if (nFirst < 0)
        nFirst = 0;
    int nEnd = nLine + nAfter;
    if (nEnd > pDoc->GetLineCount())
        nEnd = pDoc->GetLineCount();

    CString strPreview;
    int nSelStart = 0;
    int nSelEnd = 0;
    for (int k = nFirst; k < nEnd; ++k) {
        if (k == nLine)
            nSelStart = strPreview.GetLength();
        strPreview += DocumentLine(pDoc, k);
        strPreview += "\r\n";
        // The two characters of "\r\n" stay outside the selection.
        if (k == nLine)
            nSelEnd = strPreview.GetLength() - 2;
    }
    wndPreview.SetWindowText(strPreview);
    wndPreview.SetSel(nSelStart, nSelEnd);
}
