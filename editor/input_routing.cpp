// Keyboard and mouse input of the component window: which keys the host's editor
// underneath types, which the component handles itself, and the notice the view's
// window gets before the component takes a click, the wheel or a scroll.
#include "editor/scintilla_wnd.h"

#include "editor/typed_keys.h"

BEGIN_MESSAGE_MAP(CScintillaWnd, CWnd)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_SYSKEYUP()
    ON_WM_LBUTTONDOWN()
    AFX_WMSG(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// While the host's editor handles a key, the component's notices of the change it
// causes come back from the host: they are not copied to the host a second time.
class HostKeyScope {
public:
    explicit HostKeyScope(CEditorOwner *pOwner) : m_pOwner(pOwner) {
        m_pOwner->SetTextToHost(FALSE);
        m_pOwner->SetSelToHost(FALSE);
    }
    ~HostKeyScope() {
        m_pOwner->SetTextToHost(TRUE);
        m_pOwner->SetSelToHost(TRUE);
    }
    HostKeyScope(const HostKeyScope &) = delete;
    HostKeyScope &operator=(const HostKeyScope &) = delete;

private:
    CEditorOwner *m_pOwner;
};

// Ctrl without Alt (which with Ctrl is AltGr) makes keys commands, not characters.
BOOL IsCommandChord() {
    return ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
}

// A key the component handles itself is one step of the user's, however many changes
// it makes in the host.
class ComponentEditScope {
public:
    explicit ComponentEditScope(CEditorOwner *pOwner) : m_pOwner(pOwner) {
        m_pOwner->BeginComponentEdit();
    }
    ~ComponentEditScope() { m_pOwner->EndComponentEdit(); }
    ComponentEditScope(const ComponentEditScope &) = delete;
    ComponentEditScope &operator=(const ComponentEditScope &) = delete;

private:
    CEditorOwner *m_pOwner;
};

}  // namespace

void CScintillaWnd::ClearHostKeyBindings() {
    for (int i = 0; i < g_nHostKeyBindings; i++) {
        const HostKeyBinding &binding = g_aHostKeyBindings[i];
        SendSciMessage(SCI_CLEARCMDKEY, binding.nKey | (binding.nModifiers << 16), 0);
    }
}

void CScintillaWnd::ForwardToView(UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) {
    ::SendMessage(::GetParent(m_hWnd), nMsg, nChar, MAKELPARAM(nRepCnt, nFlags));
}

// The view's window hears of a move before the component acts on the mouse.
void CScintillaWnd::NoticeMoved() {
    if (!m_pView)
        return;
    const HWND hView = ::GetParent(m_hWnd);
    RECT rcView;
    ::GetWindowRect(hView, &rcView);
    ::SendMessage(hView, WM_MOVE, 0, MAKELPARAM(rcView.left, rcView.top));
}

void CScintillaWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Windows gives a command chord no printable character, but Wine does: Ctrl and
    // the keypad's "+" would zoom in and type a "+" too. Nobody types it.
    if (nChar >= ' ' && nChar != 0x7F && IsCommandChord())
        return;
    if (m_nListKeyChar && nChar == m_nListKeyChar) {
        m_nListKeyChar = 0;
        return;
    }
    if (!m_pView) {
        Default();
        return;
    }
    m_pView->SetTextToHost(TRUE);
    m_pView->SetSelToHost(TRUE);
    // The host's editor would type over one range from a rectangle's first corner to
    // its last; the component types at each of the rectangle's lines.
    if (!IsTypedThroughHost(nChar) || HasMultipleSelection()) {
        const ComponentEditScope edit(m_pView);
        ShowRectangleLines();
        TypeInComponent(nChar);
        return;
    }
    const HostKeyScope scope(m_pView);
    ForwardToView(WM_CHAR, nChar, nRepCnt, nFlags);
    // The host moved its caret and maybe its selection (a new line's indentation, a
    // block indented by Tab): the component follows.
    if (nChar == 13 || (nChar == 9 && m_pView->HostHasSelection()))
        m_pView->SyncSelectionToEditor(TRUE);
    m_pView->AfterHostKey(nChar);
}

void CScintillaWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!m_pView) {
        Default();
        return;
    }
    m_pView->SetTextToHost(TRUE);
    m_pView->SetSelToHost(TRUE);
    m_nListKeyChar = 0;
    if (ListTakesKey(nChar))
        return;
    const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    if (((nChar == VK_BACK && !bCtrl) || nChar == VK_DELETE) && !HasMultipleSelection()) {
        const HostKeyScope scope(m_pView);
        ForwardToView(WM_KEYDOWN, nChar, nRepCnt, nFlags);
        return;
    }
    // Both sides keep an overtype mode, and both switch it.
    if (nChar == VK_INSERT)
        ForwardToView(WM_KEYDOWN, nChar, nRepCnt, nFlags);
    const ComponentEditScope edit(m_pView);
    ShowRectangleLines();
    Default();
}

// The component would take the list's word at Enter and Tab itself, but those keys have
// no binding in it: the host types them. Here they take the word, and their character
// is kept from the host.
BOOL CScintillaWnd::ListTakesKey(UINT nChar) {
    const BOOL bList = SendSciMessage(SCI_AUTOCACTIVE) != 0;
    if (bList && (nChar == VK_RETURN || nChar == VK_TAB) && !IsCommandChord()) {
        m_nListKeyChar = nChar == VK_RETURN ? 13 : 9;
        SendSciMessage(SCI_AUTOCCOMPLETE);
        return TRUE;
    }
    if (nChar == VK_ESCAPE && (bList || SendSciMessage(SCI_CALLTIPACTIVE))) {
        m_nListKeyChar = 27;
        SendSciMessage(SCI_AUTOCCANCEL);
        SendSciMessage(SCI_CALLTIPCANCEL);
        return TRUE;
    }
    return FALSE;
}

// Line breaks and tabs have no key binding in the component (the host's editor types
// them), so over a rectangle they are asked for.
void CScintillaWnd::TypeInComponent(UINT nChar) {
    switch (nChar) {
    case 13:
        SendSciMessage(SCI_NEWLINE, 0, 0);
        break;
    case 9:
        SendSciMessage(::GetKeyState(VK_SHIFT) < 0 ? SCI_BACKTAB : SCI_TAB, 0, 0);
        break;
    default:
        Default();
        break;
    }
}

void CScintillaWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    switch (nChar) {
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_BACK:
        if (m_pView) {
            m_pView->SetSelToHost(FALSE);
            ForwardToView(WM_KEYUP, nChar, nRepCnt, nFlags);
            m_pView->SetSelToHost(TRUE);
            return;
        }
        break;
    }
    Default();
}

void CScintillaWnd::OnSysKeyUp(UINT nChar, UINT, UINT) {
    if (nChar == VK_MENU && m_bAltClicked) {
        m_bAltClicked = FALSE;
        return;
    }
    Default();
}

void CScintillaWnd::OnLButtonDown(UINT, CPoint) {
    m_bAltClicked = ::GetKeyState(VK_MENU) < 0;
    NoticeMoved();
    Default();
}

BOOL CScintillaWnd::OnMouseWheel(UINT, short, CPoint) {
    NoticeMoved();
    return static_cast<BOOL>(Default());
}

void CScintillaWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar *pScrollBar) {
    NoticeMoved();
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CScintillaWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar *pScrollBar) {
    NoticeMoved();
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}
