// The application, the module state with its resource chain, extension libraries and
// message boxes.
#include "afxwin.h"
#include "afxtest.h"
#include "dispatch.h"
#include <set>

// Keeps a single module state and builds the application around it: window classes, resource
// lookup, extension libraries, message boxes and the message loop. Constructing a CWinApp puts it
// in the state; AfxWinMain later finds it there, so the application object must exist before
// AfxWinMain is called. AfxWinMain stores the instance handles, initialises the application and
// enters Run, which alternates idle work with pumping messages until WM_QUIT. Resource lookups and
// message box captions read the same state, and each extension library links itself into its
// chain.
void AfxDeleteGdiTempObjects();

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)
IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

AFX_MODULE_STATE g_moduleState = { NULL, NULL, NULL, NULL, NULL };
HINSTANCE g_hInstanceLibrary = NULL;   // mfc42.dll itself
AFX_MESSAGEBOX_HOOK g_pfnMessageBoxHook = NULL;

}

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID) {
    if (dwReason == DLL_PROCESS_ATTACH) {
        // Window classes are registered under this handle, and resource lookup falls back to it
        // last.
        g_hInstanceLibrary = hInstance;
        ::DisableThreadLibraryCalls(hInstance);
    }
    return TRUE;
}

namespace afx_internal {

void DeleteTempObjects() {
    CWnd::DeleteTempMap();
    AfxDeleteGdiTempObjects();
}

void RegisterClasses() {
    static bool bRegistered = false;
    if (bRegistered)
        return;
    bRegistered = true;
    WNDCLASSA wc;
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = g_hInstanceLibrary;
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);

    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpszClassName = AFX_WND;
    ::RegisterClassA(&wc);

    // The same structure is reused, so the window procedure, instance and cursor carry over from
    // the first registration.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
    // Win32 wants a system colour index plus one here, so that index 0 can be told from no brush:
    // COLOR_WINDOW is 5, so 6 is stored.
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = AFX_WNDFRAMEORVIEW;
    ::RegisterClassA(&wc);

    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    // Cleared because the brush of the previous class would otherwise carry over.
    wc.hbrBackground = NULL;
    wc.lpszClassName = AFX_WNDMDIFRAME;
    ::RegisterClassA(&wc);
}

}

// Builds the class name from the arguments, so equal arguments give the same name and register
// once. With the library at 0x10000000, style 8 and no handles, the name is
// "Afx:10000000:8:0:0:0"; the order is instance, style, cursor, brush, icon.
LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::set<CString> names;
    CString strName;
    strName.Format("Afx:%x:%x:%x:%x:%x", (UINT)(UINT_PTR)g_hInstanceLibrary, nClassStyle,
        (UINT)(UINT_PTR)hCursor, (UINT)(UINT_PTR)hbrBackground, (UINT)(UINT_PTR)hIcon);
    auto it = names.find(strName);
    if (it != names.end())
        return *it;
    WNDCLASSA wc;
    memset(&wc, 0, sizeof(wc));
    wc.style = nClassStyle | CS_GLOBALCLASS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = g_hInstanceLibrary;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = strName;
    ::RegisterClassA(&wc);
    // The returned pointer belongs to the string in the set. Set elements do not move when others
    // are inserted, so it stays valid for later callers.
    return *names.insert(strName).first;
}

/////////////////////////////////////////////////////////////////////////////
// Module state and resources

AFX_MODULE_STATE* AFXAPI AfxGetModuleState() { return &g_moduleState; }
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState() { return &g_moduleState; }

HINSTANCE AFXAPI AfxGetInstanceHandle() {
    if (g_moduleState.m_hCurrentInstanceHandle != NULL)
        return g_moduleState.m_hCurrentInstanceHandle;
    return ::GetModuleHandleA(NULL);
}

// An explicitly set resource handle wins; setting NULL goes back to the instance handle.
HINSTANCE AFXAPI AfxGetResourceHandle() {
    if (g_moduleState.m_hCurrentResourceHandle != NULL)
        return g_moduleState.m_hCurrentResourceHandle;
    return AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { g_moduleState.m_hCurrentResourceHandle = hInstResource; }

HINSTANCE AFXAPI AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
    // The application's resources first, then the extension libraries, newest first.
    HINSTANCE hInst = AfxGetResourceHandle();
    if (::FindResourceA(hInst, lpszName, lpszType) != NULL)
        return hInst;
    for (CDynLinkLibrary* pDLL = g_moduleState.m_pFirstDLL; pDLL != NULL; pDLL = pDLL->m_pNextDLL) {
        if (pDLL->m_hResource != NULL && ::FindResourceA(pDLL->m_hResource, lpszName, lpszType) != NULL)
            return pDLL->m_hResource;
    }
    if (g_hInstanceLibrary != NULL && ::FindResourceA(g_hInstanceLibrary, lpszName, lpszType) != NULL)
        return g_hInstanceLibrary;
    // Nothing matched. The first handle is returned instead of NULL, so a caller cannot tell a
    // miss from a hit here and must check the load that follows.
    return hInst;
}

