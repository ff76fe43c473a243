// The attach sequence in a stand-in Configurator. A plug-in attaches once per
// process (its patches stay for good), so each scenario runs in a process of its own:
// ctest starts this program once per scenario with a filter.
#include <gtest/gtest.h>

#include "metadata.h"
#include "support/message_boxes.h"
#include "test_host.h"

namespace {

typedef int(__cdecl* PFN_SET_CONVIG_SERVICE)(CConvigService*);
typedef int(__cdecl* PFN_ATTACH)(CFrameWnd*);
typedef int(__cdecl* PFN_MSG_LINE)(LPCSTR);

class Attach : public ::testing::Test {
protected:
    void SetUp() override {
        static bool s_bUsed = false;
        if (s_bUsed)
            GTEST_SKIP() << "one attach per process: run the scenarios one by one";
        s_bUsed = true;
        m_pFrame = CreateMainFrame();
        m_hPlugin = LoadLibraryA("Vexilo.dll");
        ASSERT_TRUE(m_hPlugin != NULL);
        auto pfnSet = ExportOf<PFN_SET_CONVIG_SERVICE>(m_hPlugin, "SetConvigService");
        ASSERT_TRUE(pfnSet != NULL);
        m_service.SetMainFrame(m_pFrame);
        ASSERT_EQ(1, pfnSet(&m_service));
    }

    int RunAttach() {
        return reinterpret_cast<PFN_ATTACH>(m_service.m_pfnAttach)(m_pFrame);
    }

    // Whether command 20060 finds a handler among the application's targets.
    bool SettingsCommandHandled(CCmdTarget** ppTarget) {
        AFX_CMDHANDLERINFO info = {NULL, NULL};
        const BOOL bHandled = TheApp().OnCmdMsg(20060, CN_COMMAND, NULL, &info);
        *ppTarget = info.pTarget;
        return bHandled != FALSE;
    }

    HMENU MainMenu() const { return ::GetMenu(m_pFrame->GetSafeHwnd()); }

    MessageBoxCapture m_boxes;
    CRecordingService m_service;
    CFrameWnd* m_pFrame = NULL;
    HMODULE m_hPlugin = NULL;
};

TEST_F(Attach, MainMenu) {
    const std::string strBase = NewBaseDirectory();
    m_service.SetBaseDirectory(strBase.c_str());
    CCmdTarget* pTarget = NULL;
    EXPECT_FALSE(SettingsCommandHandled(&pTarget));

    EXPECT_NE(0, RunAttach());
    PumpMessages();

    // The popup joins the main menu at position 3.
    HMENU hMenuBar = MainMenu();
    ASSERT_EQ(6, GetMenuItemCount(hMenuBar));
    EXPECT_EQ("Действия", MenuItemText(hMenuBar, 2));
    EXPECT_EQ("Tintra", MenuItemText(hMenuBar, 3));
    EXPECT_EQ("Сервис", MenuItemText(hMenuBar, 4));
    HMENU hPopup = GetSubMenu(hMenuBar, 3);
    ASSERT_TRUE(hPopup != NULL);
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(hPopup); i++)
        ids.push_back(GetMenuItemID(hPopup, i));
    const std::vector<UINT> expected = {20066, 20065, 20067, 20068, 20069, 20070,
                                        20073, 20078, 0,     20074, 20075, 20077, 0,
                                        20080, 20081, 20082, 20083, 0,     20084,
                                        20085, 0,     20060};
    EXPECT_EQ(expected, ids);
    EXPECT_EQ("Cвернуть/развернуть текущий вместе с внутренними (Ctrl+Click)",
              MenuItemText(hPopup, 3));
    EXPECT_EQ("Следующая непарная конструкция\tF8", MenuItemText(hPopup, 18));
    EXPECT_EQ("Настройки...", MenuItemText(hPopup, 21));

    EXPECT_TRUE(SettingsCommandHandled(&pTarget));
    EXPECT_TRUE(pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CModule7)));

    // The host calls attach once; a second call changes nothing.
    EXPECT_EQ(0, RunAttach());
    EXPECT_EQ(6, GetMenuItemCount(hMenuBar));
    EXPECT_TRUE(m_boxes.Texts().empty()) << m_boxes.Texts().front();

    // After attach the message line reaches the host's back end.
    auto pfnMsgLine = ExportOf<PFN_MSG_LINE>(m_hPlugin, "MsgLine");
    ASSERT_TRUE(pfnMsgLine != NULL);
    static std::string s_strShown;
    GetBkEndUI()->SetMessageLineSink([](LPCSTR lpszText, int) { s_strShown = lpszText; });
    EXPECT_NE(0, pfnMsgLine("Модуль сохранен"));
    EXPECT_EQ("Модуль сохранен", s_strShown);

    // Attach only reads the settings file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((strBase + "Config\\Vexilo.ini").c_str()));
}

// The host's directory is used as it comes: without a final separator its last name
// runs into "Config". The file found there puts the menu into the text menus instead.
TEST_F(Attach, EmbeddedMenu) {
    std::string strBase = NewBaseDirectory();
    strBase.erase(strBase.size() - 1);
    CreateDirectoryA((strBase + "Config").c_str(), NULL);
    WriteTextFile(strBase + "Config\\Vexilo.ini", "[Settings]\r\nEmbedMenu=1\r\n");
    m_service.OverrideBaseDirectory(strBase.c_str());

    EXPECT_NE(0, RunAttach());
    PumpMessages();

    HMENU hMenuBar = MainMenu();
    EXPECT_EQ(5, GetMenuItemCount(hMenuBar));
    for (int i = 0; i < GetMenuItemCount(hMenuBar); i++)
        EXPECT_NE("Tintra", MenuItemText(hMenuBar, i));
    CCmdTarget* pTarget = NULL;
    EXPECT_TRUE(SettingsCommandHandled(&pTarget));
    EXPECT_TRUE(m_boxes.Texts().empty()) << m_boxes.Texts().front();
}

}  // namespace
