// The common dialogs of comdlg32 behind the library's classes.
#include "afxdlgs.h"
#include "dispatch.h"

// Each dialog class wraps a comdlg32 call: the constructor fills the system's structure, DoModal
// adds the owner window and makes the call, and the getters read the answer from that structure
// and the buffers it points to. Those buffers belong to the dialog object or, for custom colours,
// to a static array, so results stay readable after DoModal returns. Colour and font dialogs run
// inside a guard object that arms a thread hook; the hook subclasses the first top-level window
// created, and the subclass centres it around WM_INITDIALOG. The file dialog runs without that
// guard.
IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

UINT_PTR CALLBACK AfxCommDlgProc(HWND, UINT message, WPARAM, LPARAM) {
    // Initialisation goes on as usual (default focus); everything else is the dialog's.
    return message == WM_INITDIALOG ? TRUE : 0;
}

namespace {

// The system places a common dialog at a corner of its owner. The library centres the
// ones it runs over their owners, as it does its own dialogs: the dialog's window is
// subclassed from its creation until its WM_INITDIALOG has been handled, whatever hook
// the caller put in front of the library's.
const char kSuperProp[] = "AfxCommDlgSuper";
// Non-NULL only while the hook waits for its window: the hook clears it after the first catch, the
// guard's destructor otherwise.
HHOOK s_hCentreHook = NULL;

// Passes messages through until WM_INITDIALOG or WM_NCDESTROY, then puts the old procedure back
// before forwarding, so it acts once. The old procedure is read first because the property holding
// it is removed.
LRESULT CALLBACK CentringWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC pfnSuper = (WNDPROC)::GetPropA(hWnd, kSuperProp);
    // A dialog destroyed before its initialisation takes the subclass away with it too.
    if (message != WM_INITDIALOG && message != WM_NCDESTROY)
        return ::CallWindowProcA(pfnSuper, hWnd, message, wParam, lParam);
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)pfnSuper);
    ::RemovePropA(hWnd, kSuperProp);
    // Must be taken before the dialog's own handler runs, since CentreAfterInit needs it once that
    // handler has returned.
    const afx_internal::DialogPlace before = afx_internal::PlaceBeforeInit(hWnd);
    const LRESULT lResult = ::CallWindowProcA(pfnSuper, hWnd, message, wParam, lParam);
    if (message == WM_INITDIALOG)
        afx_internal::CentreAfterInit(hWnd, before);
    return lResult;
}

LRESULT CALLBACK CentreCbtHook(int code, WPARAM wParam, LPARAM lParam) {
    HHOOK hHook = s_hCentreHook;
    // The other hooks go first and their result is returned unchanged, because a non-zero answer
    // to HCBT_CREATEWND refuses the window.
    const LRESULT lResult = ::CallNextHookEx(hHook, code, wParam, lParam);
    if (code == HCBT_CREATEWND && !(((CBT_CREATEWND*)lParam)->lpcs->style & WS_CHILD)) {
        // The dialog is the first top-level window the call creates.
        HWND hWnd = (HWND)wParam;
        ::SetPropA(hWnd, kSuperProp, (HANDLE)::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)CentringWndProc));
        ::UnhookWindowsHookEx(hHook);
        s_hCentreHook = NULL;
    }
    return lResult;
}

// Around one call that runs a common dialog.
class CentredCommonDialog {
public:
    CentredCommonDialog() {
        if (s_hCentreHook == NULL)
            s_hCentreHook = ::SetWindowsHookExA(WH_CBT, CentreCbtHook, NULL, ::GetCurrentThreadId());
    }
    ~CentredCommonDialog() {
        // Still set if no top-level window was created, for instance because the call failed
        // early; left in place, the hook would subclass some later, unrelated window.
        if (s_hCentreHook != NULL)
            ::UnhookWindowsHookEx(s_hCentreHook);
        s_hCentreHook = NULL;
    }
};

}

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog((UINT)0, pParentWnd) {}

