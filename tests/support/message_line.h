// What the plug-in writes on the host's message line, recorded for as long as a capture
// lives. Outside a capture the plug-in has no back end to write to, as before attach.
#pragma once

#include <string>
#include <vector>

#include "plugin/plugin.h"

class MessageLineCapture {
public:
    MessageLineCapture() : m_pPrevious(s_pCurrent) {
        s_pCurrent = this;
        g_pBkEndUI = GetBkEndUI();
        g_pBkEndUI->SetMessageLineSink(&Record);
    }
    ~MessageLineCapture() {
        s_pCurrent = m_pPrevious;
        if (!s_pCurrent) {
            g_pBkEndUI->SetMessageLineSink(nullptr);
            g_pBkEndUI = nullptr;
        }
    }
    MessageLineCapture(const MessageLineCapture &) = delete;
    MessageLineCapture &operator=(const MessageLineCapture &) = delete;

    // Every text written, oldest first.
    const std::vector<std::string> &Lines() const { return m_lines; }
    std::string Last() const { return m_lines.empty() ? std::string() : m_lines.back(); }

private:
    static void Record(LPCSTR lpszText, int) { s_pCurrent->m_lines.push_back(lpszText ? lpszText : ""); }

    inline static MessageLineCapture *s_pCurrent = nullptr;
    MessageLineCapture *m_pPrevious;
    std::vector<std::string> m_lines;
};