/////////////////////////////////////////////////////////////////////////////
// Extension libraries

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule) {
    if (hModule == NULL)
        return FALSE;
    // A repeated call succeeds but keeps the module handle from the first one.
    if (state.bInitialized)
        return TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.pFirstSharedClass = NULL;
    state.pFirstSharedFactory = NULL;
    state.bInitialized = TRUE;
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
    if (!state.bInitialized)
        return;
    CDynLinkLibrary* pDLL = g_moduleState.m_pFirstDLL;
    while (pDLL != NULL) {
        // Read before the delete, because the destructor unlinks the node and its memory is then
        // gone.
        CDynLinkLibrary* pNext = pDLL->m_pNextDLL;
        if (pDLL->m_hModule == state.hModule)
            delete pDLL;
        pDLL = pNext;
    }
    state.bInitialized = FALSE;
}

// Links the new object in at the head: the old head becomes its successor in the initialiser list,
// before the head is overwritten. This is what makes the resource search run newest first.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_pNextDLL(g_moduleState.m_pFirstDLL) {
    g_moduleState.m_pFirstDLL = this;
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE), m_pNextDLL(g_moduleState.m_pFirstDLL) {
    g_moduleState.m_pFirstDLL = this;
}

CDynLinkLibrary::~CDynLinkLibrary() {
    // Walks the links rather than the nodes, so removing the head needs no special case. With C,
    // B, A in the chain, deleting B makes C's link point to A; deleting C makes the head point to
    // B.
    for (CDynLinkLibrary** ppDLL = &g_moduleState.m_pFirstDLL; *ppDLL != NULL; ppDLL = &(*ppDLL)->m_pNextDLL) {
        if (*ppDLL == this) {
            *ppDLL = m_pNextDLL;
            break;
        }
    }
}

/////////////////////////////////////////////////////////////////////////////
// Message boxes

AFX_MESSAGEBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK pfnHook) {
    // The previous hook is returned so that the caller can put it back; passing NULL brings back
    // the real message box.
    AFX_MESSAGEBOX_HOOK pfnOld = g_pfnMessageBoxHook;
    g_pfnMessageBoxHook = pfnHook;
    return pfnOld;
}

namespace {

int ShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    // A hook replaces the box entirely: it gets no owner or caption, and its result is returned as
    // if it were the button pressed.
    if (g_pfnMessageBoxHook != NULL)
        return g_pfnMessageBoxHook(lpszText != NULL ? lpszText : "", nType);
    return ::MessageBoxA(hWndOwner, lpszText, lpszCaption, nType);
}

HWND MessageBoxOwner() {
    // Reports only a window of the calling thread, so it can be NULL while the application has a
    // main window.
    HWND hWnd = ::GetActiveWindow();
    if (hWnd == NULL) {
        CWnd* pMainWnd = AfxGetMainWnd();
        hWnd = pMainWnd->GetSafeHwnd();
    }
    return hWnd;
}

}

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
    // Without an application name the system's own caption is used.
    LPCSTR lpszCaption = AfxGetAppName();
    return ShowMessageBox(MessageBoxOwner(), lpszText, *lpszCaption != 0 ? lpszCaption : NULL, nType);
}

// If the string cannot be loaded, the number itself is shown: a missing prompt 102 appears as
// "102".
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT) {
    CString strText;
    if (!strText.LoadString(nIDPrompt))
        strText.Format("%u", nIDPrompt);
    return AfxMessageBox(strText, nType, 0);
}

// Unlike AfxMessageBox, this passes an empty application name on as it is, giving an empty caption
// rather than the system's.
int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    return ShowMessageBox(m_hWnd, lpszText, lpszCaption != NULL ? lpszCaption : AfxGetAppName(), nType);
}

/////////////////////////////////////////////////////////////////////////////
// Threads and the application

CWinThread::CWinThread() : m_pMainWnd(NULL) { memset(&m_msgCur, 0, sizeof(m_msgCur)); }
CWinThread::~CWinThread() {}

