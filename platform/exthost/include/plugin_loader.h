// Loading the plug-ins of the configurator-extension host.
#pragma once

#include "convig_service.h"

// Loads every *.dll of lpszDirectory (the service's plug-in directory when NULL) that
// exports "SetConvigService" and calls it with pService; libraries without it are
// unloaded again. Returns how many plug-ins were loaded. Libraries stay loaded for
// the life of the process. A library that fails to load is named in a message box.
// A plug-in's own dependencies are found in its folder, in the folder of the host's
// executable (the host's libraries) and in the system's, whatever the current folder.
int LoadPlugins(CConvigService* pService, LPCSTR lpszDirectory = NULL);

// Loads one plug-in library by its path; FALSE when it does not load or has no
// "SetConvigService" (then it is unloaded again).
BOOL LoadPlugin(CConvigService* pService, LPCSTR lpszPath);
