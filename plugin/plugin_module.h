// The plug-in's module object: attached to the Configurator's application at the end
// of attach, it receives the application's commands and owns the settings command.
#pragma once

#include "plugin/host.h"

class CPluginModule : public CModule7 {
public:
    CPluginModule();
    virtual ~CPluginModule();

protected:
    afx_msg void OnSettings();

    DECLARE_MESSAGE_MAP()
};
