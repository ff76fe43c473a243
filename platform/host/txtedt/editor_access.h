// The editor's working parts shared by its source files: the text it shows, its
// selection as the typing rules see it, and carrying out one replacement.
#pragma once

#include "document_data.h"
#include "text_editor.h"
#include "typing.h"

#include <string>

struct CTextEditorAccess {
    static const int nTabWidth = 4;

    // The document's text; an empty one when the editor has no text document.
    static const txtedt::TextLines& Text(const CTextEditor* pEditor);
    static txtedt::Selection Selection(const CTextEditor* pEditor);
    static txtedt::TextPoint Caret(const CTextEditor* pEditor) { return Selection(pEditor).caret; }

    // Selects from anchor to caret (through MoveCaret) and shows the caret.
    static void Select(CTextEditor* pEditor, txtedt::TextPoint anchor, txtedt::TextPoint caret);
    // Carries out r through the document's Replace, then puts the selection where r
    // says. A read-only document refuses with a beep; FALSE then, or when r is empty.
    static BOOL Apply(CTextEditor* pEditor, const txtedt::Replacement& r);

    // Display column of character column nColumn of a line (tabs expanded), and back.
    static int DisplayColumn(const std::string& line, int nColumn);
    static int CharColumn(const std::string& line, int nDisplayColumn);
    static std::string Expand(const std::string& line);

    // Width of the bookmark margin, in pixels.
    static int MarginWidth(const CTextEditor* pEditor) { return pEditor->m_cxChar * 2; }
    static int LineHeight(const CTextEditor* pEditor) { return pEditor->m_cyChar; }
    static int CharWidth(const CTextEditor* pEditor) { return pEditor->m_cxChar; }
    // Whole lines that fit in the window (at least 1).
    static int PageLines(const CTextEditor* pEditor);
    // The text point under a client point.
    static txtedt::TextPoint HitTest(const CTextEditor* pEditor, CPoint point);
    static BOOL& Dragging(CTextEditor* pEditor) { return pEditor->m_bDragging; }

    // Clipboard, as CF_TEXT.
    static void CopyToClipboard(CTextEditor* pEditor, const CString& strText);
    static CString PasteFromClipboard(CTextEditor* pEditor);
};

inline CPoint ToCPoint(txtedt::TextPoint pt) {
    return CPoint(pt.x, pt.y);
}

inline txtedt::TextPoint ToTextPoint(CPoint pt) {
    return txtedt::TextPoint{pt.x, pt.y};
}

// The instance handle of TxtEdt.dll, for its dialog templates.
HINSTANCE TxtEdtInstance();
