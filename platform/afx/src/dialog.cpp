// CDialog: dialogs from templates found along the resource chain, run modally by the
// library's own loop so that PreTranslateMessage sees every message.
#include "afxwin.h"
#include "dispatch.h"

// Opens dialogs from templates, modeless through Create and CreateIndirect or modal through
// DoModal, and all of them end up in CreateFromTemplate. That sets the creation hook so that the
// new window is tied to its C++ object by the time AfxDlgProc gets WM_INITDIALOG, where
// OnInitDialog fills the controls and the window may then be centred. DoModal disables the owner
// first and loops while m_nModalResult is -1; EndDialog changes that value, and DoModal alone then
// hides and destroys the window.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// The module whose code defines the dialog's class: the one that holds its table.
HINSTANCE OwnerModule(const CDialog* pDialog) {
    // The object's first word, its virtual table pointer, serves as the address to look up. The
    // reference count is left alone, so the handle must not be freed; NULL remains when no module
    // contains the address.
    HMODULE hModule = NULL;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        *(LPCSTR const*)pDialog, &hModule);
    return hModule;
}

// The template is looked for in the module that owns the dialog first, so that a library's
// dialog is its own even when another module has a template of the same name; then along
// the resource chain.
HINSTANCE FindTemplateModule(const CDialog* pDialog, LPCSTR lpszTemplateName) {
    HINSTANCE hOwner = OwnerModule(pDialog);
    if (hOwner != NULL && ::FindResourceA(hOwner, lpszTemplateName, RT_DIALOG) != NULL)
        return hOwner;
    return AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
}

// A template that places its dialog itself (centred by the system, at absolute or
// non-zero coordinates) keeps that place.
BOOL TemplateLeavesPlace(LPCDLGTEMPLATE lpTemplate) {
    // Without a template there is no place to respect, so centring may go ahead.
    if (lpTemplate == NULL)
        return TRUE;
    DWORD dwStyle = lpTemplate->style;
    short x = lpTemplate->x, y = lpTemplate->y;
    const WORD* pWords = (const WORD*)lpTemplate;
    if (pWords[0] == 1 && pWords[1] == 0xFFFF) {
        // DLGTEMPLATEEX: version, signature, help ID, extended style, style, count, x, y.
        dwStyle = *(const DWORD*)(pWords + 6);
        // Counted in 16-bit words, the help ID fills 2-3, the extended style 4-5, the style 6-7
        // and the count 8, which puts x at 9 and y at 10.
        x = (short)pWords[9];
        y = (short)pWords[10];
    }
    return !(dwStyle & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) && x == 0 && y == 0;
}

// Sets hInst even when it returns NULL. The result points into the module's own resource data, so
// callers neither free it nor use it after the module is unloaded.
LPCDLGTEMPLATE FindTemplate(const CDialog* pDialog, LPCSTR lpszTemplateName, HINSTANCE& hInst) {
    hInst = FindTemplateModule(pDialog, lpszTemplateName);
    HRSRC hResource = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
    if (hResource == NULL)
        return NULL;
    return (LPCDLGTEMPLATE)::LockResource(::LoadResource(hInst, hResource));
}

}

namespace afx_internal {

DialogPlace PlaceBeforeInit(HWND hWnd) {
    DialogPlace place;
    ::GetWindowRect(hWnd, &place.rect);
    place.dwStyle = (DWORD)::GetWindowLongA(hWnd, GWL_STYLE);
    return place;
}

void CentreAfterInit(HWND hWnd, const DialogPlace& before) {
    // OnInitDialog may have destroyed the window, hence the IsWindow test. A window that was
    // visible before or is visible now stays put, so it does not jump in front of the user.
    if (!::IsWindow(hWnd) || (before.dwStyle & WS_VISIBLE) ||
        (::GetWindowLongA(hWnd, GWL_STYLE) & (WS_VISIBLE | WS_CHILD)))
        return;
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    // Only the top left corner counts: a dialog that OnInitDialog merely made larger is still
    // centred, with its new size.
    if (rect.left != before.rect.left || rect.top != before.rect.top)
        return;
    HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
    // DoModal disables the owner before it creates the window, so an owner still enabled means a
    // modeless dialog. A dialog without an owner passes this test.
    if (hOwner != NULL && ::IsWindowEnabled(hOwner))
        return;   // modeless
    CWnd::FromHandle(hWnd)->CenterWindow();
}

}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // TRUE lets the system give the focus to the first control.
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        return TRUE;
    CDialog* pDialog = (CDialog*)pWnd;
    // Must be taken before OnInitDialog, which may move or show the window; CentreAfterInit
    // compares against it.
    const afx_internal::DialogPlace before = afx_internal::PlaceBeforeInit(hWnd);
    const BOOL bResult = pDialog->OnInitDialog();
    HINSTANCE hInst = NULL;
    LPCDLGTEMPLATE lpTemplate = pDialog->m_lpDialogTemplate;
    if (lpTemplate == NULL)
        lpTemplate = FindTemplate(pDialog, pDialog->m_lpszTemplateName, hInst);
    if (TemplateLeavesPlace(lpTemplate))
        afx_internal::CentreAfterInit(hWnd, before);
    return bResult;
}

