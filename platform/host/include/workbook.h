// Seven.dll: workbooks (forms with their module), module and description documents,
// and the splitter of workbook windows.
#pragma once

#include <afxext.h>

#include "host_api.h"
#include "text_document.h"

class CWorkBookDoc;

// The module text of a workbook.
class SEVEN_API CWBModuleDoc : public CBodyTextDoc {
    DECLARE_DYNCREATE(CWBModuleDoc)
public:
    CWBModuleDoc();
    ~CWBModuleDoc();

    CWorkBookDoc* m_pWorkBook;   // the workbook it belongs to, or NULL
};

// The description text of a configuration object.
class SEVEN_API CMDDescriptionDoc : public CBodyTextDoc {
    DECLARE_DYNCREATE(CMDDescriptionDoc)
public:
    CMDDescriptionDoc();
    ~CMDDescriptionDoc();
};

// A workbook: a form whose pages are the dialog and its module text. Its text document
// is owned by the workbook: closing the workbook closes it.
class SEVEN_API CWorkBookDoc : public CDocument {
    DECLARE_DYNCREATE(CWorkBookDoc)
public:
    CWorkBookDoc();
    ~CWorkBookDoc();

    // The document of the page being shown: the module text while the module page is
    // active, else the workbook itself.
    CDocument* GetActiveDocument();
    // The module text document (NULL before SetTextDocument).
    CTextDocument* GetTextDocument();

    void SetTextDocument(CWBModuleDoc* pDoc);
    // TRUE: the module page is the active one.
    void SetModulePageActive(BOOL bActive);

    // Writes the module text into the workbook's file (its path name, or the text
    // document's when the workbook has none); 1 when saved.
    virtual BOOL DoFileSave();
    virtual void OnCloseDocument();

private:
    CWBModuleDoc* m_pTextDoc;
    BOOL m_bModulePage;
};

// The splitter of a workbook window; its panes are created like any splitter's.
class SEVEN_API CWorkBookSplitter : public CSplitterWnd {
    DECLARE_DYNCREATE(CWorkBookSplitter)
public:
    CWorkBookSplitter();
    ~CWorkBookSplitter();
};
