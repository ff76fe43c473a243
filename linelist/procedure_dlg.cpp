// The procedure list: refilled on every change of the filter, previewed on every
// selection.
#include "linelist/procedure_dlg.h"

#include "editor/cp1251.h"
#include "linelist/line_preview.h"
#include "resource.h"

namespace {

// The header and the lines after it.
const int nPreviewLines = 12;

}  // namespace

// Both strings are lowered before the substring search. An empty filter is found at position 0, so
// it lets every name through.
bool MatchesFilter(const std::string &strName, const std::string &strFilter) {
    return Lowered1251(strName).find(Lowered1251(strFilter)) != std::string::npos;
}

BEGIN_MESSAGE_MAP(CProcedureDlg, CDialog)
    ON_EN_CHANGE(IDC_PROCEDURE_FILTER, OnFilterChange)
    ON_LBN_SELCHANGE(IDC_LINE_LIST, OnSelChange)
    ON_LBN_DBLCLK(IDC_LINE_LIST, OnDblClk)
END_MESSAGE_MAP()

CProcedureDlg::CProcedureDlg(CWnd *pParent)
    : CDialog(IDD_PROCEDURE_DLG, pParent), m_pDoc(NULL), m_nLine(-1) {
}

CProcedureDlg::~CProcedureDlg() {
}

void CProcedureDlg::DoDataExchange(CDataExchange *pDX) {
    DDX_Control(pDX, IDC_PROCEDURE_FILTER, m_wndFilter);
    DDX_Control(pDX, IDC_LINE_LIST, m_wndList);
    DDX_Control(pDX, IDC_LINE_PREVIEW, m_wndPreview);
}

// The base call has to come first: it runs DoDataExchange, which attaches the controls that Fill
// and SetFocus use.
BOOL CProcedureDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fill();
    // The user starts typing the filter at once.
    m_wndFilter.SetFocus();
    // FALSE makes the dialog manager keep the focus set above; TRUE would let it choose the
    // control itself.
    return FALSE;
}

// The arrow and page keys in the filter field move through the list, so that typing
// and choosing need no change of focus.
BOOL CProcedureDlg::PreTranslateMessage(MSG *pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_wndFilter.GetSafeHwnd()) {
        switch (pMsg->wParam) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            // The list box moves its own selection and reports it through LBN_SELCHANGE, which
            // brings the preview up to date.
            m_wndList.SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            // The key is used up here, so the caret of the filter field does not move as well.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CProcedureDlg::Fill() {
    CString strFilter;
    m_wndFilter.GetWindowText(strFilter);
    const std::string filter(static_cast<LPCSTR>(strFilter));

    m_wndList.ResetContent();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!MatchesFilter(m_entries[i].strName, filter))
            continue;
        // The item data holds the index into m_entries, because list positions differ once names
        // are filtered out: if only entry 2 matches, it is item 0 with data 2. m_entries must
        // therefore not change while the list is shown.
        const int nItem = m_wndList.AddString(m_entries[i].strLabel.c_str());
        m_wndList.SetItemData(nItem, i);
    }
    const BOOL bAny = m_wndList.GetCount() > 0;
    GetDlgItem(IDOK)->EnableWindow(bAny);
    if (bAny) {
        m_wndList.SetCurSel(0);
        // SetCurSel sends no LBN_SELCHANGE, so the preview is refreshed by a direct call.
        OnSelChange();
    } else {
        m_wndPreview.SetWindowText("");
    }
}

void CProcedureDlg::OnFilterChange() {
    Fill();
}

void CProcedureDlg::OnSelChange() {
    const int nItem = m_wndList.GetCurSel();
    if (nItem == LB_ERR)
        return;
    const Entry &entry = m_entries[m_wndList.GetItemData(nItem)];
    ShowLinePreview(m_wndPreview, m_pDoc, entry.nLine, 0, nPreviewLines);
}

// Without a selection the dialog stays open and m_nLine keeps its value; otherwise the line is
// stored before the base call ends the dialog.
void CProcedureDlg::OnOK() {
    const int nItem = m_wndList.GetCurSel();
    if (nItem == LB_ERR)
        return;
    m_nLine = m_entries[m_wndList.GetItemData(nItem)].nLine;
    CDialog::OnOK();
}

void CProcedureDlg::OnDblClk() {
    OnOK();
}
