// Collects message boxes (text and MB_ flags) instead of showing them, for as long
// as the object lives.
#pragma once

#include <string>
#include <vector>

class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    const std::vector<std::string>& Texts() const { return m_texts; }
    const std::vector<unsigned>& Types() const { return m_types; }

    static int Capture(const char* pszText, unsigned nType);

private:
    static MessageCapture* s_pCurrent;
    std::vector<std::string> m_texts;
    std::vector<unsigned> m_types;
};
