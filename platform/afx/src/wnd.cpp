// CWnd: attaching objects to windows, the library's window procedure, creation with
// subclassing, and the dispatch of window messages through the message maps.
//
// Everything here runs on the user-interface thread: the handle maps, the window being
// created and the current message are plain process-wide state.
#include "afxwin.h"
#include "dispatch.h"
#include <map>

// Keeps one map of objects that receive a window's messages and one of temporary wrappers, and
// turns messages into member function calls. CreateEx leaves its object in g_pWndInit, where the
// CBT hook picks it up, attaches it and installs AfxWndProc before WM_NCCREATE arrives. AfxWndProc
// looks up the object, records the message in g_msgCurrent and calls WindowProc, which tries
// OnWndMsg and then DefWindowProc. Commands and notifications go on to OnCmdMsg after the child
// control has been offered them. WM_NCDESTROY ends the attachment, and PostNcDestroy is the last
// call on the object.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

struct AfxWndAccess {
    // Gives the free functions here access to m_pfnSuper; it returns a reference so that
    // SubclassAttached can also set it.
    static WNDPROC& Super(CWnd* pWnd) { return pWnd->m_pfnSuper; }
};

namespace {

// Does not own its objects: an entry goes away through Detach, and whoever created the object
// deletes it. As a local static, the map exists as soon as the first window object needs it.
std::map<HWND, CWnd*>& PermanentMap() {
    static std::map<HWND, CWnd*> map;
    return map;
}

// Owns its objects: FromHandle creates them, and DeleteTempMap or Attach deletes them.
std::map<HWND, CWnd*>& TemporaryMap() {
    static std::map<HWND, CWnd*> map;
    return map;
}

// The message that WindowProc is handling now, for Default().
MSG g_msgCurrent;

// The object that the next window created on this thread is attached to.
CWnd* g_pWndInit = NULL;
HHOOK g_hHookCbt = NULL;

void SubclassAttached(CWnd* pWnd, HWND hWnd) {
    WNDPROC oldWndProc = (WNDPROC)::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    // A window whose class already uses AfxWndProc has no earlier procedure to remember. Storing
    // AfxWndProc as its own predecessor would make DefWindowProc call back into it without end.
    if (oldWndProc != AfxWndProc)
        AfxWndAccess::Super(pWnd) = oldWndProc;
}

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && g_pWndInit != NULL) {
        HWND hWnd = (HWND)wParam;
        CWnd* pWndInit = g_pWndInit;
        // Cleared before any other call, so that a window created from PreSubclassWindow, or a
        // child created later during WM_CREATE, is not taken for this object.
        g_pWndInit = NULL;
        // The object must be in the map before AfxWndProc is installed, because AfxWndProc sends
        // messages of unknown windows straight to DefWindowProcA.
        pWndInit->Attach(hWnd);
        pWndInit->PreSubclassWindow();
        SubclassAttached(pWndInit, hWnd);
    }
    return ::CallNextHookEx(g_hHookCbt, code, wParam, lParam);
}

}

namespace afx_internal {

void HookWindowCreate(CWnd* pWnd) {
    // One hook for the calling thread is enough; later creations find it installed and just set
    // the pending object.
    if (g_hHookCbt == NULL)
        g_hHookCbt = ::SetWindowsHookExA(WH_CBT, CbtFilterHook, NULL, ::GetCurrentThreadId());
    g_pWndInit = pWnd;
}

BOOL UnhookWindowCreate() {
    // The hook stays installed for later creations; only the pending object is dropped.
    BOOL bCreated = g_pWndInit == NULL;
    // If creation failed before the hook ran, the object would still be pending and would be
    // attached to the next unrelated window.
    g_pWndInit = NULL;
    return bCreated;
}

BOOL CreatedOrDetach(CWnd* pWnd, HWND hWnd) {
    if (hWnd != NULL)
        return TRUE;
    // Creation can fail after the hook has attached the object. If the handle is already dead and
    // the object still holds it, the map entry is removed, since the system may reuse the handle
    // value.
    if (pWnd->m_hWnd != NULL && !::IsWindow(pWnd->m_hWnd))
        pWnd->Detach();
    return FALSE;
}

}

/////////////////////////////////////////////////////////////////////////////
// The library's window procedure

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    // Handlers can send messages that re-enter this function. Saving and restoring the whole
    // structure lets a Default() call after such a nested message still see its own message.
    MSG oldState = g_msgCurrent;
    g_msgCurrent.hwnd = hWnd;
    g_msgCurrent.message = nMsg;
    g_msgCurrent.wParam = wParam;
    g_msgCurrent.lParam = lParam;
    LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    g_msgCurrent = oldState;
    return lResult;
}

