// Shared by the class-library tests: message boxes captured instead of shown, and
// running the message queue dry.
#pragma once
#include <afxwin.h>
#include <afxtest.h>
#include <functional>
#include <string>
#include <vector>

// While alive, message boxes are recorded and answered with IDOK (or what onShow returns).
class CapturedMessageBoxes {
public:
    CapturedMessageBoxes();
    ~CapturedMessageBoxes();
    std::vector<std::string> texts;
    std::function<int(const std::string&)> onShow;

private:
    AFX_MESSAGEBOX_HOOK previous;
    static int AFXAPI Hook(LPCSTR lpszText, UINT nType);
};

void PumpMessages();