// An owner must be a top-level window, so a child is climbed from parent to parent until a
// non-child is found. A NULL handle ends the climb and leaves the dialog without an owner.
HWND CCommonDialog::GetOwnerHwnd() const {
    CWnd* pParent = m_pParentWnd != NULL ? m_pParentWnd : AfxGetMainWnd();
    HWND hWnd = pParent->GetSafeHwnd();
    while (hWnd != NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return hWnd;
}

/////////////////////////////////////////////////////////////////////////////
// CColorDialog

COLORREF* PASCAL CColorDialog::GetSavedCustomColors() {
    // ChooseColor writes the user's custom colours back here, so one dialog's choices appear in
    // the next while the process lives. The call requires 16 entries.
    static COLORREF colors[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255) };
    return colors;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    memset(&m_cc, 0, sizeof(m_cc));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags | CC_ENABLEHOOK;
    m_cc.lpfnHook = (LPCCHOOKPROC)AfxCommDlgProc;
    // Black is 0 and leaves CC_RGBINIT out; without the flag the dialog starts on black anyway.
    if ((m_cc.rgbResult = clrInit) != 0)
        m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = GetOwnerHwnd();
    CentredCommonDialog centred;
    // Zero means cancelled, closed or failed, so IDCANCEL also covers an error.
    return ::ChooseColorA(&m_cc) ? IDOK : IDCANCEL;
}

/////////////////////////////////////////////////////////////////////////////
// CFontDialog

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
    memset(&m_cf, 0, sizeof(m_cf));
    memset(&m_lf, 0, sizeof(m_lf));
    memset(m_szStyleName, 0, sizeof(m_szStyleName));
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.lpszStyle = m_szStyleName;
    m_cf.Flags = dwFlags | CF_ENABLEHOOK;
    m_cf.lpfnHook = (LPCFHOOKPROC)AfxCommDlgProc;
    if (lplfInitial != NULL) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    m_cf.lpLogFont = &m_lf;
    if (pdcPrinter != NULL) {
        // Only the handle is copied, so the printer DC must still exist when DoModal runs.
        m_cf.hDC = pdcPrinter->m_hAttribDC;
        m_cf.Flags |= CF_PRINTERFONTS;
    }
}

