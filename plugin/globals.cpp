// The process-wide objects. Their order here is the order in which they are built
// when the library loads (and the reverse of their destruction at unload); the
// settings object and its path are settings/'s own (settings/settings.cpp).
#include "plugin/plugin.h"

#include "plugin/plugin_module.h"

CPluginModule g_module;

HINSTANCE g_hInstance = NULL;
CConvigService* g_pService = NULL;
CFrameWnd* g_pMainFrame = NULL;
CAppFrame* g_pApp = NULL;
CBkEndUI* g_pBkEndUI = NULL;
CMetaDataCont* g_pMetaData = NULL;
