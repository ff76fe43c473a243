/*
 * Checks that ReadModuleFile returns a file's bytes unchanged, and that it fails with a telling
 * message for an absent file or one holding a NUL byte, using a folder made before each test and
 * removed after it.
 */
#include "module_file.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace workbench;

namespace {

// A fresh folder under the test's temporary directory.
class ModuleFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // GetTempPathA ends its path with a backslash, so the name follows directly; the process
        // id keeps concurrent runs apart.
        folder = std::string(temp) + "wb_module_file_" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override {
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string path = folder + data.cFileName;
                // DeleteFileA fails on a read-only file, and RemoveDirectoryA on a folder that
                // still holds one.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            } while (FindNextFileA(find, &data));
            FindClose(find);
        }
        RemoveDirectoryA(folder.c_str());
    }
    void Put(const std::string &name, const std::string &bytes) {
        HANDLE file = CreateFileA((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    std::string folder;
};

}

TEST_F(ModuleFileTest, ReadingGivesTheBytesAsTheyAre) {
    // A lone \n followed by a \r\n shows that neither line end is converted.
    const std::string bytes = "Процедура А()\n\tБ();\r\nКонецПроцедуры";
    Put("mixed.txt", bytes);
    std::string text, error;
    ASSERT_TRUE(ReadModuleFile(folder + "mixed.txt", text, error)) << error;
    EXPECT_EQ(text, bytes);
}

TEST_F(ModuleFileTest, ReadingRefusesMissingFilesAndNulBytes) {
    std::string text, error;
    EXPECT_FALSE(ReadModuleFile(folder + "absent.txt", text, error));
    EXPECT_NE(error.find("absent.txt"), std::string::npos) << error;
    // The explicit length 5 keeps the NUL and "cd"; without it the string would end at "ab".
    Put("binary.txt", std::string("ab\0cd", 5));
    EXPECT_FALSE(ReadModuleFile(folder + "binary.txt", text, error));
    EXPECT_NE(error.find("нулевые байты"), std::string::npos) << error;
}
