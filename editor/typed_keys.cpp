#include "editor/typed_keys.h"

#include "Scintilla.h"

BOOL IsTypedThroughHost(UINT nChar) {
    if (nChar >= 0xC0 && nChar <= 0xFF)  // Cyrillic letters of Windows-1251
        return TRUE;
    if ((nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z') ||
        (nChar >= '0' && nChar <= '9'))
        return TRUE;
    switch (nChar) {
    case '.':
    case '+':
    case '-':
    case '=':
    case '?':
    case ' ':
    case '(':
    case ',':
    case '"':
    case '_':
    case 8:   // backspace
    case 9:   // tab
    case 13:  // carriage return
    case 27:  // escape
        return TRUE;
    }
    return FALSE;
}

// Enter and Tab, alone and with Shift, give the characters 13 and 9. Backspace and
// Delete never reach the component's key-down without Ctrl (they are forwarded), and
// Escape only cancels the component's call tips and lists.
const HostKeyBinding g_aHostKeyBindings[] = {
    {SCK_RETURN, SCMOD_NORM},
    {SCK_RETURN, SCMOD_SHIFT},
    {SCK_TAB, SCMOD_NORM},
    {SCK_TAB, SCMOD_SHIFT},
};
const int g_nHostKeyBindings = sizeof(g_aHostKeyBindings) / sizeof(g_aHostKeyBindings[0]);
