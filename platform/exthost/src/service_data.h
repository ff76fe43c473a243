// What the service object keeps, for its source files.
#pragma once

#include "convig_service.h"

#include <vector>

struct CConvigServiceData {
    CString strBaseDirectory;
    CString strPluginDirectory;
    CFrameWnd* pMainFrame = NULL;
    HWND hWndToolbarParent = NULL;
    std::vector<CConvigService::Plugin> plugins;
    int nLoading = -1;   // index of the plug-in whose SetConvigService is running
    HWND hWndToolbarOwner = NULL;   // receives the toolbars' notifications
    CString strLineBeforeHover;     // the message line before a button showed its prompt
};
