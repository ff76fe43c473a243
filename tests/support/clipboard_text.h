// The clipboard's text in Windows-1251, whether it was put there as CF_TEXT or, as the
// component does, as Unicode. Header only: the view tests and the end-to-end tests
// both read it.
#pragma once

#include <windows.h>

#include <string>

inline std::string ClipboardText() {
    std::string text;
    // Whoever writes the clipboard holds it open for a moment.
    for (int attempt = 0; !OpenClipboard(nullptr); attempt++) {
        if (attempt == 50)
            return text;
        Sleep(10);
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const wchar_t *wide = static_cast<const wchar_t *>(GlobalLock(data));
        const int bytes = WideCharToMultiByte(1251, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        if (bytes > 0) {
            text.resize(static_cast<size_t>(bytes));
            WideCharToMultiByte(1251, 0, wide, -1, &text[0], bytes, nullptr, nullptr);
            text.resize(static_cast<size_t>(bytes - 1));
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}
