/*
 * Records message boxes through the library's hook: the constructor installs Hook and publishes
 * the object in g_current, through which Hook reaches its list and answer, and the destructor puts
 * the previous hook back.
 */
#include "afx_test_support.h"

namespace {
CapturedMessageBoxes* g_current = nullptr;
}

CapturedMessageBoxes::CapturedMessageBoxes() {
    previous = AfxSetMessageBoxHook(Hook);
    g_current = this;
}

CapturedMessageBoxes::~CapturedMessageBoxes() {
    AfxSetMessageBoxHook(previous);
    g_current = nullptr;
}

int AFXAPI CapturedMessageBoxes::Hook(LPCSTR lpszText, UINT) {
    g_current->texts.push_back(lpszText);
    return g_current->onShow ? g_current->onShow(lpszText) : IDOK;
}

void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}
