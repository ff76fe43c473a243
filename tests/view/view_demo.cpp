// Not a test: opens module files in editor views, one window each, so that they can
// be looked at (and photographed under Xvfb). Usage:
//   view_demo.exe [--seconds N] [--unfolded] [--bookmark LINE]... FILE...
// With --seconds the program ends by itself after N seconds; --unfolded opens the
// modules without folding anything; --bookmark sets a host bookmark in each module.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <metadata.h>

#include "plugin/plugin.h"
#include "settings/settings.h"
#include "view/editor_view.h"

namespace {

CVexiloView *OpenInFrame(CDocument *pDoc, const CRect &rect, LPCSTR pszTitle) {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CVexiloView);
    context.m_pCurrentDoc = pDoc;
    CFrameWnd *pFrame = new CFrameWnd;
    if (!pFrame->Create(NULL, pszTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, NULL, NULL, 0,
                        &context))
        return nullptr;
    pFrame->InitialUpdateFrame(pDoc, TRUE);
    return static_cast<CVexiloView *>(pFrame->GetActiveView());
}

}  // namespace

int main(int argc, char **argv) {
    if (!LoadLibraryA("Scintilla.dll"))
        return 2;
    // The plug-in's resources are in this program; its settings file does not exist.
    g_hInstance = GetModuleHandleA(nullptr);
    g_strSettingsPath = "C:\\vexilo-demo-no-such-dir\\Vexilo.ini";
    g_pSettings = new CSettingsDlg;
    g_pSettings->LoadSettings();

    int nSeconds = 0;
    std::vector<const char *> files;
    std::vector<int> bookmarks;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            nSeconds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--bookmark") == 0 && i + 1 < argc) {
            bookmarks.push_back(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--unfolded") == 0) {
            CSettingsDlg &s = *g_pSettings;
            s.FoldCommentsOnOpen = s.FoldMethodsOnOpen = s.FoldLoopsOnOpen = FALSE;
            s.FoldConditionsOnOpen = s.FoldCustomBlocksOnOpen = FALSE;
            s.FoldSubConditionsOnOpen = FALSE;
        } else {
            files.push_back(argv[i]);
        }
    }
    const int nCount = static_cast<int>(files.size());
    for (int i = 0; i < nCount; ++i) {
        CBodyTextDoc *pDoc = new CBodyTextDoc;
        if (!pDoc->LoadFile(files[i]))
            return 3;
        for (int nLine : bookmarks)
            pDoc->SetBookMark(nLine, TRUE);
        // Side by side, each as tall as the screen allows.
        const int nWidth = 1280 / (nCount ? nCount : 1);
        OpenInFrame(pDoc, CRect(i * nWidth, 0, (i + 1) * nWidth, 1000), files[i]);
    }
    if (nSeconds > 0)
        SetTimer(NULL, 0, nSeconds * 1000, NULL);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == NULL)
            break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
