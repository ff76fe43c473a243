// The module object and its one command.
#include "plugin/plugin_module.h"

#include "plugin/plugin.h"
#include "res/resource.h"
#include "settings/settings.h"

BEGIN_MESSAGE_MAP(CPluginModule, CModule7)
    ON_COMMAND(ID_PLUGIN_SETTINGS, OnSettings)
END_MESSAGE_MAP()

CPluginModule::CPluginModule() {}

CPluginModule::~CPluginModule() {}

// Always the one settings object made at attach.
void CPluginModule::OnSettings() {
    if (g_pSettings)
        g_pSettings->DoModal();
}
