#include "metadata.h"

#include <commctrl.h>

CBkEndUI::CBkEndUI() : m_hWndMessageLine(NULL), m_pfnSink(NULL) {
}

HWND CBkEndUI::GetMainWnd() {
    CWnd* pMainWnd = AfxGetMainWnd();
    return pMainWnd ? pMainWnd->GetSafeHwnd() : NULL;
}

int CBkEndUI::DoMessageBox(LPCSTR lpszText, UINT nType) {
    return AfxMessageBox(lpszText, nType);
}

void CBkEndUI::ClearMessageLine() {
    DoMessageLine("", 0);
}

int CBkEndUI::DoMessageLine(LPCSTR lpszText, int nKind) {
    m_strLast = lpszText ? lpszText : "";
    if (m_pfnSink) {
        m_pfnSink(m_strLast, nKind);
        return TRUE;
    }
    if (m_hWndMessageLine && ::IsWindow(m_hWndMessageLine)) {
        // A status bar shows it in its first pane; any other window as its text.
        char szClass[64] = "";
        ::GetClassNameA(m_hWndMessageLine, szClass, sizeof(szClass));
        if (lstrcmpiA(szClass, STATUSCLASSNAMEA) == 0)
            ::SendMessageA(m_hWndMessageLine, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>((LPCSTR)m_strLast));
        else
            ::SetWindowTextA(m_hWndMessageLine, m_strLast);
        // Shown at once, as the Configurator shows how far a long command has gone.
        ::UpdateWindow(m_hWndMessageLine);
        return TRUE;
    }
    return FALSE;
}

void CBkEndUI::SetMessageLineWnd(HWND hWnd) {
    m_hWndMessageLine = hWnd;
}

void CBkEndUI::SetMessageLineSink(PFN_MESSAGE_LINE pfnSink) {
    m_pfnSink = pfnSink;
}

CString CBkEndUI::GetMessageLine() const {
    return m_strLast;
}

CBkEndUI* GetBkEndUI() {
    static CBkEndUI bkEndUI;
    return &bkEndUI;
}
