// The modal list of a module's procedures and functions in text order, filtered as
// the user types into the field above it, over a preview of the selected one's first
// lines: the line list's look, chosen by name instead of by line.
#pragma once

#include <afxwin.h>

#include <text_document.h>

#include <string>
#include <vector>

class CProcedureDlg : public CDialog {
public:
    struct Entry {
        std::string strName;   // what the filter matches
        std::string strLabel;  // what the list shows
        int nLine;             // the header's line, from 0
    };

    explicit CProcedureDlg(CWnd *pParent = NULL);
    virtual ~CProcedureDlg();

    CEdit m_wndFilter;
    CListBox m_wndList;
    CEdit m_wndPreview;
    // Set by the caller before DoModal: the module's document (for the preview) and
    // its procedures.
    CTextDocument *m_pDoc;
    std::vector<Entry> m_entries;
    // The line of the procedure chosen; -1 when none was.
    int m_nLine;

    virtual BOOL PreTranslateMessage(MSG *pMsg);

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();

    afx_msg void OnFilterChange();
    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
};

// A procedure name matches a filter that it contains, in any case (Windows-1251).
bool MatchesFilter(const std::string &strName, const std::string &strFilter);
