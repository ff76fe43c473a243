// What the extension host calls: the two exports (undecorated names, cdecl) and the
// callbacks that SetConvigService registers.
#pragma once

#include "plugin/host.h"

extern "C" {
// Registers the callbacks, then the plug-in's name and toolbar. 0 when the
// toolbar resource is missing.
__declspec(dllexport) int __cdecl SetConvigService(CConvigService* pService);
// Writes a text into the host's message line; 0 before attach.
__declspec(dllexport) int __cdecl MsgLine(LPCSTR pszText);
}

// Callback kind 1: builds the whole plug-in in the Configurator's main frame.
int __cdecl AttachCallback(CFrameWnd* pMainFrame);
// Callback kind 2: registered because the host asks for it; does nothing.
void __cdecl NoOpCallback();
