// The plug-in's process-wide objects. Each exists once and is set on the
// Configurator's user-interface thread: the instance and the service object when the
// extension host registers the library, the host objects, the settings path and the
// settings object when it attaches. None of them is ever released: the library stays
// loaded, and its patches in place, for as long as the Configurator runs.
#pragma once

#include "plugin/host.h"

class CSettingsDlg;
class CPluginModule;

// The library's own instance; resources 103 and 105 are loaded from it.
extern HINSTANCE g_hInstance;
// The extension host's service object, kept by SetConvigService.
extern CConvigService* g_pService;
// The Configurator's main frame, given to the attach callback.
extern CFrameWnd* g_pMainFrame;
// The Configurator's application object.
extern CAppFrame* g_pApp;
// The host's back-end user interface (message line).
extern CBkEndUI* g_pBkEndUI;
// The configuration's metadata container.
extern CMetaDataCont* g_pMetaData;
// Full path of the settings file: the host's base directory + "Config\Vexilo.ini".
extern CString g_strSettingsPath;
// The one settings object, created at attach and never destroyed.
extern CSettingsDlg* g_pSettings;
// The plug-in's module object; it owns the settings command.
extern CPluginModule g_module;

// Writes a text into the host's message line; 0 before attach. The export MsgLine is
// the same for the host's other plug-ins.
int WriteMessageLine(LPCSTR pszText);
