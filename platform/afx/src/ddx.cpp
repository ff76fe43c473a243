// Dialog data exchange. A bad value towards the members shows the library's message,
// puts the focus on the field and stops the exchange: Fail() jumps back to UpdateData,
// as the class library's exception does, so the rest of DoDataExchange does not run.
// A register-level jump (no unwinding) is used because exceptions do not cross the
// modules here; see CDataExchange in afxwin.h.
#include "afxwin.h"
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

struct JumpBuffer {
    void* words[5];   // what __builtin_setjmp needs
};

}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    JumpBuffer buffer;
    dx.m_pJumpBuffer = &buffer;
    if (__builtin_setjmp(buffer.words) != 0)
        return FALSE;
    DoDataExchange(&dx);
    return TRUE;
}

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(NULL),
      m_bEditLastControl(FALSE), m_pJumpBuffer(NULL) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail() {
    if (!m_bSaveAndValidate)
        return;   // towards the controls nothing can be wrong with the text
    if (m_hWndLastControl != NULL) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    if (m_pJumpBuffer != NULL)
        __builtin_longjmp(((JumpBuffer*)m_pJumpBuffer)->words, 1);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != NULL)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl != NULL)
        rControl.SubclassWindow(hWndCtrl);
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0);
    else
        ::SendMessage(hWndCtrl, BM_SETCHECK, (WPARAM)value, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    // The group starts at nIDC and runs to the next control with WS_GROUP.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int iButton = 0;
    do {
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != 0)
                    value = iButton;
            } else {
                ::SendMessage(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            }
            iButton++;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLongA(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        int nLen = ::GetWindowTextLengthA(hWndCtrl);
        ::GetWindowTextA(hWndCtrl, value.GetBuffer(nLen), nLen + 1);
        value.ReleaseBuffer();
    } else {
        ::SetWindowTextA(hWndCtrl, value);
    }
}

namespace {

bool IsSpace(char ch) { return ch == ' ' || ch == '\t'; }

// A whole number in the field's text: blanks around it allowed, nothing else. The
// number must fit in [minValue, maxValue]; unsigned kinds take no minus sign.
bool ParseNumber(const char* text, bool bSigned, long long minValue, long long maxValue, long long& result) {
    while (IsSpace(*text))
        text++;
    if (*text == 0)
        return false;
    if (!bSigned && *text == '-')
        return false;
    char* end = NULL;
    errno = 0;
    long long value = strtoll(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    while (IsSpace(*end))
        end++;
    if (*end != 0 || value < minValue || value > maxValue)
        return false;
    result = value;
    return true;
}

// Reads the number of the field into result; on bad input the message, focus and stop
// (false only when the exchange could not be stopped: the member keeps its value).
bool ReadNumber(CDataExchange* pDX, HWND hWndCtrl, bool bSigned, long long minValue, long long maxValue,
    LPCSTR lpszMessage, long long& result) {
    char text[64];
    text[0] = 0;
    if (::GetWindowTextLengthA(hWndCtrl) < (int)sizeof(text))
        ::GetWindowTextA(hWndCtrl, text, (int)sizeof(text));
    else
        strcpy(text, "x");   // longer than any number of these kinds
    if (!ParseNumber(text, bSigned, minValue, maxValue, result)) {
        AfxMessageBox(lpszMessage, MB_ICONEXCLAMATION);
        pDX->Fail();
        return false;
    }
    return true;
}

void WriteNumber(HWND hWndCtrl, const char* format, long long value) {
    char text[32];
    snprintf(text, sizeof(text), format, value);
    ::SetWindowTextA(hWndCtrl, text);
}

// The edit field of nIDC and a whole number member of type T, in [minValue, maxValue].
template <class T>
void ExchangeNumber(CDataExchange* pDX, int nIDC, T& value, bool bSigned, long long minValue, long long maxValue,
    LPCSTR lpszMessage) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        long long n = value;
        if (ReadNumber(pDX, hWndCtrl, bSigned, minValue, maxValue, lpszMessage, n))
            value = (T)n;
    } else {
        WriteNumber(hWndCtrl, "%lld", value);
    }
}

}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeNumber(pDX, nIDC, value, false, 0, 0xFFFFFFFFLL, AFX_TEXT_PARSE_UINT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value) {
    UINT n = value;
    DDX_Text(pDX, nIDC, n);
    value = n;
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    ExchangeNumber(pDX, nIDC, value, false, 0, 255, AFX_TEXT_PARSE_BYTE);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    ExchangeNumber(pDX, nIDC, value, true, -32768, 32767, AFX_TEXT_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeNumber(pDX, nIDC, value, true, -2147483647LL - 1, 2147483647LL, AFX_TEXT_PARSE_INT);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    int n = (int)value;
    DDX_Text(pDX, nIDC, n);
    value = n;
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessage(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessage(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        char text[128];
        snprintf(text, sizeof(text), "Введите не более %d символов.", nChars);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        pDX->Fail();
    } else if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, nChars, 0);
    }
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        char text[128];
        snprintf(text, sizeof(text), "Введите целое число от %d до %d.", minVal, maxVal);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        char text[128];
        snprintf(text, sizeof(text), "Введите целое число от %u до %u.", minVal, maxVal);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}
