// Saves that fail: a read-only file, a folder that is gone, a write that cannot be
// made (the disk full, as far as the saver can tell). The host says so, the file on
// disk is what it was, and the lines changed stay marked as not saved.
#include <fstream>
#include <iterator>
#include <string>

#include "../view/sync_fixture.h"
#include "heap_check.h"
#include "support/mod_mark_block.h"

namespace {

std::string ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempDir() {
    char szDir[MAX_PATH];
    GetTempPathA(MAX_PATH, szDir);
    return std::string(szDir) + "vexilo_faults_" + std::to_string(GetCurrentProcessId()) + "\\";
}

const char original[] = "Процедура А()\r\n\tБ = 1;\r\nКонецПроцедуры\r\n";

struct SaveFault {
    const char *name;
    // Makes the save of `path` fail; undone by `undo`.
    void (*make)(const std::string &path);
    void (*undo)(const std::string &path);
};

const SaveFault saveFaults[] = {
    {"read-only file", [](const std::string &path) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY); },
     [](const std::string &path) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); }},
    {"folder gone",
     [](const std::string &path) {
         const std::string dir = path.substr(0, path.rfind('\\'));
         SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
         MoveFileA(dir.c_str(), (dir + ".away").c_str());
     },
     [](const std::string &path) {
         const std::string dir = path.substr(0, path.rfind('\\'));
         MoveFileA((dir + ".away").c_str(), dir.c_str());
     }},
    // Where the saver writes first stands a folder: nothing can be written there.
    {"nothing can be written", [](const std::string &path) { CreateDirectoryA((path + ".saving~").c_str(), NULL); },
     [](const std::string &path) { RemoveDirectoryA((path + ".saving~").c_str()); }},
};

class FailedSave : public SyncFixture, public ::testing::WithParamInterface<SaveFault> {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        CreateDirectoryA(TempDir().c_str(), NULL);
        m_strPath = TempDir() + "module.txt";
        std::ofstream(m_strPath, std::ios::binary) << original;
    }
    void TearDown() override {
        SyncFixture::TearDown();
        SetFileAttributesA(m_strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(m_strPath.c_str());
        RemoveDirectoryA(TempDir().c_str());
    }
    std::string Marks(CVexiloView *pView) {
        ModMarkBlock marks(static_cast<size_t>(pView->SendSciMessage(SCI_GETLINECOUNT)));
        pView->SendSciMessage(SCI_GETMODMARKS, marks.Param());
        return marks.Digits();
    }
    std::string m_strPath;
};

TEST_P(FailedSave, HostSaysSoFileStaysAndLinesStayModified) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>("", "");
    ASSERT_TRUE(pDoc->LoadFile(m_strPath.c_str()));
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // An edit in the component, written into the host document.
    pView->SendSciMessage(SCI_INSERTTEXT, pView->SendSciMessage(SCI_POSITIONFROMLINE, 1),
                          reinterpret_cast<LPARAM>("\tВ = 2;\r\n"));
    const std::string modified = Marks(pView);
    EXPECT_EQ(modified, "01000");

    GetParam().make(m_strPath);
    MessageBoxes().Clear();
    EXPECT_EQ(pDoc->DoFileSave(), 0);
    GetParam().undo(m_strPath);
    ASSERT_EQ(MessageBoxes().Texts().size(), 1u);
    EXPECT_NE(MessageBoxes().Texts()[0].find(m_strPath.substr(m_strPath.rfind('\\') + 1)), std::string::npos)
        << MessageBoxes().Texts()[0];
    EXPECT_EQ(ReadBytes(m_strPath), original);
    EXPECT_EQ(Marks(pView), modified);
    EXPECT_TRUE(pDoc->IsModified());

    // Once the fault is gone the same save goes through and the marks turn saved.
    EXPECT_EQ(pDoc->DoFileSave(), 1);
    EXPECT_EQ(ReadBytes(m_strPath), EditorText(pView));
    EXPECT_EQ(Marks(pView), "02000");
    EXPECT_TRUE(reliability::HeapsIntact());
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSave, ::testing::ValuesIn(saveFaults),
                         [](const ::testing::TestParamInfo<SaveFault> &info) {
                             std::string name;
                             for (const char *p = info.param.name; *p; p++)
                                 name += (*p == ' ' || *p == '-') ? '_' : *p;
                             return name;
                         });

}  // namespace
