// The procedure list: a virtual list box, so that a key in the filter costs a search of
// the names and a repaint of the items in sight, however many procedures there are; the
// preview follows the selection.
#include "linelist/procedure_dlg.h"

#include "editor/cp1251.h"
#include "linelist/line_preview.h"
#include "resource.h"

namespace {

// The header and the lines after it.
const int nPreviewLines = 12;

}  // namespace

BEGIN_MESSAGE_MAP(CProcedureDlg, CDialog)
    ON_EN_CHANGE(IDC_PROCEDURE_FILTER, OnFilterChange)
    ON_LBN_SELCHANGE(IDC_LINE_LIST, OnSelChange)
    ON_LBN_DBLCLK(IDC_LINE_LIST, OnDblClk)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItem)
END_MESSAGE_MAP()

CProcedureDlg::CProcedureDlg(CWnd *pParent)
    : CDialog(IDD_PROCEDURE_DLG, pParent), m_pDoc(NULL), m_nLine(-1), m_pPreviewed(NULL) {
}

CProcedureDlg::~CProcedureDlg() {
}

const CProcedureDlg::Entry *CProcedureDlg::ShownEntry(int nItem) const {
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_shown.size())
        return NULL;
    return &m_entries[m_shown[nItem]];
}

void CProcedureDlg::DoDataExchange(CDataExchange *pDX) {
    DDX_Control(pDX, IDC_PROCEDURE_FILTER, m_wndFilter);
    DDX_Control(pDX, IDC_LINE_LIST, m_wndList);
    DDX_Control(pDX, IDC_LINE_PREVIEW, m_wndPreview);
}

BOOL CProcedureDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // An owner-drawn list measures its items before the dialog gives it its font: the
    // items are as high as the font's lines, as in a list of strings.
    const HWND hList = m_wndList.GetSafeHwnd();
    if (HDC hDC = ::GetDC(hList)) {
        const HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(m_wndList.SendMessage(WM_GETFONT)));
        TEXTMETRICA tm;
        if (::GetTextMetricsA(hDC, &tm))
            m_wndList.SendMessage(LB_SETITEMHEIGHT, 0, tm.tmHeight);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(hList, hDC);
    }
    m_loweredNames.clear();
    for (const Entry &entry : m_entries)
        m_loweredNames.push_back(Lowered1251(entry.strName));
    m_pPreviewed = NULL;
    Filter();
    // The user starts typing the filter at once.
    m_wndFilter.SetFocus();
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

// A name matches a filter that it contains, in any case. The first match is chosen.
void CProcedureDlg::Filter() {
    CString strFilter;
    m_wndFilter.GetWindowText(strFilter);
    const std::string filter = Lowered1251(static_cast<LPCSTR>(strFilter));

    m_shown.clear();
    for (size_t i = 0; i < m_loweredNames.size(); ++i) {
        if (m_loweredNames[i].find(filter) != std::string::npos)
            m_shown.push_back(i);
    }
    // The list is drawn once it is all set, count, scroll bar and selection alike; the
    // same number of items may show other entries now.
    m_wndList.SetRedraw(FALSE);
    m_wndList.SendMessage(LB_SETCOUNT, m_shown.size());
    const BOOL bAny = !m_shown.empty();
    if (bAny)
        m_wndList.SetCurSel(0);
    m_wndList.SetRedraw(TRUE);
    m_wndList.Invalidate();
    GetDlgItem(IDOK)->EnableWindow(bAny);
    OnSelChange();
}

void CProcedureDlg::OnFilterChange() {
    Filter();
}

// The preview changes only with the procedure chosen: most keys of a filter keep the
// first match where it was.
void CProcedureDlg::OnSelChange() {
    const Entry *pEntry = ShownEntry(m_wndList.GetCurSel());
    if (pEntry == m_pPreviewed)
        return;
    m_pPreviewed = pEntry;
    if (pEntry)
        ShowLinePreview(m_wndPreview, m_pDoc, pEntry->nLine, 0, nPreviewLines);
    else
        m_wndPreview.SetWindowText("");
}

void CProcedureDlg::OnOK() {
    const Entry *pEntry = ShownEntry(m_wndList.GetCurSel());
    if (!pEntry)
        return;
    m_nLine = pEntry->nLine;
    CDialog::OnOK();
}

void CProcedureDlg::OnDblClk() {
    OnOK();
}

// An item drawn as a list of strings draws its own: the label in the list's font, in
// the selection's colours when selected, and the focus frame.
LRESULT CProcedureDlg::OnDrawItem(WPARAM wParam, LPARAM lParam) {
    const DRAWITEMSTRUCT &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
    if (wParam != IDC_LINE_LIST)
        return Default();
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool bSelected = (item.itemState & ODS_SELECTED) != 0;
        const COLORREF crOldText =
            ::SetTextColor(item.hDC, ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const COLORREF crOldBack = ::SetBkColor(item.hDC, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const Entry *pEntry = ShownEntry(static_cast<int>(item.itemID));
        ::ExtTextOutA(item.hDC, item.rcItem.left + 1, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
                      pEntry ? pEntry->strLabel.c_str() : "",
                      pEntry ? static_cast<UINT>(pEntry->strLabel.size()) : 0, NULL);
        ::SetTextColor(item.hDC, crOldText);
        ::SetBkColor(item.hDC, crOldBack);
        if (item.itemState & ODS_FOCUS)
            ::DrawFocusRect(item.hDC, &item.rcItem);
    } else if (item.itemAction & ODA_FOCUS) {
        ::DrawFocusRect(item.hDC, &item.rcItem);
    }
    return TRUE;
}
