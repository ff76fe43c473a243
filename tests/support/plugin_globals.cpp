// The plug-in's globals set by hand before the first test: the test program itself
// holds the plug-in's resources, and the settings file is one that does not exist.
#include "support/plugin_globals.h"

#include <gtest/gtest.h>

#include "plugin/plugin.h"

namespace {

class PluginGlobals : public ::testing::Environment {
public:
    void SetUp() override {
        g_hInstance = GetModuleHandleA(nullptr);
        g_strSettingsPath = "C:\\vexilo-tests-no-such-dir\\Vexilo.ini";
        MessageBoxes();
    }
};

::testing::Environment *const s_pPluginGlobals =
    ::testing::AddGlobalTestEnvironment(new PluginGlobals);

}  // namespace

MessageBoxCapture &MessageBoxes() {
    static MessageBoxCapture boxes;
    return boxes;
}
