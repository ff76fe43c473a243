/*
 * Adds to the text editor a GetDocument that gives the text document, and a call of UpdateBars
 * after the initial update.
 */
#include "text_editor.h"

IMPLEMENT_DYNCREATE(CBodyTextView, CTextEditor)

BEGIN_MESSAGE_MAP(CBodyTextView, CTextEditor)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CBodyTextView::CBodyTextView() {
}

CBodyTextView::~CBodyTextView() {
}

CTextDocument* CBodyTextView::GetDocument() const {
    return GetTextDocument();
}

void CBodyTextView::OnInitialUpdate() {
    CTextEditor::OnInitialUpdate();
    UpdateBars(0);
}

void CBodyTextView::OnDestroy() {
    CTextEditor::OnDestroy();
}
