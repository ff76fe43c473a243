// What a text document holds, for the editor of this library.
#pragma once

#include "text_document.h"
#include "text_lines.h"

#include <string>
#include <vector>

struct CTextDocumentData {
    txtedt::TextLines text;
    txtedt::BookmarkSet bookmarks;
    txtedt::TextPoint selStart{0, 0};
    txtedt::TextPoint selEnd{0, 0};
    BOOL bReadOnly = FALSE;
    // What the file's lines end with; the text in memory is CR LF lines whatever it is.
    std::string fileLineEnd = "\r\n";

    // What each replacement took away, newest last, so that Undo can put it back.
    struct UndoStep {
        txtedt::TextPoint start;
        txtedt::TextPoint end;    // after the text that was put in
        std::string removed;
    };
    std::vector<UndoStep> undo;
    bool bUndoing = false;
    static const size_t nMaxUndo = 10000;
};

struct CTextDocumentAccess {
    static const txtedt::TextLines& Text(const CTextDocument* pDoc) { return pDoc->m_pData->text; }
};
