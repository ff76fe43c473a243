// The modal list of a module's bookmarked or modified lines, each with its number
// and text, over a preview of the text around the selected line.
#pragma once

#include <afxwin.h>

#include <text_document.h>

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

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    virtual BOOL OnInitDialog();

    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    DECLARE_MESSAGE_MAP()

private:
    int FirstLine();
    int NextLine(int nLine);
};
