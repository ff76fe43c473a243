// Recovery copies of open modules: taken on the timer only while a module has unsaved
// changes, removed by a save and with a document that goes, and offered back at the
// opening of a module, whose answer changes the text through the host as one change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/message_boxes.h"
#include "sync_fixture.h"
#include "view/recovery.h"
#include "view/recovery_copy.h"

#include <tlhelp32.h>

namespace {

const char szSaved[] = "Перем А;\r\nПроцедура Б()\r\nКонецПроцедуры\r\n";
const char szTyped[] = "Перем А, В;\r\nПроцедура Б()\r\n\tВ = 1;\r\nКонецПроцедуры\r\n";

class Recovery : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        char szTemp[MAX_PATH];
        GetTempPathA(MAX_PATH, szTemp);
        m_strConfig = std::string(szTemp) + "vexilo_recovery_" + std::to_string(GetCurrentProcessId()) + "_" +
                      std::to_string(++s_nRun) + "\\";
        CreateDirectoryA(m_strConfig.c_str(), NULL);
        m_strSavedPath = g_strSettingsPath;
        g_strSettingsPath = (m_strConfig + "Vexilo.ini").c_str();
        m_strModule = m_strConfig + "Module.txt";
        m_boxes.onShow = [this](const std::string &) { return m_nAnswer; };
    }
    void TearDown() override {
        CloseViews();
        g_recovery.Flush();
        g_strSettingsPath = m_strSavedPath;
        SyncFixture::TearDown();
    }

    CRecoveryFolder Folder() const { return CRecoveryFolder(m_strConfig + "VexiloRecovery\\"); }
    void LeaveCopy(const std::string &strText) {
        RecoveryCopy copy;
        copy.strKey = m_strModule;
        copy.nTime = 133000000000000000ull;
        copy.strText = strText;
        ASSERT_TRUE(Folder().Write(copy));
    }
    bool HasCopy(std::string *pstrText = nullptr) {
        g_recovery.Flush();
        RecoveryCopy copy;
        if (Folder().Read(m_strModule, copy) != CRecoveryFolder::fCopy)
            return false;
        if (pstrText)
            *pstrText = copy.strText;
        return true;
    }
    // A file outside the configuration, opened and offered its copy, if there is one.
    CVexiloView *OpenModule(CBodyTextDoc *&pDoc) {
        pDoc = NewDoc<CBodyTextDoc>(szSaved, m_strModule.c_str());
        CVexiloView *pView = OpenView(pDoc);
        g_recovery.MakeOffers();
        return pView;
    }
    // An edit typed into the component, as the user's key would make it.
    static void Type(CVexiloView *pView, int nPos, const char *pszText) {
        pView->SendSciMessage(SCI_GOTOPOS, nPos);
        pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(pszText));
    }

    // The offers, answered with m_nAnswer.
    MessageBoxCapture m_boxes;
    int m_nAnswer = IDCANCEL;
    static int s_nRun;
    std::string m_strConfig;
    std::string m_strModule;
    CString m_strSavedPath;
};

int Recovery::s_nRun = 0;

int ThreadCount() {
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry;
    entry.dwSize = sizeof entry;
    int nCount = 0;
    for (BOOL bMore = Thread32First(hSnapshot, &entry); bMore; bMore = Thread32Next(hSnapshot, &entry))
        nCount += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(hSnapshot);
    return nCount;
}

}  // namespace

TEST_F(Recovery, YesTakesTheCopyAsOneChangeOfTheHost) {
    LeaveCopy(szTyped);
    m_nAnswer = IDYES;
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    ASSERT_NE(pView, nullptr);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find(m_strModule), std::string::npos) << m_boxes.Texts()[0];
    EXPECT_EQ(m_boxes.Types()[0] & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    EXPECT_EQ(HostText(pDoc), szTyped);
    EXPECT_EQ(EditorText(pView), szTyped);
    EXPECT_TRUE(pDoc->IsModified()) << "the module is unsaved again, as it was";
    // Undo in the editor gives the saved text back in one step.
    pView->SendMessage(WM_COMMAND, ID_EDIT_UNDO);
    EXPECT_EQ(HostText(pDoc), szSaved);
    EXPECT_EQ(EditorText(pView), szSaved);
}

