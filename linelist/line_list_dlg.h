// The modal list of a module's bookmarked or modified lines, each with its number
// and text, over a preview of the text around the selected line.
#pragma once

#include <afxwin.h>

#include <text_document.h>

#include "linelist/reference_list.h"

class CScintillaWnd;

class CLineListDlg : public CDialog {
public:
    explicit CLineListDlg(CWnd *pParent = NULL);
    virtual ~CLineListDlg();

    CEdit m_wndPreview;
    CListBox m_wndList;
    // Set by the caller before DoModal: the module's document, its component window
    // (asked for the modified lines) and which of the two lists to show.
    CTextDocument *m_pDoc;
    CScintillaWnd *m_pEditor;
    // The line (from 0) of the item selected last; -1 when none was.
    int m_nLine;
    BOOL m_bBookmarks;
    // Set instead of the document for the third list: the lines of the configuration's
    // modules where a name is used. m_nReference is then the index of the reference
    // selected last (-1 when none was), and m_nLine its line.
    const CReferenceList *m_pReferences;
    int m_nReference;

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    virtual BOOL OnInitDialog();

    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    DECLARE_MESSAGE_MAP()

private:
    void FillLines();
    void FillReferences();
    int FirstLine();
    int NextLine(int nLine);
    BOOL ShowChangedBlock(int nLine);
};
