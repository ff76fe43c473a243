// The workbench application: the Configurator's application object (CAppFrame),
// which starts everything in the Configurator's order.
#pragma once

#include <app_frame.h>

#include "command_line.h"
#include "module_windows.h"

class CConvigService;
class CMainFrame;

class CWorkbenchApp : public CAppFrame {
public:
    CWorkbenchApp();

    virtual BOOL InitInstance();
    virtual int ExitInstance();

private:
    workbench::CommandLine m_line;
    CModuleWindows m_windows;
    CConvigService* m_pService;
    int m_nExitCode;

    BOOL LoadComponent();
    void StartExtensions(CMainFrame* pFrame, const CString& baseDirectory);
};