TEST_F(Recovery, TheQuestionSaysWhenTheFileWasSavedAfterTheCopy) {
    LeaveCopy(szTyped);   // taken in 2022
    HANDLE h = CreateFileA(m_strModule.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    CloseHandle(h);
    CBodyTextDoc *pDoc = nullptr;
    OpenModule(pDoc);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("сохранён позже"), std::string::npos) << m_boxes.Texts()[0];
    DeleteFileA(m_strModule.c_str());
}

TEST_F(Recovery, NoKeepsTheTextAndRemovesTheCopy) {
    LeaveCopy(szTyped);
    m_nAnswer = IDNO;
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(HostText(pDoc), szSaved);
    EXPECT_EQ(EditorText(pView), szSaved);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_FALSE(HasCopy());
}

TEST_F(Recovery, CancelKeepsTheCopyForTheNextOpeningAndNothingOverwritesIt) {
    LeaveCopy(szTyped);
    m_nAnswer = IDCANCEL;
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    Type(pView, 0, "// ");
    g_recovery.TakeCopies();
    std::string strText;
    ASSERT_TRUE(HasCopy(&strText));
    EXPECT_EQ(strText, szTyped);
    // Closing the file's window gives its changes up, but not the copy not yet answered.
    CloseViews();
    EXPECT_TRUE(HasCopy());
}

TEST_F(Recovery, ACopyOfTheSameTextOrNoCopyAtAllIsNotOffered) {
    const std::string bad = FormatRecoveryCopy(RecoveryCopy{m_strModule, 1, szTyped}).substr(0, 40);
    for (const char *pszCase : {"same", "damaged", "foreign"}) {
        SCOPED_TRACE(pszCase);
        m_boxes.Clear();
        const std::string strCase = pszCase;
        if (strCase == "same")
            LeaveCopy(szSaved);
        else {
            CreateDirectoryA(Folder().Folder().c_str(), NULL);
            HANDLE h = CreateFileA(Folder().PathOf(m_strModule).c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
            const std::string bytes = strCase == "damaged" ? bad
                                                            : FormatRecoveryCopy(RecoveryCopy{"Другой", 1, szTyped});
            DWORD n = 0;
            WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, NULL);
            CloseHandle(h);
        }
        CBodyTextDoc *pDoc = nullptr;
        CVexiloView *pView = OpenModule(pDoc);
        EXPECT_TRUE(m_boxes.Texts().empty());
        EXPECT_EQ(EditorText(pView), szSaved);
        EXPECT_FALSE(pDoc->IsModified());
        EXPECT_EQ(GetFileAttributesA(Folder().PathOf(m_strModule).c_str()), INVALID_FILE_ATTRIBUTES);
        CloseViews();
    }
}

TEST_F(Recovery, CopyIsTakenOnTheTimerWhileChangesAreUnsavedAndGoesWithTheSave) {
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    // Nothing changed: nothing written.
    g_recovery.TakeCopies();
    EXPECT_FALSE(HasCopy());

    Type(pView, 0, "// ");
    EXPECT_FALSE(HasCopy()) << "not on the keystroke";
    g_recovery.TakeCopies();
    std::string strText;
    ASSERT_TRUE(HasCopy(&strText));
    EXPECT_EQ(strText, "// " + std::string(szSaved));

    // A read-only document is changed by nothing and copied by nothing.
    SetDocumentReadOnly(pDoc, TRUE);
    pDoc->SetSel(CPoint(0, 0), CPoint(0, 0));
    pDoc->Replace("x");
    g_recovery.TakeCopies();
    ASSERT_TRUE(HasCopy(&strText));
    EXPECT_EQ(strText, "// " + std::string(szSaved));
    SetDocumentReadOnly(pDoc, FALSE);

    Type(pView, 0, "' ");
    ASSERT_EQ(pDoc->DoFileSave(), 1);
    g_recovery.TakeCopies();
    EXPECT_FALSE(HasCopy()) << "no copy outlives a save";
    DeleteFileA(m_strModule.c_str());
}