// Installed on each attached window. The object is found by handle for each message, so after
// Detach the window falls back to DefWindowProcA.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL)
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    LRESULT lResult = AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
    // The object may have deleted itself in PostNcDestroy, so pWnd is just compared as a pointer
    // until the map confirms that it is still attached.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd) {
        // A class whose OnNcDestroy did not reach CWnd's: detach all the same.
        WNDPROC pfnSuper = AfxWndAccess::Super(pWnd);
        // The old procedure is put back just while AfxWndProc is the current one; otherwise a
        // subclass installed later would be cut out.
        if (pfnSuper != NULL && (WNDPROC)::GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == AfxWndProc)
            ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)pfnSuper);
        pWnd->Detach();
        pWnd->PostNcDestroy();
    }
    return lResult;
}

// Points at the shared structure, so the contents change with the next message; a caller that
// needs them for longer must copy them.
const MSG* PASCAL CWnd::GetCurrentMessage() { return &g_msgCurrent; }

/////////////////////////////////////////////////////////////////////////////
// Objects and handles

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL) {}

CWnd::~CWnd() {
    // A temporary object is not in the permanent map, so deleting it leaves its window alone. The
    // derived part is already gone here, so virtual calls made during destruction end in CWnd's
    // own versions.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    // Still attached means that DestroyWindow failed or its messages did not detach the object;
    // the map must not keep a pointer to it.
    if (m_hWnd != NULL && FromHandlePermanent(m_hWnd) == this)
        Detach();
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    if (hWnd == NULL)
        return NULL;
    std::map<HWND, CWnd*>& map = PermanentMap();
    auto it = map.find(hWnd);
    return it == map.end() ? NULL : it->second;
}

// Prefers the permanent object, then an existing temporary one, and otherwise creates a temporary
// one. Such a pointer lasts until DeleteTempMap or until another object is attached to the window,
// so it must not be stored.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    if (hWnd == NULL)
        return NULL;
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != NULL)
        return pWnd;
    std::map<HWND, CWnd*>& temp = TemporaryMap();
    auto it = temp.find(hWnd);
    if (it != temp.end())
        return it->second;
    pWnd = new CWnd;
    // Just the handle is set: the window is not subclassed, so its messages do not pass through
    // this object.
    pWnd->m_hWnd = hWnd;
    temp[hWnd] = pWnd;
    return pWnd;
}

void PASCAL CWnd::DeleteTempMap() {
    std::map<HWND, CWnd*> temp;
    // Swapping first empties the shared map, so a FromHandle call during the deletions adds to a
    // fresh map and not to the one being walked.
    temp.swap(TemporaryMap());
    for (auto& entry : temp) {
        entry.second->m_hWnd = NULL;
        delete entry.second;
    }
}

// Links object and handle but does not change the window procedure; SubclassWindow adds that step.
// Fails if either side is already attached.
BOOL CWnd::Attach(HWND hWndNew) {
    // One permanent object per window: a second one would take the first one's messages.
    if (hWndNew == NULL || m_hWnd != NULL || FromHandlePermanent(hWndNew) != NULL)
        return FALSE;
    std::map<HWND, CWnd*>& temp = TemporaryMap();
    auto it = temp.find(hWndNew);
    if (it != temp.end()) {
        // A temporary object of the same window is no longer needed.
        it->second->m_hWnd = NULL;
        delete it->second;
        temp.erase(it);
    }
    PermanentMap()[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd != NULL) {
        std::map<HWND, CWnd*>& map = PermanentMap();
        auto it = map.find(hWnd);
        // Temporary objects are not in this map, and another object's entry must stay. The window
        // procedure is not touched here.
        if (it != map.end() && it->second == this)
            map.erase(it);
    }
    m_hWnd = NULL;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // Attaching comes first so that AfxWndProc can find the object from its first message on; a
    // failed attach leaves the window unchanged.
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    SubclassAttached(this, hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), nID);
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
    // Must come before Detach, which clears m_hWnd. The old procedure is put back just while
    // AfxWndProc is the current one, so a later subclass is not overwritten.
    if (m_pfnSuper != NULL && (WNDPROC)::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == AfxWndProc)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    return Detach();
}

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

// Called with m_hWnd already set but before AfxWndProc is installed, both for new windows and for
// SubclassWindow.
void CWnd::PreSubclassWindow() {}

