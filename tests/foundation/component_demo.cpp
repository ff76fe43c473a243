// A window with one component showing a VBScript sample coloured by Lexilla: what
// scripts/run shows until the workbench can open a configuration.
#include <windows.h>

#include "ILexer.h"
#include "LexerModule.h"
#include "SciLexer.h"
#include "Scintilla.h"

// Shows one Scintilla control in a frame window, filled with a short script and coloured by
// Lexilla's VB lexer. WinMain loads the DLL, creates the frame and then the control, configures it
// and runs the message loop. FrameProc and Send both reach the control through the global editor
// handle, so it has to be set before ConfigureEditor sends anything.
extern Lexilla::LexerModule lmVB;

namespace {

const char sampleText[] =
    "' Greets every user on the list\r\n"
    "Option Explicit\r\n"
    "\r\n"
    "Dim names, name, count\r\n"
    "names = Array(\"Анна\", \"Борис\", \"Вера\")\r\n"
    "count = 0\r\n"
    "For Each name In names\r\n"
    "    If Len(name) > 3 Then\r\n"
    "        MsgBox \"Привет, \" & name & \"!\"\r\n"
    "        count = count + 1\r\n"
    "    End If\r\n"
    "Next\r\n"
    "WScript.Echo count & \" greeted\"\r\n";

HWND editor;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SIZE:
        MoveWindow(editor, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void Send(UINT msg, WPARAM w, LPARAM l) {
    SendMessageA(editor, msg, w, l);
}

void SetStyle(int style, COLORREF fore, bool bold = false) {
    Send(SCI_STYLESETFORE, style, fore);
    Send(SCI_STYLESETBOLD, style, bold);
}

void ConfigureEditor() {
    // Module texts are Windows-1251: single-byte, not the UTF-8 Scintilla starts with.
    Send(SCI_SETCODEPAGE, 0, 0);
    // The lexer goes in before the keywords, because a keyword list is handed to the lexer in use.
    // The words are in lower case, as the lexer compares them with the lowered text.
    Send(SCI_SETILEXER, 0, reinterpret_cast<LPARAM>(lmVB.Create()));
    Send(SCI_SETKEYWORDS, 0, reinterpret_cast<LPARAM>(
        "option explicit dim for each in next if then end else array len msgbox"));
    Send(SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<LPARAM>("Courier New"));
    Send(SCI_STYLESETSIZE, STYLE_DEFAULT, 11);
    Send(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_CYRILLIC);
    // Copies STYLE_DEFAULT over the other styles. The font, size and character set must therefore
    // be set before it, and the colours after it, or they would be wiped.
    Send(SCI_STYLECLEARALL, 0, 0);
    SetStyle(SCE_B_COMMENT, RGB(0, 128, 0));
    SetStyle(SCE_B_KEYWORD, RGB(0, 0, 255), true);
    SetStyle(SCE_B_STRING, RGB(163, 21, 21));
    SetStyle(SCE_B_NUMBER, RGB(128, 0, 128));
    SetStyle(SCE_B_OPERATOR, RGB(128, 64, 0));
    Send(SCI_SETMARGINTYPEN, 0, SC_MARGIN_NUMBER);
    Send(SCI_SETMARGINWIDTHN, 0, 36);
    Send(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(sampleText));
    Send(SCI_COLOURISE, 0, -1);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    // Loading the DLL registers the "Scintilla" window class; without it the control below could
    // not be created.
    if (!LoadLibraryA("Scintilla.dll")) {
        MessageBoxA(nullptr, "Scintilla.dll could not be loaded", "Component demo", MB_OK);
        return 1;
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FrameProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "ComponentDemo";
    RegisterClassA(&wc);
    HWND frame = CreateWindowExA(0, "ComponentDemo", "Component demo", WS_OVERLAPPEDWINDOW,
                                 20, 20, 760, 420, nullptr, nullptr, instance, nullptr);
    // The 100 by 100 size does not last: showing the frame brings WM_SIZE, and FrameProc stretches
    // the control over the client area.
    editor = CreateWindowExA(0, "Scintilla", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                             frame, nullptr, instance, nullptr);
    ConfigureEditor();
    ShowWindow(frame, show);
    UpdateWindow(frame);
    MSG msg;
    // GetMessageA returns 0 on WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
