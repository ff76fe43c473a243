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

    // The entry that an item of the list shows now; null for no item.
    const Entry *ShownEntry(int nItem) const;

    virtual BOOL PreTranslateMessage(MSG *pMsg);

protected:
    virtual void DoDataExchange(CDataExchange *pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();

    afx_msg void OnFilterChange();
    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    afx_msg LRESULT OnDrawItem(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Filter();

    // The names in lower case, made once: a key then costs a search of each name.
    std::vector<std::string> m_loweredNames;
    // The entries that match the filter, in list order. The list holds no items of its
    // own (LBS_NODATA): it is told how many there are and draws these.
    std::vector<size_t> m_shown;
    // The entry whose lines the preview shows.
    const Entry *m_pPreviewed;
};
