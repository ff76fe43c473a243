// The host process as the plug-in's attach leaves it, for the tests of what the patched
// host routines do: the component's library loaded (the Configurator loads it before
// any plug-in) and the hooks installed. The patches stay for good, as they do in the
// Configurator, so only the first call of a process installs them; fixtures call this
// from their set-up.
#pragma once

#include <gtest/gtest.h>

#include "intercept/method_wrapper.h"
#include "plugin/plugin.h"

// pMainFrame, when given, becomes the main frame (g_pMainFrame), whose commands go
// through the plug-in's frame hook. Without one the frames keep the class library's
// command routing.
inline void AttachToHost(CFrameWnd *pMainFrame = nullptr) {
    static bool s_bAttached = false;
    ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
    if (s_bAttached)
        return;
    s_bAttached = true;
    if (pMainFrame)
        g_pMainFrame = pMainFrame;
    InstallHooks();
}