CDialog::CDialog()
    : m_lpszTemplateName(NULL), m_nIDHelp(0), m_pParentWnd(NULL), m_nModalResult(-1), m_bInModalLoop(FALSE),
      m_lpDialogTemplate(NULL) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd) : CDialog() {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    // A name made by MAKEINTRESOURCE has only a low word: 130 gives help ID 130, while a string's
    // address leaves the ID at 0.
    if (HIWORD((UINT_PTR)lpszTemplateName) == 0)
        m_nIDHelp = LOWORD((UINT_PTR)lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog() {
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
}

// The window is destroyed only if the handle still maps to this object. The derived parts are gone
// by now, so virtual calls made meanwhile reach CDialog's versions at most.
CDialog::~CDialog() {
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(LPCDLGTEMPLATE lpTemplate, HWND hWndParent, HINSTANCE hInst) {
    afx_internal::RegisterClasses();
    // The hook takes the next window created, so it is set directly before the call and removed
    // directly after; otherwise an unrelated window could be attached to this dialog.
    afx_internal::HookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamA(hInst, lpTemplate, hWndParent, AfxDlgProc, 0);
    afx_internal::UnhookWindowCreate();
    return afx_internal::CreatedOrDetach(this, hWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    // A NULL parent keeps the one given to the constructor.
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    HINSTANCE hInst = FindTemplateModule(this, lpszTemplateName);
    HRSRC hResource = ::FindResourceA(hInst, lpszTemplateName, RT_DIALOG);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
    LPCDLGTEMPLATE lpTemplate = (LPCDLGTEMPLATE)::LockResource(hTemplate);
    if (lpTemplate == NULL)
        return FALSE;
    return CreateFromTemplate(lpTemplate, m_pParentWnd->GetSafeHwnd(), hInst);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
    if (pParentWnd != NULL)
        m_pParentWnd = pParentWnd;
    return CreateFromTemplate(lpDialogTemplate, m_pParentWnd->GetSafeHwnd(), AfxGetInstanceHandle());
}

HWND CDialog::PreModal() {
    // The owner is the given parent's top-level window, or the main window.
    CWnd* pParent = m_pParentWnd != NULL ? m_pParentWnd : AfxGetMainWnd();
    HWND hWnd = pParent->GetSafeHwnd();
    // Disabling a child window would leave its frame usable, so the climb goes on to a window that
    // is not a child: from a view, for instance, to its frame.
    while (hWnd != NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return hWnd;
}

void CDialog::PostModal() {}

// Returns -1 when the template is not found or the window cannot be created, otherwise the value
// given to EndDialog.
INT_PTR CDialog::DoModal() {
    LPCDLGTEMPLATE lpTemplate = m_lpDialogTemplate;
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (lpTemplate == NULL && (lpTemplate = FindTemplate(this, m_lpszTemplateName, hInst)) == NULL)
        return -1;

    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    // An owner that was already disabled, as under another modal dialog, is not enabled afterwards
    // either.
    if (hWndParent != NULL && ::IsWindowEnabled(hWndParent)) {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }

    // Reset before creation, since OnInitDialog may already call EndDialog; it also lets one
    // object be run again.
    m_nModalResult = -1;
    if (CreateFromTemplate(lpTemplate, hWndParent, hInst)) {
        if (m_nModalResult == -1) {
            // OnInitDialog may have ended the dialog already.
            if (!(GetStyle() & WS_VISIBLE))
                ShowWindow(SW_SHOWNORMAL);
            RunModalLoop();
        }
        if (m_hWnd != NULL)
            ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // The owner is enabled before the dialog is destroyed: with no enabled owner to go to,
    // activation could pass to another application.
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd != NULL)
        DestroyWindow();
    PostModal();
    return m_nModalResult;
}

int CDialog::RunModalLoop() {
    m_bInModalLoop = TRUE;
    CWinThread* pThread = AfxGetThread();
    while (m_nModalResult == -1 && m_hWnd != NULL) {
        MSG msg;
        // The peek leaves the message in the queue. Idle work runs once when the queue is empty,
        // then GetMessageA blocks until something arrives.
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            // Idle: temporary objects go, as between messages of the main loop.
            if (pThread != NULL)
                pThread->OnIdle(0);
            else
                afx_internal::DeleteTempObjects();
        }
        // WM_QUIT is posted again so that the outer loop ends too; the result stays -1.
        if (!::GetMessageA(&msg, NULL, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        BOOL bHandled = pThread != NULL ? pThread->PreTranslateMessage(&msg) : AfxPreTranslateMessage(&msg);
        if (!bHandled) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    m_bInModalLoop = FALSE;
    return m_nModalResult;
}

// Within the loop only the result is set and the loop woken; DoModal does the rest. From
// OnInitDialog the loop is not yet running, so the system's EndDialog is called and DoModal skips
// the loop. nResult must not be -1, which means still running.
void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    if (m_bInModalLoop) {
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);   // wakes the loop up
    } else if (m_hWnd != NULL) {
        ::EndDialog(m_hWnd, nResult);
    }
}

// Unlike a bare SetFocus, WM_NEXTDLGCTL also updates the default button. TRUE says that wParam is
// a window handle.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl != NULL)
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->m_hWnd, TRUE);
}

// Copies the members to the controls, so an override sets its members before calling this one.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

// IsDialogMessageA handles Tab, arrows, Enter and Esc and dispatches the message itself, so after
// TRUE the caller must not dispatch it again.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd != NULL &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;   // the field at fault has the focus
    EndDialog(IDOK);
}

// No UpdateData here: the members keep the values they had before the user's edits.
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
