// What a text document holds, for the editor of this library.
#pragma once

#include "text_document.h"
#include "text_lines.h"

struct CTextDocumentData {
    txtedt::TextLines text;
    txtedt::BookmarkSet bookmarks;
    txtedt::TextPoint selStart{0, 0};
    txtedt::TextPoint selEnd{0, 0};
    BOOL bReadOnly = FALSE;
};

struct CTextDocumentAccess {
    static const txtedt::TextLines& Text(const CTextDocument* pDoc) { return pDoc->m_pData->text; }
};
