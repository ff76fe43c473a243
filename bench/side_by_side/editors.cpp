/*
 * Gives the linked-in Scintilla a window class of its own, opens editor windows of a given class
 * and hands out lexers built into this program. RegisterPlainScintilla has to succeed before an
 * Editor can open a plain window; each Editor then keeps the direct function and pointer that its
 * calls go through.
 */
#include "editors.h"

#include "ILexer.h"
#include "LexerModule.h"

#include "lexer_builtin.h"

extern Lexilla::LexerModule lmVBScript;

namespace bench {

const char plainClass[] = "PlainScintilla";

extern "C" int Scintilla_RegisterClasses(void *hInstance);

bool RegisterPlainScintilla() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!Scintilla_RegisterClasses(instance))
        return false;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(instance, L"Scintilla", &wc))
        return false;
    // The class data, window procedure included, was copied above, so the name can be released
    // here and the copy registered under the new one.
    UnregisterClassW(L"Scintilla", instance);
    wc.cbSize = sizeof(wc);
    wc.hInstance = instance;
    wc.lpszClassName = L"PlainScintilla";
    return RegisterClassExW(&wc) != 0;
}

Editor::Editor(const char *windowClass, HWND parent, bool visible) {
    hwnd = CreateWindowExA(0, windowClass, "", WS_CHILD | WS_VSCROLL | WS_HSCROLL | (visible ? WS_VISIBLE : 0), 0, 0,
                           800, 600, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!hwnd)
        return;
    // Reached only with a window; otherwise fn stays null and Ok returns false.
    fn = reinterpret_cast<SciFnDirect>(SendMessageA(hwnd, SCI_GETDIRECTFUNCTION, 0, 0));
    ptr = SendMessageA(hwnd, SCI_GETDIRECTPOINTER, 0, 0);
}

Editor::~Editor() {
    if (hwnd)
        DestroyWindow(hwnd);
}

void Editor::Repaint() const {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

Scintilla::ILexer5 *PlainVBScriptLexer() {
    return lmVBScript.Create();
}

Scintilla::ILexer5 *PlainBuiltinLexer() {
    return component::LexerBuiltin::Create();
}

}  // namespace bench
