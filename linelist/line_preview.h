// The preview field of the line-list dialogs: the lines around one line of a module,
// that line selected.
#pragma once

#include <afxwin.h>

#include <text_document.h>

#include "linelist/reference_list.h"

// The text of a line without its line end.
CString DocumentLine(CTextDocument *pDoc, int nLine);

// Lines nLine - nBefore to nLine + nAfter - 1, as far as the document goes, and then
// pszTail.
void ShowLinePreview(CEdit &wndPreview, CTextDocument *pDoc, int nLine, int nBefore, int nAfter,
                     LPCSTR pszTail = "");
// The same from a text no document holds.
void ShowLinePreview(CEdit &wndPreview, const CModuleLines &lines, int nLine, int nBefore, int nAfter);
