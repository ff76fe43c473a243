// The global module's procedures and functions coloured in the modules of the
// configuration, built from the global module as the host holds it and rebuilt when
// its text is set or the configuration is saved.
#include <string>

#include "sync_fixture.h"

namespace {

const int styleIdentifier = 7;
const int styleGlobalMethod = 9;

class GlobalMethods : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        char szTemp[MAX_PATH];
        GetTempPathA(MAX_PATH, szTemp);
        m_strFolder = std::string(szTemp) + "vexilo_global_methods\\";
        CreateDirectoryA(m_strFolder.c_str(), NULL);
        CConfigCont::GetConfigCont()->SetFolder(m_strFolder.c_str());
        m_pGlobal = NewDoc<CBodyTextDoc>("Функция Округлить(А) Экспорт\r\nКонецФункции\r\n"
                                         "Процедура Скрытая()\r\nКонецПроцедуры\r\n");
        AddToConfig(m_pGlobal, 1, "Global", "ГлобальныйМодуль", "Global.txt");
        m_pModule = NewDoc<CBodyTextDoc>("А = Округлить(1) + скрытая() + Пересчет();");
        AddToConfig(m_pModule, 2, "Module", "Документ.Счет.МодульДокумента", "Doc.txt");
    }
    void TearDown() override {
        SyncFixture::TearDown();
        DeleteFileA((m_strFolder + "Global.txt").c_str());
        DeleteFileA((m_strFolder + "Doc.txt").c_str());
        RemoveDirectoryA(m_strFolder.c_str());
    }

    // The style of the word at its first occurrence in the module.
    int StyleOf(CVexiloView *pView, const char *pszWord) {
        const std::string text = "А = Округлить(1) + скрытая() + Пересчет();";
        return static_cast<int>(pView->SendSciMessage(SCI_GETSTYLEAT, text.find(pszWord) + 1));
    }

    std::string m_strFolder;
    CBodyTextDoc *m_pGlobal = nullptr;
    CBodyTextDoc *m_pModule = nullptr;
};

TEST_F(GlobalMethods, NamesOfTheGlobalModuleColourItsCallsInAnyCase) {
    CVexiloView *pView = OpenView(m_pModule);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(StyleOf(pView, "Округлить"), styleGlobalMethod);
    EXPECT_EQ(StyleOf(pView, "скрытая"), styleGlobalMethod) << "without Экспорт too";
    EXPECT_EQ(StyleOf(pView, "Пересчет"), styleIdentifier);
}

TEST_F(GlobalMethods, OpenViewsAreRecolouredWhenTheTextIsSetOrSaved) {
    CVexiloView *pView = OpenView(m_pModule);
    ASSERT_NE(pView, nullptr);
    m_pGlobal->SetText("Функция Пересчет() Экспорт\r\nКонецФункции\r\n");
    EXPECT_EQ(StyleOf(pView, "Округлить"), styleIdentifier);
    EXPECT_EQ(StyleOf(pView, "Пересчет"), styleGlobalMethod);

    // Typed changes count once the configuration is saved.
    m_pGlobal->SetSel(CPoint(0, 0), CPoint(0, 0));
    m_pGlobal->Replace("Процедура Округлить()\r\nКонецПроцедуры\r\n");
    EXPECT_EQ(StyleOf(pView, "Округлить"), styleIdentifier);
    ASSERT_TRUE(CConfigCont::GetConfigCont()->DoFileSave());
    EXPECT_EQ(StyleOf(pView, "Округлить"), styleGlobalMethod);
    EXPECT_EQ(StyleOf(pView, "Пересчет"), styleGlobalMethod);
}

}  // namespace
