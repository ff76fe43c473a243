// The workbench application: the Configurator's application object (CAppFrame),
// which starts everything in the Configurator's order.
#pragma once

#include <app_frame.h>

#include "command_line.h"
#include "module_windows.h"

class CConvigService;

class CWorkbenchApp : public CAppFrame {
public:
    CWorkbenchApp();

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    CModuleWindows& GetModuleWindows() { return m_windows; }
    CString GetScreenshotPath() const { return m_line.screenshot.c_str(); }
    void SetExitCode(int nCode) { m_nExitCode = nCode; }

private:
    workbench::CommandLine m_line;
    CModuleWindows m_windows;
    CConvigService* m_pService;
    int m_nExitCode;

    BOOL LoadComponent();
    void StartExtensions(const CString& baseDirectory);
};

CWorkbenchApp* GetWorkbenchApp();
