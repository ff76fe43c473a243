// A Configurator-like process for tests of the interception: the component loaded,
// the settings object, a main frame with the hooks installed (once per process), and
// a fresh frame for each test to put module windows in.
#pragma once

#include "plugin/host.h"

#include <gtest/gtest.h>

class HostFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    CFrameWnd* Frame() const { return m_pFrame; }
    // A module document holding the text; it lives until the process ends.
    CDocument* NewModuleDocument(LPCSTR pszText);

private:
    CFrameWnd* m_pFrame = nullptr;
};
