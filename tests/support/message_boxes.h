// Message boxes of the class library (AfxMessageBox and the host's own) recorded
// instead of shown for as long as a capture lives: a box on the screen would wait for
// a click that no test gives. Captures nest; the newest one records.
#pragma once

#include <afxtest.h>

#include <functional>
#include <string>
#include <vector>

class MessageBoxCapture {
public:
    MessageBoxCapture();
    ~MessageBoxCapture();
    MessageBoxCapture(const MessageBoxCapture &) = delete;
    MessageBoxCapture &operator=(const MessageBoxCapture &) = delete;

    // The boxes in the order they came up: their texts and their MB_ flags.
    const std::vector<std::string> &Texts() const { return m_texts; }
    const std::vector<UINT> &Types() const { return m_types; }
    void Clear();

    // The button a box is answered with; IDOK when unset.
    std::function<int(const std::string &text)> onShow;

private:
    static int AFXAPI Record(LPCSTR pszText, UINT nType);

    MessageBoxCapture *m_pPrevious;
    AFX_MESSAGEBOX_HOOK m_pfnPreviousHook;
    std::vector<std::string> m_texts;
    std::vector<UINT> m_types;
};
