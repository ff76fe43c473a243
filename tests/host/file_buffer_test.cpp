// A module text written line by line through the file buffer: the file holds exactly the
// joined text, across block ends and with a line longer than a block, and a write that
// fails stops the text and says why.
#include "file_buffer.h"
#include "text_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using txtedt::FileBuffer;
using txtedt::TextLines;

namespace {

std::string TempPath(const char* pszName) {
    char szTemp[MAX_PATH];
    ::GetTempPathA(sizeof(szTemp), szTemp);
    return std::string(szTemp) + pszName;
}

// Lines of every length up to a few hundred bytes, Windows-1251 letters among them,
// many blocks' worth, one line longer than a block, a line end last.
std::string LongText() {
    std::string text;
    for (int n = 0; text.size() < 3 * 1024 * 1024; n++)
        text += std::string(n % 300, static_cast<char>('a' + n % 26)) + "Процедура\r\n";
    text += std::string(600 * 1024, 'x') + "\r\n";
    return text;
}

bool WriteLines(const TextLines& text, FileBuffer& file) {
    return text.Pieces([&file](const char* pBytes, size_t nBytes) { return file.Put(pBytes, nBytes); });
}

}  // namespace

TEST(FileBuffer, WritesTheJoinedTextAcrossBlocks) {
    const std::string path = TempPath("file_buffer_text.txt");
    TextLines text;
    text.SetText(LongText().c_str());
    HANDLE hFile = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    FileBuffer file(hFile);
    EXPECT_TRUE(WriteLines(text, file));
    EXPECT_TRUE(file.Flush());
    ::CloseHandle(hFile);

    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    EXPECT_TRUE(bytes.str() == text.GetText()) << bytes.str().size() << " bytes against " << text.GetText().size();
    ::DeleteFileA(path.c_str());
}

TEST(FileBuffer, AFailedWriteStopsTheTextAndSaysWhy) {
    const std::string path = TempPath("file_buffer_refused.txt");
    std::ofstream(path) << "old";
    // Opened for reading only: every write is refused, as on a full disk.
    HANDLE hFile = ::CreateFileA(path.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    TextLines text;
    text.SetText(LongText().c_str());
    FileBuffer file(hFile);
    EXPECT_FALSE(WriteLines(text, file));
    EXPECT_FALSE(file.Put("a", 1)) << "nothing is taken after a failed write";
    EXPECT_FALSE(file.Flush());
    EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), file.Error());
    ::CloseHandle(hFile);
    ::DeleteFileA(path.c_str());
}
