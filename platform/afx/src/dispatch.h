// The typed views of a message-map entry's handler, one per AfxSig.
#pragma once
#include "afxwin.h"

union AfxMessageMapFunctions {
    AFX_PMSG pfn;

    // Commands (called on a CCmdTarget)
    void (AFX_MSG_CALL CCmdTarget::*pfn_COMMAND)();
    void (AFX_MSG_CALL CCmdTarget::*pfn_COMMAND_RANGE)(UINT);
    void (AFX_MSG_CALL CCmdTarget::*pfn_UPDATE_COMMAND_UI)(CCmdUI*);
    void (AFX_MSG_CALL CCmdTarget::*pfn_NOTIFY)(NMHDR*, LRESULT*);
    void (AFX_MSG_CALL CCmdTarget::*pfn_NOTIFY_RANGE)(UINT, NMHDR*, LRESULT*);

    // Window messages (called on a CWnd)
    void (AFX_MSG_CALL CWnd::*pfn_vv)();
    BOOL (AFX_MSG_CALL CWnd::*pfn_bv)();
    int (AFX_MSG_CALL CWnd::*pfn_is)(LPCREATESTRUCT);
    void (AFX_MSG_CALL CWnd::*pfn_vwii)(UINT, int, int);
    void (AFX_MSG_CALL CWnd::*pfn_vW)(CWnd*);
    void (AFX_MSG_CALL CWnd::*pfn_vwww)(UINT, UINT, UINT);
    void (AFX_MSG_CALL CWnd::*pfn_vwp)(UINT, CPoint);
    BOOL (AFX_MSG_CALL CWnd::*pfn_bwsp)(UINT, short, CPoint);
    void (AFX_MSG_CALL CWnd::*pfn_vwwx)(UINT, UINT, CScrollBar*);
    HBRUSH (AFX_MSG_CALL CWnd::*pfn_hDWw)(CDC*, CWnd*, UINT);
    BOOL (AFX_MSG_CALL CWnd::*pfn_bD)(CDC*);
    void (AFX_MSG_CALL CWnd::*pfn_vw)(UINT);
    void (AFX_MSG_CALL CWnd::*pfn_vWp)(CWnd*, CPoint);
    BOOL (AFX_MSG_CALL CWnd::*pfn_bWww)(CWnd*, UINT, UINT);
    int (AFX_MSG_CALL CWnd::*pfn_iWww)(CWnd*, UINT, UINT);
    UINT (AFX_MSG_CALL CWnd::*pfn_wv)();
    void (AFX_MSG_CALL CWnd::*pfn_vbw)(BOOL, UINT);
    void (AFX_MSG_CALL CWnd::*pfn_vMwb)(CMenu*, UINT, BOOL);
    void (AFX_MSG_CALL CWnd::*pfn_vbWW)(BOOL, CWnd*, CWnd*);
    void (AFX_MSG_CALL CWnd::*pfn_vwWb)(UINT, CWnd*, BOOL);
    LRESULT (AFX_MSG_CALL CWnd::*pfn_lwl)(WPARAM, LPARAM);
    void (AFX_MSG_CALL CWnd::*pfn_vwl)(UINT, LPARAM);
};

// What a WM_NOTIFY handler is handed through OnCmdMsg's pExtra.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// The update state used to ask whether a command is enabled before it is routed.
class CTestCmdUI : public CCmdUI {
public:
    CTestCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
    BOOL m_bEnabled;
};

// Internal state shared by the window files.
namespace afx_internal {
// Windows that are being created through the library: the next window the creation hook
// sees is attached to this object.
void HookWindowCreate(CWnd* pWnd);
BOOL UnhookWindowCreate();
// What a creation through the hook gave: TRUE where hWnd was made. Otherwise FALSE,
// and pWnd lets go of a window that was attached and destroyed again during a failed
// WM_CREATE.
BOOL CreatedOrDetach(CWnd* pWnd, HWND hWnd);
// Registers the library's window classes once.
void RegisterClasses();
// Temporary objects of handles made since the last idle moment.
void DeleteTempObjects();
// A dialog's place before its WM_INITDIALOG, and what the library does after it: a
// modal dialog (hidden, with its owner disabled) that its initialisation did not move
// is centred over its owner.
struct DialogPlace {
    RECT rect;
    DWORD dwStyle;
};
DialogPlace PlaceBeforeInit(HWND hWnd);
void CentreAfterInit(HWND hWnd, const DialogPlace& before);
}