CFontDialog::CFontDialog(const CHARFORMAT& charformat, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CFontDialog((LPLOGFONT)NULL, dwFlags, pdcPrinter, pParentWnd) {
    // Has to follow the delegated constructor, which zeroes m_cf and m_lf. The flags are added to
    // the caller's; none are taken away.
    m_cf.Flags |= FillInLogFont(charformat) | CF_INITTOLOGFONTSTRUCT;
    if (charformat.dwMask & CFM_COLOR)
        m_cf.rgbColors = charformat.crTextColor;
}

DWORD CFontDialog::FillInLogFont(const CHARFORMAT& cf) {
    DWORD dwFlags = 0;
    if (cf.dwMask & CFM_SIZE) {
        HDC hDC = ::GetDC(NULL);
        LONG yPerInch = ::GetDeviceCaps(hDC, LOGPIXELSY);
        ::ReleaseDC(NULL, hDC);
        // A negative height asks for character height, not cell height. At 96 pixels per inch, 240
        // twips (12 points) give 240 * 96 / 1440 = 16, stored as -16.
        m_lf.lfHeight = -(LONG)((cf.yHeight * yPerInch) / 1440);   // twips to pixels
    } else {
        m_lf.lfHeight = 0;
    }
    m_lf.lfWidth = 0;
    m_lf.lfEscapement = 0;
    m_lf.lfOrientation = 0;
    // One style list covers bold and italic together, so both must be known; if either is missing,
    // the other is dropped and the list starts without a selection.
    if ((cf.dwMask & (CFM_ITALIC | CFM_BOLD)) == (CFM_ITALIC | CFM_BOLD)) {
        m_lf.lfWeight = (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
        m_lf.lfItalic = (cf.dwEffects & CFE_ITALIC) ? TRUE : FALSE;
    } else {
        dwFlags |= CF_NOSTYLESEL;
        m_lf.lfWeight = FW_DONTCARE;
        m_lf.lfItalic = FALSE;
    }
    // All three or none: underline alone in the mask is ignored.
    if ((cf.dwMask & (CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR)) == (CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR)) {
        dwFlags |= CF_EFFECTS;
        m_lf.lfUnderline = (cf.dwEffects & CFE_UNDERLINE) ? TRUE : FALSE;
        m_lf.lfStrikeOut = (cf.dwEffects & CFE_STRIKEOUT) ? TRUE : FALSE;
    } else {
        m_lf.lfUnderline = FALSE;
        m_lf.lfStrikeOut = FALSE;
    }
    if (cf.dwMask & CFM_CHARSET)
        m_lf.lfCharSet = cf.bCharSet;
    else
        dwFlags |= CF_NOSCRIPTSEL;
    m_lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    m_lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    m_lf.lfQuality = DEFAULT_QUALITY;
    if (cf.dwMask & CFM_FACE) {
        m_lf.lfPitchAndFamily = cf.bPitchAndFamily;
        lstrcpynA(m_lf.lfFaceName, cf.szFaceName, LF_FACESIZE);
    } else {
        m_lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        m_lf.lfFaceName[0] = 0;
    }
    return dwFlags;
}

INT_PTR CFontDialog::DoModal() {
    m_cf.hwndOwner = GetOwnerHwnd();
    // Set again for each run, so the answer lands in m_lf even if m_cf was changed after
    // construction.
    m_cf.lpLogFont = &m_lf;
    CentredCommonDialog centred;
    return ::ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) {
    if (m_hWnd != NULL)
        ::SendMessage(m_hWnd, WM_CHOOSEFONT_GETLOGFONT, 0, (LPARAM)lplf);
    else
        *lplf = m_lf;
}

// The reverse of FillInLogFont. Apart from yOffset, fields whose mask bit stays clear keep the
// caller's old contents, so read dwMask first.
void CFontDialog::GetCharFormat(CHARFORMAT& cf) const {
    cf.cbSize = sizeof(CHARFORMAT);
    cf.dwEffects = 0;
    cf.dwMask = 0;
    if ((m_cf.Flags & CF_NOSTYLESEL) == 0) {
        cf.dwMask |= CFM_BOLD | CFM_ITALIC;
        cf.dwEffects |= IsBold() ? CFE_BOLD : 0;
        cf.dwEffects |= IsItalic() ? CFE_ITALIC : 0;
    }
    if ((m_cf.Flags & CF_NOSIZESEL) == 0) {
        cf.dwMask |= CFM_SIZE;
        // A 12-point font gives 120 * 2 = 240.
        cf.yHeight = GetSize() * 2;   // tenths of a point to twips
    }
    if ((m_cf.Flags & CF_NOFACESEL) == 0) {
        cf.dwMask |= CFM_FACE;
        cf.bPitchAndFamily = m_lf.lfPitchAndFamily;
        lstrcpynA(cf.szFaceName, m_lf.lfFaceName, LF_FACESIZE);
    }
    // This flag is tested for being set, unlike the CF_NO... flags, which mark a missing
    // selection.
    if (m_cf.Flags & CF_EFFECTS) {
        cf.dwMask |= CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR;
        cf.dwEffects |= IsUnderline() ? CFE_UNDERLINE : 0;
        cf.dwEffects |= IsStrikeOut() ? CFE_STRIKEOUT : 0;
        cf.crTextColor = GetColor();
    }
    if ((m_cf.Flags & CF_NOSCRIPTSEL) == 0) {
        cf.dwMask |= CFM_CHARSET;
        cf.bCharSet = m_lf.lfCharSet;
    }
    cf.yOffset = 0;
}

/////////////////////////////////////////////////////////////////////////////
// CFileDialog

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
    LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog) {
    memset(&m_ofn, 0, sizeof(m_ofn));
    m_szFileName[0] = 0;
    m_szFileTitle[0] = 0;
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    // Only the pointer is kept, so the caller's string must last until DoModal returns; the file
    // name and filter are copied.
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszFileName != NULL)
        lstrcpynA(m_szFileName, lpszFileName, MAX_PATH);
    if (lpszFilter != NULL) {
        // "a|b|c|d||" becomes "a\0b\0c\0d\0\0".
        m_strFilter = lpszFilter;
        int nLen = m_strFilter.GetLength();
        // The text must end in a bar to get the double NUL that closes the list: in "a|b|" the
        // bars at 1 and 3 become NULs and p[4] adds the second. m_ofn keeps pointing into this
        // buffer, so m_strFilter must not change afterwards.
        LPSTR p = m_strFilter.GetBuffer(nLen + 1);
        for (int i = 0; i < nLen; i++) {
            if (p[i] == '|')
                p[i] = 0;
        }
        p[nLen] = 0;
        m_ofn.lpstrFilter = p;
    }
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = GetOwnerHwnd();
    BOOL bResult = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    return bResult ? IDOK : IDCANCEL;
}

CString CFileDialog::GetFileName() const {
    if (m_szFileTitle[0] != 0)
        return m_szFileTitle;
    // Without a title the path is cut after its last backslash: "C:\dir\a.txt" has it at 6, so
    // Mid(7) gives "a.txt". With no backslash, -1 + 1 = 0 keeps the whole string.
    CString strPath(m_szFileName);
    return strPath.Mid(strPath.ReverseFind('\\') + 1);
}

CString CFileDialog::GetFileExt() const {
    CString strName = GetFileName();
    // The last dot counts and is left out: "a.tar.gz" gives "gz", while "name" and "name." both
    // give an empty string.
    int nDot = strName.ReverseFind('.');
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}
