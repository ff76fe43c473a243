// Tooltips and the rich-edit box.
#include "afxcmn.h"

// Wraps two Windows controls, the tooltip and the rich-edit box, by turning method calls into
// window messages. Each control's library is loaded when the first window of its kind is created.
// Every tooltip method describes its tool through FillInToolInfo, so a tool is found again only
// with the window and id it was added with. The rich-edit methods pass selections as CHARRANGE and
// formats as CHARFORMAT structures.
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace {

void LoadCommonControls() {
    // The static flag limits the registration of the common control classes to one call per
    // process.
    static bool bDone = false;
    if (bDone)
        return;
    bDone = true;
    INITCOMMONCONTROLSEX icc;
    icc.dwSize = sizeof(icc);
    icc.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&icc);
}

// Adds the tool of ti with its text: a string, or a string resource of hinst.
BOOL SendAddTool(HWND hWndTip, TOOLINFOA& ti, LPCRECT lpRectTool, HINSTANCE hinst, LPCSTR lpszText) {
    // Without a rectangle ti.rect stays zero from FillInToolInfo.
    if (lpRectTool != NULL)
        ti.rect = *lpRectTool;
    ti.hinst = hinst;
    ti.lpszText = (LPSTR)lpszText;
    return (BOOL)::SendMessageA(hWndTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
}

}

/////////////////////////////////////////////////////////////////////////////
// CToolTipCtrl

CToolTipCtrl::~CToolTipCtrl() { DestroyWindow(); }

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    LoadCommonControls();
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL, WS_POPUP | TTS_ALWAYSTIP | dwStyle,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), NULL, NULL);
}

// Fills in what identifies a tool. With id 0 the whole window is the tool: its handle serves as
// the id and its parent as the owner. Any other id names a rectangular area inside pWnd.
void CToolTipCtrl::FillInToolInfo(TOOLINFOA& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
    memset(&ti, 0, sizeof(ti));
    // The shorter structure size is understood by old and new common control libraries alike;
    // older ones refuse the full size.
    ti.cbSize = TTTOOLINFOA_V1_SIZE;
    HWND hWnd = pWnd->GetSafeHwnd();
    if (nIDTool == 0) {
        ti.hwnd = ::GetParent(hWnd);
        ti.uFlags = TTF_IDISHWND;
        ti.uId = (UINT_PTR)hWnd;
    } else {
        ti.hwnd = hWnd;
        ti.uFlags = 0;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    if (pWnd == NULL || m_hWnd == NULL)
        return FALSE;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    return SendAddTool(m_hWnd, ti, lpRectTool, NULL, lpszText);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    if (pWnd == NULL || m_hWnd == NULL)
        return FALSE;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // String resources are stored in blocks of 16, and the module is searched for the block, not
    // the single string: id 100 gives 100 / 16 + 1 = 7. The tooltip then loads the text from that
    // module by its id.
    return SendAddTool(m_hWnd, ti, lpRectTool, AfxFindResourceHandle(MAKEINTRESOURCE((nIDText >> 4) + 1), RT_STRING),
        MAKEINTRESOURCE(nIDText));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ::SendMessageA(m_hWnd, TTM_DELTOOLA, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = (LPSTR)lpszText;
    ::SendMessageA(m_hWnd, TTM_UPDATETIPTEXTA, 0, (LPARAM)&ti);
}

/////////////////////////////////////////////////////////////////////////////
// CRichEditCtrl

CRichEditCtrl::~CRichEditCtrl() { DestroyWindow(); }

BOOL AFXAPI AfxInitRichEdit() {
    // Loading the DLL registers the RICHEDIT window class. The static handle means one attempt per
    // process, and a failure is remembered as well.
    static HMODULE hRichEdit = ::LoadLibraryA("riched32.dll");
    return hRichEdit != NULL;
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // Without the DLL the window class is unknown and the window could not be created.
    if (!AfxInitRichEdit())
        return FALSE;
    return CWnd::Create("RICHEDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

// Positions count characters from 0; the pair 0, -1 selects the whole text.
void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    CHARRANGE cr = { nStartChar, nEndChar };
    ::SendMessage(m_hWnd, EM_EXSETSEL, 0, (LPARAM)&cr);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
    CHARRANGE cr = { 0, 0 };
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf) {
    // The control reads the structure by its size, so it is set here for the caller. dwMask
    // remains the caller's task, since only the attributes named there are applied.
    cf.cbSize = sizeof(CHARFORMAT);
    return (BOOL)::SendMessage(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf) {
    cf.cbSize = sizeof(CHARFORMAT);
    return (BOOL)::SendMessage(m_hWnd, EM_SETCHARFORMAT, 0, (LPARAM)&cf);
}

// The returned mask names the attributes that are the same throughout the selection; only those
// fields of cf describe all of it.
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const {
    cf.cbSize = sizeof(CHARFORMAT);
    return (DWORD)::SendMessage(m_hWnd, EM_GETCHARFORMAT, 1, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const {
    cf.cbSize = sizeof(CHARFORMAT);
    return (DWORD)::SendMessage(m_hWnd, EM_GETCHARFORMAT, 0, (LPARAM)&cf);
}

CString CRichEditCtrl::GetSelText() const {
    CHARRANGE cr = { 0, 0 };
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, (LPARAM)&cr);
    CString strText;
    int nLen = cr.cpMax - cr.cpMin;
    if (nLen <= 0)
        return strText;
    // Room for a CR LF pair per character in the worst case.
    LPSTR lpsz = strText.GetBuffer(nLen * 2 + 1);
    // The message takes no buffer size, so the room must be reserved beforehand: 10 selected
    // characters ask for 21. Its result is the number of characters copied, which becomes the
    // string's length.
    int nGot = (int)::SendMessage(m_hWnd, EM_GETSELTEXT, 0, (LPARAM)lpsz);
    strText.ReleaseBuffer(nGot > 0 ? nGot : 0);
    return strText;
}