BOOL CWinThread::InitInstance() { return FALSE; }
// When the loop ends, the last message fetched is WM_QUIT, whose wParam is the exit code:
// AfxPostQuitMessage(3) makes Run return 3. If no message was ever fetched, the zeroed structure
// gives 0.
int CWinThread::ExitInstance() { return (int)m_msgCur.wParam; }

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) { return AfxPreTranslateMessage(pMsg); }

BOOL CWinThread::OnIdle(LONG lCount) {
    // Temporary objects are freed on the first idle pass after a message, so pointers to them must
    // not be kept beyond the current message.
    if (lCount <= 0)
        afx_internal::DeleteTempObjects();
    return FALSE;
}

BOOL CWinThread::PumpMessage() {
    if (!::GetMessageA(&m_msgCur, NULL, 0, 0))
        return FALSE;
    // A nonzero result means the message has been consumed and must not be dispatched as well.
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinThread::Run() {
    for (;;) {
        LONG lIdleCount = 0;
        MSG msg;
        // Peeking leaves the message in the queue for PumpMessage. While the queue is empty,
        // OnIdle is called with 0, 1, 2 and so on until it returns FALSE; PumpMessage then blocks
        // in GetMessage. The count starts again at 0 after each pumped message.
        while (!::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE) && OnIdle(lIdleCount++)) {
        }
        if (!PumpMessage())
            return ExitInstance();
    }
}

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(lpszAppName), m_pszExeName(NULL) {
    g_moduleState.m_pCurrentWinApp = this;
    g_moduleState.m_lpszCurrentAppName = lpszAppName;
}

CWinApp::~CWinApp() {
    // A later application object may have taken the slot, and it must stay registered.
    if (g_moduleState.m_pCurrentWinApp == this)
        g_moduleState.m_pCurrentWinApp = NULL;
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return CWinThread::ExitInstance(); }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON), MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursorA(AfxFindResourceHandle(MAKEINTRESOURCE(nIDResource), RT_GROUP_CURSOR), MAKEINTRESOURCE(nIDResource));
}

void CWinApp::AddCommandTarget(CCmdTarget* pTarget) {
    // Duplicates are refused, so one RemoveCommandTarget call is enough. OnCmdMsg calls through
    // the stored pointers, so a target must be removed before it is destroyed.
    if (pTarget != NULL && m_listCommandTargets.Find(pTarget) == NULL)
        m_listCommandTargets.AddTail(pTarget);
}

void CWinApp::RemoveCommandTarget(CCmdTarget* pTarget) {
    POSITION pos = m_listCommandTargets.Find(pTarget);
    if (pos != NULL)
        m_listCommandTargets.RemoveAt(pos);
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWinThread::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Reached when the application's own maps did not handle the command. Targets are asked in the
    // order they were added, and the first to return TRUE ends the search.
    for (POSITION pos = m_listCommandTargets.GetHeadPosition(); pos != NULL;) {
        CCmdTarget* pTarget = (CCmdTarget*)m_listCommandTargets.GetNext(pos);
        if (pTarget->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return FALSE;
}

void CWinApp::OnAppExit() {
    // Closing goes through the main window's WM_CLOSE handling, so the window can still refuse.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return -1;
    // Set before the initialisation calls, because resource lookups made there fall back to this
    // handle.
    g_moduleState.m_hCurrentInstanceHandle = hInstance;
    pApp->m_hInstance = hInstance;
    pApp->m_hPrevInstance = hPrevInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    int nResult = -1;
    if (pApp->InitApplication() && pApp->InitInstance())
        nResult = pApp->Run();
    else
        nResult = pApp->ExitInstance();
    return nResult;
}

CWinApp* AFXAPI AfxGetApp() { return g_moduleState.m_pCurrentWinApp; }
CWinThread* AFXAPI AfxGetThread() { return g_moduleState.m_pCurrentWinApp; }

CWnd* AFXAPI AfxGetMainWnd() {
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL ? pApp->m_pMainWnd : NULL;
}

// Returns an empty string rather than NULL when there is no name; AfxMessageBox relies on this
// when it reads the first character.
LPCSTR AFXAPI AfxGetAppName() {
    if (g_moduleState.m_pCurrentWinApp != NULL && g_moduleState.m_pCurrentWinApp->m_pszAppName != NULL)
        return g_moduleState.m_pCurrentWinApp->m_pszAppName;
    if (g_moduleState.m_lpszCurrentAppName != NULL)
        return g_moduleState.m_lpszCurrentAppName;
    return "";
}

void AFXAPI AfxPostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }
