// Collects the texts of message boxes instead of showing them, for one test's life.
#pragma once

#include <string>
#include <vector>

class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    static int Capture(const char* pszText, unsigned nType);
    static MessageCapture* s_pCurrent;
    std::vector<std::string> m_texts;
};