TEST_F(Recovery, AChangeMadeBeforeTheReadOnlyModeIsCopiedOnceTheModeIsOff) {
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    Type(pView, 0, "// ");
    g_recovery.TakeCopies();
    ASSERT_TRUE(HasCopy());
    // Typed, then the mode switched on before the timer came: the change waits.
    Type(pView, 0, "' ");
    SetDocumentReadOnly(pDoc, TRUE);
    g_recovery.TakeCopies();
    std::string strText;
    ASSERT_TRUE(HasCopy(&strText));
    EXPECT_EQ(strText, "// " + std::string(szSaved));
    // Switched off with nothing typed since: the next timer copies it all the same.
    SetDocumentReadOnly(pDoc, FALSE);
    g_recovery.TakeCopies();
    ASSERT_TRUE(HasCopy(&strText));
    EXPECT_EQ(strText, "' // " + std::string(szSaved));
    CloseViews();
}

TEST_F(Recovery, AFileClosedWithoutSavingTakesItsCopyAlong) {
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    Type(pView, 0, "// ");
    g_recovery.TakeCopies();
    ASSERT_TRUE(HasCopy());
    CloseViews();
    EXPECT_FALSE(HasCopy());
}

TEST_F(Recovery, AConfigurationModuleWhoseWindowClosesKeepsACopyOfItsChanges) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(szSaved, m_strModule.c_str());
    AddToConfig(pDoc, 7, "Module", "Документ.Заказ.МодульДокумента", "Module.txt");
    CVexiloView *pView = OpenView(pDoc);
    g_recovery.MakeOffers();
    Type(pView, 0, "// ");
    // The window goes before the timer: its changes are copied on the way.
    CloseViews();
    g_recovery.Flush();
    RecoveryCopy copy;
    ASSERT_EQ(Folder().Read("Документ.Заказ.МодульДокумента", copy), CRecoveryFolder::fCopy);
    EXPECT_EQ(copy.strText, "// " + std::string(szSaved));
    // The configuration's save removes it, the window being closed.
    g_recovery.OnConfigurationSaved();
    g_recovery.Flush();
    EXPECT_EQ(Folder().Read("Документ.Заказ.МодульДокумента", copy), CRecoveryFolder::fNone);
}

// The settings moved to another folder (as tests move them): the writer of the old one
// does what it was asked there and its thread ends, rather than living on beside the new.
TEST_F(Recovery, TheWriterOfAFolderLeftBehindFinishesItsWorkAndStops) {
    CBodyTextDoc *pDoc = nullptr;
    CVexiloView *pView = OpenModule(pDoc);
    Type(pView, 0, "// ");
    g_recovery.TakeCopies();
    ASSERT_TRUE(HasCopy());
    const int nThreads = ThreadCount();
    for (int i = 0; i < 3; ++i) {
        const std::string strOther = m_strConfig + "other" + std::to_string(i) + "\\";
        CreateDirectoryA(strOther.c_str(), NULL);
        g_strSettingsPath = (strOther + "Vexilo.ini").c_str();
        Type(pView, 0, "/");
        g_recovery.TakeCopies();
        g_recovery.Flush();
        RecoveryCopy copy;
        EXPECT_EQ(CRecoveryFolder(strOther + "VexiloRecovery\\").Read(m_strModule, copy), CRecoveryFolder::fCopy) << i;
    }
    EXPECT_LE(ThreadCount(), nThreads) << "one writer's thread at a time";
    g_strSettingsPath = (m_strConfig + "Vexilo.ini").c_str();
    CloseViews();
}

TEST(RecoveryQuestion, NamesTheModuleTheCopysTimeAndALaterSave) {
    const ULONGLONG nCopy = 133000000000000000ull, nHour = 36000000000ull;
    const std::string strAsked = static_cast<LPCSTR>(RecoveryQuestion("ГлобальныйМодуль", nCopy, 0));
    EXPECT_NE(strAsked.find("\"ГлобальныйМодуль\""), std::string::npos) << strAsked;
    EXPECT_EQ(strAsked.find("сохранён позже"), std::string::npos) << strAsked;
    const std::string strLater = static_cast<LPCSTR>(RecoveryQuestion("ГлобальныйМодуль", nCopy, nCopy + nHour));
    EXPECT_NE(strLater.find("сохранён позже"), std::string::npos) << strLater;
    EXPECT_EQ(std::string(static_cast<LPCSTR>(RecoveryQuestion("М", nCopy, nCopy - nHour))).find("позже"),
              std::string::npos);
}
