// afxdlgs.h: the system's common dialogs (comdlg32) behind the library's classes.
#pragma once
#include "afxwin.h"
#include <commdlg.h>
#include <richedit.h>

class AFX_CORE_API CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);
protected:
    HWND GetOwnerHwnd() const;
};

// The hook the library puts into the common dialogs it runs. Code that installs its
// own hook in front of it passes the messages it does not answer on to this one.
AFX_CORE_API UINT_PTR CALLBACK AfxCommDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class AFX_CORE_API CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    CHOOSECOLOR m_cc;

    // A non-zero clrInit is the colour the dialog starts with.
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();   // IDOK or IDCANCEL
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    static COLORREF* PASCAL GetSavedCustomColors();
};

class AFX_CORE_API CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    CHOOSEFONT m_cf;   // lpfnHook holds the library's hook (CF_ENABLEHOOK is set)
    LOGFONT m_lf;      // the chosen font; m_cf.lpLogFont points here

    explicit CFontDialog(LPLOGFONT lplfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
        CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);
    // Starts from a rich-edit character format: what its mask leaves out is left out of
    // the dialog (no style choice without bold and italic, no effects without underline,
    // strikeout and colour, no script choice without the character set).
    explicit CFontDialog(const CHARFORMAT& charformat, DWORD dwFlags = CF_SCREENFONTS,
        CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();   // IDOK or IDCANCEL

    void GetCurrentFont(LPLOGFONT lplf);
    CString GetFaceName() const { return (LPCSTR)m_lf.lfFaceName; }
    CString GetStyleName() const { return m_cf.lpszStyle; }
    int GetSize() const { return m_cf.iPointSize; }   // tenths of a point
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return (int)m_lf.lfWeight; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut ? TRUE : FALSE; }
    BOOL IsUnderline() const { return m_lf.lfUnderline ? TRUE : FALSE; }
    BOOL IsBold() const { return m_lf.lfWeight == FW_BOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic ? TRUE : FALSE; }
    void GetCharFormat(CHARFORMAT& cf) const;

protected:
    char m_szStyleName[64];
    DWORD FillInLogFont(const CHARFORMAT& cf);
};

class AFX_CORE_API CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    OPENFILENAME m_ofn;

    // lpszFilter: pairs separated by '|', ending with "||", as in "Text (*.txt)|*.txt||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
        DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
        CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();   // IDOK or IDCANCEL
    CString GetPathName() const { return m_szFileName; }
    CString GetFileName() const;
    CString GetFileExt() const;

protected:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[MAX_PATH];
};
