// Letters and case of Windows-1251 text, the code page of module texts, for the names
// and filters the plug-in compares itself. The system's own case mapping follows the
// process's code page, which need not be this one.
#pragma once

#include <string>
#include <string_view>

inline unsigned char LowerCase1251(unsigned char ch) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDF))  // and А..Я
        return static_cast<unsigned char>(ch + 0x20);
    return ch == 0xA8 ? 0xB8 : ch;  // Ё
}

inline bool IsWordStart1251(unsigned char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || ch >= 0xC0 ||
           ch == 0xA8 || ch == 0xB8;
}

inline bool IsWordChar1251(unsigned char ch) {
    return IsWordStart1251(ch) || (ch >= '0' && ch <= '9');
}

inline std::string Lowered1251(std::string_view text) {
    std::string lowered(text);
    for (char &ch : lowered)
        ch = static_cast<char>(LowerCase1251(static_cast<unsigned char>(ch)));
    return lowered;
}
