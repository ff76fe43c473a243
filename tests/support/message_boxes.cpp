#include "message_boxes.h"

namespace {

MessageBoxCapture *s_pCurrent = nullptr;

}  // namespace

MessageBoxCapture::MessageBoxCapture()
    : m_pPrevious(s_pCurrent), m_pfnPreviousHook(AfxSetMessageBoxHook(Record)) {
    s_pCurrent = this;
}

MessageBoxCapture::~MessageBoxCapture() {
    AfxSetMessageBoxHook(m_pfnPreviousHook);
    s_pCurrent = m_pPrevious;
}

void MessageBoxCapture::Clear() {
    m_texts.clear();
    m_types.clear();
}

int AFXAPI MessageBoxCapture::Record(LPCSTR pszText, UINT nType) {
    MessageBoxCapture *pCapture = s_pCurrent;
    const std::string text = pszText ? pszText : "";
    pCapture->m_texts.push_back(text);
    pCapture->m_types.push_back(nType);
    return pCapture->onShow ? pCapture->onShow(text) : IDOK;
}
