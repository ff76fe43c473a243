/*
 * Ties a workbook to its module text by two pointers, m_pTextDoc and m_pWorkBook, which
 * SetTextDocument sets and clears together. Saving writes the text document, and closing takes
 * down both documents, the module first.
 */
#include "workbook.h"

#include "common/patchable.h"

IMPLEMENT_DYNCREATE(CWBModuleDoc, CBodyTextDoc)

CWBModuleDoc::CWBModuleDoc() : m_pWorkBook(NULL) {
}

CWBModuleDoc::~CWBModuleDoc() {
}

IMPLEMENT_DYNCREATE(CMDDescriptionDoc, CBodyTextDoc)

CMDDescriptionDoc::CMDDescriptionDoc() {
}

CMDDescriptionDoc::~CMDDescriptionDoc() {
}

IMPLEMENT_DYNCREATE(CWorkBookDoc, CDocument)

CWorkBookDoc::CWorkBookDoc() : m_pTextDoc(NULL), m_bModulePage(TRUE) {
}

CWorkBookDoc::~CWorkBookDoc() {
    // The module can outlive the workbook and must not keep a pointer to it.
    if (m_pTextDoc)
        m_pTextDoc->m_pWorkBook = NULL;
}

CDocument* CWorkBookDoc::GetActiveDocument() {
    if (m_bModulePage && m_pTextDoc)
        return m_pTextDoc;
    return this;
}

CTextDocument* CWorkBookDoc::GetTextDocument() {
    return m_pTextDoc;
}

void CWorkBookDoc::SetTextDocument(CWBModuleDoc* pDoc) {
    // The former module is only unlinked, not closed.
    if (m_pTextDoc)
        m_pTextDoc->m_pWorkBook = NULL;
    m_pTextDoc = pDoc;
    if (pDoc)
        pDoc->m_pWorkBook = this;
}

void CWorkBookDoc::SetModulePageActive(BOOL bActive) {
    m_bModulePage = bActive;
}

HOST_PATCHABLE BOOL CWorkBookDoc::DoFileSave() {
    if (!m_pTextDoc)
        return 0;
    CString strPath = GetPathName();
    if (strPath.IsEmpty())
        strPath = m_pTextDoc->GetPathName();
    if (strPath.IsEmpty()) {
        AfxMessageBox("Внешняя обработка не сохранена: у нее нет файла.", MB_ICONEXCLAMATION);
        return 0;
    }
    if (!m_pTextDoc->SaveFile(strPath))
        return 0;
    // Cleared only after the write succeeded, so a failed save leaves both documents marked as
    // they were.
    m_pTextDoc->SetModifiedFlag(FALSE);
    SetModifiedFlag(FALSE);
    return 1;
}

void CWorkBookDoc::OnCloseDocument() {
    // The module closes first, through its own OnCloseDocument.
    if (CWBModuleDoc* pText = m_pTextDoc) {
        // Unlinked before it closes, so that the destructor does not write to a module that is
        // gone.
        SetTextDocument(NULL);
        pText->OnCloseDocument();
    }
    CDocument::OnCloseDocument();
}

IMPLEMENT_DYNCREATE(CWorkBookSplitter, CSplitterWnd)

CWorkBookSplitter::CWorkBookSplitter() {
}

CWorkBookSplitter::~CWorkBookSplitter() {
}
