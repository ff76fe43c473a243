#include "host_fixture.h"

#include "settings/settings.h"
#include "support/host_after_attach.h"

void HostFixture::SetUpTestSuite() {
    static bool s_bReady = false;
    if (s_bReady)
        return;
    s_bReady = true;
    CFrameWnd* pMainFrame = new CFrameWnd;
    ASSERT_TRUE(pMainFrame->Create(nullptr, "Configurator"));
    g_pSettings = new CSettingsDlg(nullptr);
    AttachToHost(pMainFrame);
}

void HostFixture::SetUp() {
    m_pFrame = new CFrameWnd;
    ASSERT_TRUE(m_pFrame->Create(nullptr, "module", WS_OVERLAPPEDWINDOW,
                                 CRect(0, 0, 640, 480)));
}

void HostFixture::TearDown() {
    // No delete follows: a CFrameWnd deletes itself when its window is destroyed.
    if (m_pFrame)
        m_pFrame->DestroyWindow();
    m_pFrame = nullptr;
}

CDocument* HostFixture::NewModuleDocument(LPCSTR pszText) {
    CBodyTextDoc* pDoc = new CBodyTextDoc;
    pDoc->SetText(pszText);
    return pDoc;
}
