// Character classes and case folding of Windows-1251 text, the code page of module
// texts. Lexilla's own helpers know ASCII only.
#ifndef COMPONENT_TEXT1251_H
#define COMPONENT_TEXT1251_H

#include <string>

namespace component {

inline unsigned char LowerCase1251(unsigned char ch) noexcept {
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<unsigned char>(ch + ('a' - 'A'));
    if (ch >= 0xC0 && ch <= 0xDF)  // А..Я
        return static_cast<unsigned char>(ch + 0x20);
    if (ch == 0xA8)  // Ё
        return 0xB8;
    return ch;
}

inline bool IsLetter1251(unsigned char ch) noexcept {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch >= 0xC0 || ch == 0xA8 ||
           ch == 0xB8;
}

inline bool IsWordChar1251(unsigned char ch) noexcept {
    return IsLetter1251(ch) || (ch >= '0' && ch <= '9') || ch == '_';
}

inline bool IsWordStart1251(unsigned char ch) noexcept {
    return IsLetter1251(ch) || ch == '_';
}

inline std::string Lowered1251(std::string s) {
    for (char &ch : s)
        ch = static_cast<char>(LowerCase1251(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace component

#endif
