#include "host_fixture.h"

#include <app_frame.h>

namespace {

// The Configurator's application object for every test of this executable.
CAppFrame theApp("host tests");

std::function<void(HWND)> answer;

VOID CALLBACK AnswerTimer(HWND, UINT, UINT_PTR idEvent, DWORD) {
    HWND hDlg = ::GetActiveWindow();
    char szClass[32] = "";
    if (hDlg)
        ::GetClassNameA(hDlg, szClass, sizeof(szClass));
    // "#32770" is the window class of standard Windows dialogs. Until one is active, the timer
    // keeps ticking.
    if (strcmp(szClass, "#32770") != 0 || !answer)
        return;
    ::KillTimer(NULL, idEvent);
    // Cleared before the call, so the answer may itself register one for a further dialog.
    std::function<void(HWND)> fn = answer;
    answer = nullptr;
    fn(hDlg);
}

}  // namespace

ModuleWindow::ModuleWindow(const char* pszText, CRuntimeClass* pViewClass, CTextDocument* pDoc)
    : m_pDoc(pDoc ? pDoc : new CBodyTextDoc), m_bOwnDoc(pDoc == nullptr) {
    // Otherwise MFC would delete the document along with its last view, although the destructor or
    // the test still owns it.
    m_pDoc->m_bAutoDelete = FALSE;
    if (pszText)
        m_pDoc->SetText(pszText);
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    context.m_pCurrentDoc = m_pDoc;
    m_pFrame = new CFrameWnd;
    m_pFrame->Create(NULL, "module", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 400), NULL, NULL, 0, &context);
    // Hidden: messages are sent straight to the editor, and Wine without a window
    // manager is slow to show and hide top-level windows.
    m_pFrame->InitialUpdateFrame(m_pDoc, FALSE);
    m_pEditor = static_cast<CTextEditor*>(m_pFrame->GetActiveView());
}

ModuleWindow::~ModuleWindow() {
    // The frame deletes itself when its window is destroyed, so it is not deleted here. The
    // document must outlive the view.
    m_pFrame->DestroyWindow();
    if (m_bOwnDoc)
        delete m_pDoc;
}

void ModuleWindow::Select(int x1, int y1, int x2, int y2) {
    m_pEditor->MoveCaret(CPoint(x1, y1), CPoint(x2, y2), TRUE);
}

void ModuleWindow::Char(UINT ch) {
    ::SendMessageA(EditorWnd(), WM_CHAR, ch, 1);
}

void ModuleWindow::Chars(const char* psz) {
    for (; *psz; psz++)
        Char(static_cast<unsigned char>(*psz));
}

void ModuleWindow::KeyDown(UINT vk) {
    ::SendMessageA(EditorWnd(), WM_KEYDOWN, vk, 1);
}

void ModuleWindow::Command(UINT nID) {
    // As the main frame's menu and accelerators send it: the frame routes it to its view.
    ::SendMessageA(m_pFrame->GetSafeHwnd(), WM_COMMAND, nID, 0);
}

void AnswerNextDialog(std::function<void(HWND hDlg)> fnAnswer) {
    answer = fnAnswer;
    ::SetTimer(NULL, 0, 30, AnswerTimer);
}

void SetDlgText(HWND hDlg, int nID, const char* pszText) {
    ::SetDlgItemTextA(hDlg, nID, pszText);
}

void ClickButton(HWND hDlg, int nID) {
    ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
}
