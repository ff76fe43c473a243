// The line list: filled once when the dialog opens, previewed on every selection.
#include "linelist/line_list_dlg.h"

#include "editor/scintilla_wnd.h"
#include "linelist/line_preview.h"
#include "resource.h"

namespace {

// Lines shown in the preview before and after the selected one.
const int nPreviewBefore = 5;
const int nPreviewAfter = 6;
// A changed block's preview: the lines around it and at most so many of its own.
const int nBlockPreviewAround = 2;
const int nBlockPreviewLines = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CLineListDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_LINE_LIST, OnSelChange)
    ON_LBN_DBLCLK(IDC_LINE_LIST, OnDblClk)
END_MESSAGE_MAP()

CLineListDlg::CLineListDlg(CWnd *pParent)
    : CDialog(IDD_LINE_LIST_DLG, pParent), m_pDoc(NULL), m_pEditor(NULL), m_nLine(-1),
      m_bBookmarks(FALSE), m_pReferences(NULL), m_nReference(-1) {
}

CLineListDlg::~CLineListDlg() {
}

void CLineListDlg::DoDataExchange(CDataExchange *pDX) {
    DDX_Control(pDX, IDC_LINE_PREVIEW, m_wndPreview);
    DDX_Control(pDX, IDC_LINE_LIST, m_wndList);
}

int CLineListDlg::FirstLine() {
    return NextLine(-1);
}

int CLineListDlg::NextLine(int nLine) {
    if (m_bBookmarks)
        return m_pDoc ? m_pDoc->GetNextBookMark(nLine) : -1;
    return m_pEditor ? static_cast<int>(m_pEditor->SendSciMessage(SCI_NEXTMODLINE, nLine, 0))
                     : -1;
}

BOOL CLineListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pReferences)
        FillReferences();
    else
        FillLines();

    if (m_wndList.GetCount() == 0) {
        GetDlgItem(IDOK)->EnableWindow(FALSE);
    } else {
        m_wndList.SetCurSel(0);
        OnSelChange();
    }
    return TRUE;
}

void CLineListDlg::FillLines() {
    SetWindowText(m_bBookmarks ? " Закладки" : " Измененные строки");

    // Both sources wrap around to their first line; a line not past the previous
    // one means the enumeration has come round.
    for (int nLine = m_pDoc ? FirstLine() : -1; nLine >= 0;) {
        CString strText = DocumentLine(m_pDoc, nLine);
        strText.Remove('\t');
        CString strItem;
        strItem.Format("%d: %s", nLine + 1, static_cast<LPCSTR>(strText));
        m_wndList.AddString(strItem);
        m_wndList.SetItemData(m_wndList.GetCount() - 1, nLine);
        const int nNext = NextLine(nLine);
        if (nNext <= nLine)
            break;
        nLine = nNext;
    }
}

void CLineListDlg::FillReferences() {
    CString strCaption;
    strCaption.Format(" Ссылки на %s: %d", static_cast<LPCSTR>(m_pReferences->strName),
                      static_cast<int>(m_pReferences->references.size()));
    SetWindowText(strCaption);
    // Thousands of items go in without a repaint for each.
    m_wndList.SetRedraw(FALSE);
    for (size_t i = 0; i < m_pReferences->references.size(); i++) {
        const CReferenceList::Reference &reference = m_pReferences->references[i];
        const CModuleLines &module = m_pReferences->modules[reference.nModule];
        CString strText = module.Line(reference.nLine);
        strText.Remove('\t');
        CString strItem;
        strItem.Format("%s: %d: %s", static_cast<LPCSTR>(module.Name()), reference.nLine + 1,
                       static_cast<LPCSTR>(strText));
        const int nItem = m_wndList.AddString(strItem);
        m_wndList.SetItemData(nItem, static_cast<DWORD>(i));
    }
    m_wndList.SetRedraw(TRUE);
    m_wndList.Invalidate();
}

void CLineListDlg::OnSelChange() {
    const int nItem = m_wndList.GetCurSel();
    if (nItem == LB_ERR)
        return;
    if (m_pReferences) {
        m_nReference = static_cast<int>(m_wndList.GetItemData(nItem));
        const CReferenceList::Reference &reference = m_pReferences->references[m_nReference];
        m_nLine = reference.nLine;
        ShowLinePreview(m_wndPreview, m_pReferences->modules[reference.nModule], m_nLine, nPreviewBefore,
                        nPreviewAfter);
        return;
    }
    const int nLine = static_cast<int>(m_wndList.GetItemData(nItem));
    m_nLine = nLine;

    if (!m_bBookmarks && m_pEditor && ShowChangedBlock(nLine))
        return;
    ShowLinePreview(m_wndPreview, m_pDoc, nLine, nPreviewBefore, nPreviewAfter);
}

// A line changed since the save: its block as it is now, a few lines around it, and
// below them the block's lines as they were saved.
BOOL CLineListDlg::ShowChangedBlock(int nLine) {
    const int nFirst = static_cast<int>(m_pEditor->SendSciMessage(SCI_MODBLOCKSTART, nLine, 0));
    if (nFirst < 0)
        return FALSE;
    const int nEnd = static_cast<int>(m_pEditor->SendSciMessage(SCI_MODBLOCKEND, nLine, 0));
    const int nLength = static_cast<int>(m_pEditor->SendSciMessage(SCI_GETSAVEDBLOCK, nLine, 0));
    CString strTail = "---- сохранено: ----\r\n";
    if (nLength > 0) {
        CString strSaved;
        m_pEditor->SendSciMessage(SCI_GETSAVEDBLOCK, nLine,
                                  reinterpret_cast<LPARAM>(strSaved.GetBuffer(nLength + 1)));
        strSaved.ReleaseBuffer(nLength);
        strTail += strSaved;
    } else {
        strTail += "(строк не было)";
    }
    int nAfter = nEnd - nLine;
    if (nAfter > nBlockPreviewLines)
        nAfter = nBlockPreviewLines;
    ShowLinePreview(m_wndPreview, m_pDoc, nLine, nBlockPreviewAround, nAfter + nBlockPreviewAround, strTail);
    return TRUE;
}

void CLineListDlg::OnDblClk() {
    OnOK();
}
