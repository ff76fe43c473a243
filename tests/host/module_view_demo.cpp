// A tiny Configurator: one main window whose splitter shows a module text in the
// host's own module view, with no plug-in. It types a few lines into the view through
// its message queue, as a user would, and exits with 0 when the document holds them.
//
//     module_view_demo.exe [MODULE_FILE] [--hold SECONDS] [--command ID]
//
// --command sends a main-frame command (for example 33207, the find dialog) once the
// typing is done, to look at what it shows.
#include <afxext.h>
#include <app_frame.h>
#include <text_editor.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char typed[] = "Сообщить(\"Набрано в модуле\");";
const UINT_PTR idCheck = 1;
// Where the demo is, for the watchdog's message.
volatile const char* stage = "start";
const UINT_PTR idQuit = 2;

class CDemoFrame : public CFrameWnd {
public:
    CSplitterWnd m_wndSplitter;
    CBodyTextDoc* m_pDoc = NULL;
    int m_nExitCode = 1;
    UINT m_nHoldMs = 0;

    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override {
        return m_wndSplitter.Create(this, 2, 1, CSize(10, 10), pContext);
    }

    afx_msg void OnTimer(UINT nIDEvent) {
        if (nIDEvent == idCheck) {
            stage = "checking the text";
            KillTimer(idCheck);
            std::string text = (LPCSTR)m_pDoc->GetText();
            m_nExitCode = text.find("\tглСчетчик = 0;\r\n\tСообщить(\"Набрано в модуле\");\r\n") != std::string::npos ? 0 : 1;
            SetTimer(idQuit, m_nHoldMs, NULL);
        } else {
            stage = "closing";
            KillTimer(idQuit);
            DestroyWindow();
        }
    }

    void PostNcDestroy() override {
        ::PostQuitMessage(m_nExitCode);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoFrame, CFrameWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

const char defaultText[] =
    "// Глобальный модуль\r\n"
    "Перем глСчетчик Экспорт;\r\n"
    "\r\n"
    "Процедура ПриНачалеРаботыСистемы()\r\n"
    "\tглСчетчик = 0;\r\n"
    "КонецПроцедуры\r\n";

// A demo that does not finish says where it stopped instead of running into the
// test's time limit.
DWORD WINAPI Watchdog(LPVOID pMs) {
    ::Sleep(static_cast<DWORD>(reinterpret_cast<DWORD_PTR>(pMs)));
    fprintf(stderr, "module_view_demo: no end after %lu ms, stopped at: %s\n",
            static_cast<unsigned long>(reinterpret_cast<DWORD_PTR>(pMs)), (const char*)stage);
    ::ExitProcess(3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CAppFrame app("module view demo");
    const char* pszFile = NULL;
    UINT nHoldMs = 0;
    UINT nCommand = 0;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--hold") == 0 && i + 1 < argc)
            nHoldMs = static_cast<UINT>(atoi(argv[++i]) * 1000);
        else if (strcmp(argv[i], "--command") == 0 && i + 1 < argc)
            nCommand = static_cast<UINT>(atoi(argv[++i]));
        else
            pszFile = argv[i];
    }

    ::CreateThread(NULL, 0, Watchdog, reinterpret_cast<LPVOID>(static_cast<DWORD_PTR>(nHoldMs + 30000)), 0, NULL);

    CBodyTextDoc* pDoc = new CBodyTextDoc;
    pDoc->m_bAutoDelete = FALSE;
    if (!pszFile || !pDoc->LoadFile(pszFile))
        pDoc->SetText(defaultText);

    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CBodyTextView);
    context.m_pCurrentDoc = pDoc;
    CDemoFrame* pFrame = new CDemoFrame;
    pFrame->m_pDoc = pDoc;
    pFrame->m_nHoldMs = nHoldMs;
    app.m_pMainWnd = pFrame;
    if (!pFrame->Create(NULL, "Модуль", WS_OVERLAPPEDWINDOW, CRect(0, 0, 720, 420), NULL, NULL, 0, &context))
        return 2;
    pFrame->InitialUpdateFrame(pDoc, TRUE);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();

    // The caret to the end of line 4, then Enter (which keeps the line's tab) and a
    // statement, through the queue.
    CTextEditor* pEditor = static_cast<CTextEditor*>(pFrame->m_wndSplitter.GetPane(0, 0));
    pEditor->SetFocus();
    int nLine = pDoc->GetLineCount() > 4 ? 4 : 0;
    pEditor->MoveCaret(CPoint(pDoc->GetLineLength(nLine), nLine), CPoint(pDoc->GetLineLength(nLine), nLine), FALSE);
    pEditor->SetShowCaret(TRUE);
    ::PostMessageA(pEditor->GetSafeHwnd(), WM_CHAR, '\r', 1);
    for (const char* p = typed; *p; p++)
        ::PostMessageA(pEditor->GetSafeHwnd(), WM_CHAR, static_cast<unsigned char>(*p), 1);
    pFrame->SetTimer(idCheck, 500, NULL);
    if (nCommand)
        ::PostMessageA(pFrame->GetSafeHwnd(), WM_COMMAND, nCommand, 0);
    stage = "typing";

    MSG msg;
    while (::GetMessageA(&msg, NULL, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    stage = "exit";
    delete pDoc;
    return static_cast<int>(msg.wParam);
}