/////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // A caller that names no class gets the library's own. An override can change the other values
    // too, or return FALSE to stop the creation.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AFX_WND;
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    // Has to come before CreateWindowExA, which fails for a class name that is not registered.
    afx_internal::RegisterClasses();
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        // There will be no WM_NCDESTROY without a window, so the final call is made here for
        // classes that delete themselves in it. The object must not be touched afterwards.
        PostNcDestroy();
        return FALSE;
    }
    // Set right before the system call, so that no other window can be created in between and take
    // the object.
    afx_internal::HookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
        cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    afx_internal::UnhookWindowCreate();
    return afx_internal::CreatedOrDetach(this, hWnd);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // The system wants a size, not corners: a rectangle from (10, 20) to (110, 70) becomes 100 by
    // 50. The child ID travels in the menu parameter, as Windows defines for child windows.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
        (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // WS_CHILD is added whatever the caller passes, which makes the menu parameter a child ID. The
    // context reaches the window as lpCreateParams of its creation messages.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
        (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::DestroyWindow() {
    // A permanent object is detached by WM_NCDESTROY; a temporary one stays until the next
    // idle moment.
    if (m_hWnd == NULL)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// Called after the object has been detached, and nothing in this code touches the object
// afterwards, so an override may delete it.
void CWnd::PostNcDestroy() {}

void CWnd::OnNcDestroy() {
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = NULL;
        AfxPostQuitMessage(0);
    }
    // Read before Default(), because the earlier procedure may put its own predecessor back during
    // WM_NCDESTROY. Just if the value is still the same afterwards is m_pfnSuper restored here.
    WNDPROC pfnWndProc = (WNDPROC)::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
    Default();
    if ((WNDPROC)::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == pfnWndProc && m_pfnSuper != NULL)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    // Default() above needs m_hWnd and m_pfnSuper, so detaching waits until now; it also tells
    // AfxWndProc that the cleanup is done.
    Detach();
    PostNcDestroy();
}

/////////////////////////////////////////////////////////////////////////////
// Message handling

LRESULT CWnd::Default() {
    // Uses the parameters as they arrived, so changes a handler makes to its own arguments do not
    // reach the default handling.
    return DefWindowProc(g_msgCurrent.message, g_msgCurrent.wParam, g_msgCurrent.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control has to be answered by its original procedure, or it would lose its
    // built-in behaviour.
    if (m_pfnSuper != NULL)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    // The result of OnWndMsg counts just when it returns TRUE; otherwise the default procedure
    // supplies the result.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        if (lParam == 0 || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }

    // All the colour requests are filed under one entry.
    UINT nMapMessage = message;
    // The seven messages are numbered in a row, so one range test covers them; the exact type is
    // recovered from message at the call.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        nMapMessage = WM_CTLCOLOR_ENTRY;

    const AFX_MSGMAP_ENTRY* lpEntry = NULL;
    // Walks from the most derived class towards the base and stops at the first entry, so a
    // derived handler hides the base one.
    for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != NULL && lpEntry == NULL;
         pMessageMap = (*pMessageMap->pfnGetBaseMap)())
        lpEntry = FindMessageEntry((*pMessageMap->pfnGetEntries)(), nMapMessage, 0, 0);
    if (lpEntry == NULL)
        return FALSE;

    // The handler is stored under one general pointer type and read back as the type that nSig
    // names. The tag must match the handler's real signature, or it would be called with the wrong
    // arguments.
    AfxMessageMapFunctions mmf;
    mmf.pfn = lpEntry->pfn;
    switch (lpEntry->nSig) {
    case AfxSig_vv:
        (this->*mmf.pfn_vv)();
        break;
    case AfxSig_bv:
        lResult = (this->*mmf.pfn_bv)();
        break;
    case AfxSig_is:
        lResult = (this->*mmf.pfn_is)((LPCREATESTRUCT)lParam);
        break;
    // The casts to short keep the sign: a coordinate word of 0xFFF6 becomes -10 and not 65526,
    // which matters on monitors left of or above the main one.
    case AfxSig_vwii:
        (this->*mmf.pfn_vwii)((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_vW:
        (this->*mmf.pfn_vW)(CWnd::FromHandle((HWND)wParam));
        break;
    case AfxSig_vwww:
        (this->*mmf.pfn_vwww)((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwp:
        (this->*mmf.pfn_vwp)((UINT)wParam, CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
        break;
    // The high word is signed here as well: a wheel turned back by one notch sends 0xFF88, which
    // becomes -120.
    case AfxSig_bwsp:
        lResult = (this->*mmf.pfn_bwsp)(LOWORD(wParam), (short)HIWORD(wParam),
            CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
        break;
    // lParam is zero for the window's own scroll bars, and FromHandle then passes NULL to the
    // handler.
    case AfxSig_vwwx:
        (this->*mmf.pfn_vwwx)(LOWORD(wParam), HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam));
        break;
    // The difference gives the kind of control: WM_CTLCOLORSTATIC is 0x138, and 0x138 - 0x132 = 6,
    // the value of CTLCOLOR_STATIC.
    case AfxSig_hDWw:
        lResult = (LRESULT)(this->*mmf.pfn_hDWw)(CDC::FromHandle((HDC)wParam), CWnd::FromHandle((HWND)lParam),
            message - WM_CTLCOLORMSGBOX);
        break;
    case AfxSig_bD:
        lResult = (this->*mmf.pfn_bD)(CDC::FromHandle((HDC)wParam));
        break;
    case AfxSig_vw:
        (this->*mmf.pfn_vw)((UINT)wParam);
        break;
    case AfxSig_vWp:
        (this->*mmf.pfn_vWp)(CWnd::FromHandle((HWND)wParam), CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
        break;
    case AfxSig_bWww:
        lResult = (this->*mmf.pfn_bWww)(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_iWww:
        lResult = (this->*mmf.pfn_iWww)(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_wv:
        lResult = (this->*mmf.pfn_wv)();
        break;
    case AfxSig_vbw:
        (this->*mmf.pfn_vbw)((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_vMwb:
        (this->*mmf.pfn_vMwb)(CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_vbWW:
        // WM_MDIACTIVATE: wParam is the child losing activation, lParam the one gaining it.
        (this->*mmf.pfn_vbWW)(m_hWnd == (HWND)lParam, CWnd::FromHandle((HWND)lParam), CWnd::FromHandle((HWND)wParam));
        break;
    case AfxSig_vwWb:
        (this->*mmf.pfn_vwWb)(LOWORD(wParam), CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam));
        break;
    case AfxSig_lwl:
        lResult = (this->*mmf.pfn_lwl)(wParam, lParam);
        break;
    case AfxSig_vwl:
        (this->*mmf.pfn_vwl)((UINT)wParam, lParam);
        break;
    // An unknown tag counts as unhandled, so the message still gets its default handling.
    default:
        return FALSE;
    }
    *pResult = lResult;
    return TRUE;
}

// Returning FALSE sends the message on to the default procedure. A control's notification is
// offered to the control before the command targets.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        // Menu item or accelerator: a command that has become disabled is dropped.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        // The command targets are asked for the current state now, since an accelerator can fire
        // without its menu having been opened and updated.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, NULL);
        if (!state.m_bEnabled)
            return TRUE;
        // Menus and accelerators send different codes in the high word; both are replaced so that
        // one kind of map entry serves them.
        nCode = CN_COMMAND;
    } else {
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pNMHDR = (NMHDR*)lParam;
    if (pNMHDR == NULL)
        return FALSE;
    // The control is asked first and can answer through pResult; if it takes the notification, the
    // parent's handlers are not called.
    if (pNMHDR->hwndFrom != NULL && ReflectLastMsg(pNMHDR->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    // The high word marks the code as a WM_NOTIFY one, apart from WM_COMMAND codes. NM_CLICK is
    // -2, so its low word is 0xFFFE and the packed value is 0x004EFFFE.
    return OnCmdMsg((UINT)pNMHDR->idFrom, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

// FALSE means that the control does not want its own notification, so the parent goes on to handle
// it.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return OnChildNotify(message, wParam, lParam, pResult);
}

// Passes on the message in g_msgCurrent, so it must be called while the parent is still handling
// that message. Temporary objects are not looked up, because a plain CWnd has nothing to add.
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (pWnd == NULL)
        return FALSE;
    return pWnd->ReflectChildNotify(g_msgCurrent.message, g_msgCurrent.wParam, g_msgCurrent.lParam, pResult);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::DoDataExchange(CDataExchange*) {}

// Enlarges the client rectangle in place to the full window size for the current styles; FALSE
// means that no menu bar is counted.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT) {
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle());
}

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
    // The target window is asked first and then its parents, so a control can claim a key before
    // its dialog does. Windows without a permanent object are passed over without ending the walk.
    // For a popup, GetParent returns the owner, so the walk can go on beyond a top-level window.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}
