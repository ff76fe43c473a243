/*
 * Sends message boxes to the current capture object through a static pointer, because the hook
 * function receives no context.
 */
#include "message_capture.h"

#include <afxtest.h>

MessageCapture* MessageCapture::s_pCurrent;

static int AFXAPI CaptureHook(LPCSTR pszText, UINT nType) {
    return MessageCapture::Capture(pszText, nType);
}

MessageCapture::MessageCapture() {
    s_pCurrent = this;
    AfxSetMessageBoxHook(CaptureHook);
}

MessageCapture::~MessageCapture() {
    AfxSetMessageBoxHook(nullptr);
    s_pCurrent = nullptr;
}

int MessageCapture::Capture(const char* pszText, unsigned nType) {
    if (s_pCurrent) {
        s_pCurrent->m_texts.push_back(pszText);
        s_pCurrent->m_types.push_back(nType);
    }
    // The caller goes on as if OK was pressed.
    return IDOK;
}
