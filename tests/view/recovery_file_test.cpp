// The recovery copy's file without a window: its format read back, every way a file can
// be damaged or foreign, the folder, the atomic write and the writer's thread.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "view/atomic_file.h"
#include "view/recovery_copy.h"
#include "view/recovery_writer.h"
#include "view/text_hash.h"

namespace {

// The process id and the tick count keep runs apart, and the closing backslash lets callers append
// a file name directly.
std::string TempFolder(const char *pszName) {
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strFolder =
        std::string(szTemp) + pszName + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount()) + "\\";
    CreateDirectoryA(strFolder.c_str(), NULL);
    return strFolder;
}

std::string ReadAll(const std::string &strPath) {
    std::string bytes;
    ReadFileBounded(strPath.c_str(), 1 << 30, bytes);
    return bytes;
}

void WriteRaw(const std::string &strPath, const std::string &bytes) {
    // CREATE_ALWAYS drops the old contents, so the file holds exactly these bytes. Going past the
    // atomic write is how damaged and foreign copies are planted.
    HANDLE h = CreateFileA(strPath.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD n = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, NULL);
    CloseHandle(h);
}

bool Exists(const std::string &strPath) {
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

RecoveryCopy Copy(const std::string &strKey, const std::string &strText, ULONGLONG nTime = 133000000000000000ull) {
    RecoveryCopy copy;
    copy.strKey = strKey;
    copy.nTime = nTime;
    copy.strText = strText;
    return copy;
}

const char szKey[] = "Документ.РасходнаяНакладная.Форма";

}  // namespace

// The files written before name and check their texts by this hash: it must stay the
// 64-bit FNV-1a, whatever way it is computed.
TEST(TextHash, IsTheFnv1aTheFilesKeep) {
    // The empty text leaves the hash at its start value: 0xCBF29CE484222325 is the
    // 14695981039346656037 used below.
    const struct {
        const char *pszText;
        std::uint64_t nHash;
    } cases[] = {
        {"", 0xCBF29CE484222325ull},
        {"a", 0xAF63DC4C8601EC8Cull},
        {"foobar", 0x85944171F73967E8ull},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HashText(c.pszText, std::strlen(c.pszText)), c.nHash) << c.pszText;
    // Every byte value, high ones included, against the textbook form.
    std::string bytes;
    // 7 shares no factor with 256, so each run of 256 steps gives every byte value once, in the
    // order 0, 7, 14 and so on; three runs make 768 bytes.
    for (int i = 0; i < 256 * 3; i++)
        bytes += static_cast<char>(i * 7);
    std::uint64_t nExpected = 14695981039346656037ull;
    for (const char ch : bytes) {
        // Where char is signed, 0x80 without the cast would widen to 0xFFFFFFFFFFFFFF80 and change
        // the upper bits too. The XOR has to come before the multiplication, which wraps modulo
        // 2^64; the other order is FNV-1 and gives other values.
        nExpected ^= static_cast<unsigned char>(ch);
        nExpected *= 1099511628211ull;
    }
    EXPECT_EQ(HashText(bytes.data(), bytes.size()), nExpected);
}

TEST(RecoveryCopyFile, ReadsBackWhatWasWritten) {
    // Among these are a line end right after the header's empty line and a text that looks like a
    // header itself. The length 12 counts the NUL in the middle; without it the string would stop
    // after 5 characters.
    const std::string texts[] = {
        "", "Перем А;\r\nПроцедура Б()\r\nКонецПроцедуры\r\n", "\r\nstarts with a line end",
        std::string("a NUL\0inside", 12), "no final line end", "Vexilo recovery copy 1\r\nHash: 0\r\n\r\n"};
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        RecoveryCopy read;
        ASSERT_TRUE(ParseRecoveryCopy(FormatRecoveryCopy(Copy(szKey, text)), szKey, read));
        EXPECT_EQ(read.strKey, szKey);
        EXPECT_EQ(read.nTime, 133000000000000000ull);
        EXPECT_EQ(read.strText, text);
    }
    // A key of a path names a file too.
    RecoveryCopy read;
    EXPECT_TRUE(ParseRecoveryCopy(FormatRecoveryCopy(Copy("C:\\Base\\Ext.vbs", "x")), "C:\\Base\\Ext.vbs", read));
}

TEST(RecoveryCopyFile, DamagedOrForeignCopyIsNeverTaken) {
    const std::string good = FormatRecoveryCopy(Copy(szKey, "Перем А;\r\nА = 1;\r\n"));
    const size_t nText = good.find("\r\n\r\n") + 4;
    // Each call changes a fresh copy of the good bytes, at the first place found. The searched
    // piece must occur there: otherwise find gives npos and replace throws std::out_of_range.
    auto replaced = [&](const std::string &from, const std::string &to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    struct Case {
        const char *name;
        std::string bytes;
        std::string key;
    };
    // "А = 2" is as long as "А = 1", so the length still fits and the hash has to tell. Three
    // bytes cut from the end leave the header's length larger than the text. The additions to a
    // field go in front of its stored value, which stays behind them.
    const Case cases[] = {
        {"empty file", "", szKey},
        {"header only", good.substr(0, nText), szKey},
        {"cut off in the text (a write killed half way)", good.substr(0, good.size() - 3), szKey},
        {"cut off in the header", good.substr(0, 30), szKey},
        {"a byte more", good + "x", szKey},
        {"another module's copy", good, "ГлобальныйМодуль"},
        {"the key in other letters", good, "документ.расходнаянакладная.форма"},
        {"another signature", replaced("copy 1", "copy 2"), szKey},
        {"a text changed, the hash not", replaced("А = 1", "А = 2"), szKey},
        {"hash not hexadecimal", replaced("Hash: ", "Hash: zz"), szKey},
        {"length with a sign", replaced("Length: ", "Length: +"), szKey},
        {"length beyond any copy", replaced("Length: ", "Length: 99999999999"), szKey},
        {"time not a number", replaced("Time: ", "Time: -"), szKey},
        {"LF line ends", replaced("copy 1\r\n", "copy 1\n"), szKey},
        {"no empty line before the text", replaced("\r\n\r\n", "\r\n"), szKey},
        {"a field missing", replaced("Time: ", "Tame: "), szKey},
        {"bytes of another program", std::string(5000, '\xFF'), szKey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecoveryCopy read;
        EXPECT_FALSE(ParseRecoveryCopy(c.bytes, c.key, read));
    }
    // What cannot be read back is not written either.
    EXPECT_EQ(FormatRecoveryCopy(Copy("two\r\nlines", "x")), "");
    // An empty result is the refusal. A key with a line end would spill into the header's next
    // line, and a copy without a key belongs to no module.
    EXPECT_EQ(FormatRecoveryCopy(Copy("", "x")), "");
}

TEST(RecoveryCopyFile, FolderKeepsOneWholeCopyAModuleAndRemovesWhatIsNotOne) {
    // The inner folder does not exist yet, so the first Read also shows that a missing folder
    // counts as no copy, not as a rejected one.
    const CRecoveryFolder folder(TempFolder("vexilo_rcv_") + "VexiloRecovery\\");
    RecoveryCopy read;
    EXPECT_EQ(folder.Read(szKey, read), CRecoveryFolder::fNone);

    // The folder is made by the first write.
    ASSERT_TRUE(folder.Write(Copy(szKey, "first")));
    ASSERT_TRUE(folder.Write(Copy("ГлобальныйМодуль", "global")));
    ASSERT_TRUE(folder.Write(Copy(szKey, "second")));
    ASSERT_EQ(folder.Read(szKey, read), CRecoveryFolder::fCopy);
    EXPECT_EQ(read.strText, "second");

    // A write killed before its rename leaves its temporary file: the copy stays whole.
    const std::string strPath = folder.PathOf(szKey);
    WriteRaw(AtomicTempPath(strPath.c_str()), FormatRecoveryCopy(Copy(szKey, "third, cut off")).substr(0, 60));
    ASSERT_EQ(folder.Read(szKey, read), CRecoveryFolder::fCopy);
    EXPECT_EQ(read.strText, "second");

    // A copy cut off in itself is removed when it is read, the stray temporary file with it.
    WriteRaw(strPath, ReadAll(strPath).substr(0, 50));
    // Unlike fNone, fRejected says that a file was there and was unfit; Read itself deletes it.
    EXPECT_EQ(folder.Read(szKey, read), CRecoveryFolder::fRejected);
    EXPECT_FALSE(Exists(strPath));
    EXPECT_FALSE(Exists(AtomicTempPath(strPath.c_str())));

    // Another module's copy under this module's name is foreign.
    WriteRaw(strPath, ReadAll(folder.PathOf("ГлобальныйМодуль")));
    // The bytes are a whole copy, but the key inside names the other module. Just the file under
    // this module's name goes; the other module's own copy is still read below.
    EXPECT_EQ(folder.Read(szKey, read), CRecoveryFolder::fRejected);
    EXPECT_FALSE(Exists(strPath));
    EXPECT_EQ(folder.Read("ГлобальныйМодуль", read), CRecoveryFolder::fCopy);

    folder.Remove("ГлобальныйМодуль");
    EXPECT_EQ(folder.Read("ГлобальныйМодуль", read), CRecoveryFolder::fNone);
}

TEST(AtomicFile, AWriteThatCannotFinishLeavesTheOldFile) {
    const std::string strFolder = TempFolder("vexilo_atomic_");
    const std::string strPath = strFolder + "state.dat";
    ASSERT_TRUE(WriteFileAtomically(strPath.c_str(), "old", 3));
    EXPECT_EQ(ReadAll(strPath), "old");

    // The file held open by someone who shares nothing: the new one cannot take its place.
    HANDLE hHeld = CreateFileA(strPath.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    DWORD dwError = 0;
    // Windows refuses to replace a file while a handle with share mode 0 is open on it, so the
    // call fails and hands back the error.
    EXPECT_FALSE(WriteFileAtomically(strPath.c_str(), "new", 3, &dwError));
    EXPECT_NE(dwError, 0u);
    // The handle has to be closed before the file is read back: it shuts out other openers, even
    // in the same process.
    CloseHandle(hHeld);
    EXPECT_EQ(ReadAll(strPath), "old");
    EXPECT_FALSE(Exists(AtomicTempPath(strPath.c_str()))) << "the temporary file is cleaned up";

    // No folder to write into.
    EXPECT_FALSE(WriteFileAtomically((strFolder + "missing\\state.dat").c_str(), "x", 1, &dwError));
    EXPECT_EQ(dwError, static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    ASSERT_TRUE(WriteFileAtomically(strPath.c_str(), "new", 3));
    EXPECT_EQ(ReadAll(strPath), "new");
}

TEST(AtomicFile, ReadingIsBounded) {
    const std::string strPath = TempFolder("vexilo_bounded_") + "big.dat";
    ASSERT_TRUE(WriteFileAtomically(strPath.c_str(), std::string(1000, 'x').data(), 1000));
    std::string bytes;
    // The limit is inclusive: 1000 bytes are refused at 999, with no partial read left in the
    // string, and read whole at 1000.
    EXPECT_EQ(ReadFileBounded(strPath.c_str(), 999, bytes), rfTooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadFileBounded(strPath.c_str(), 1000, bytes), rfRead);
    EXPECT_EQ(bytes.size(), 1000u);
    EXPECT_EQ(ReadFileBounded((strPath + ".none").c_str(), 1000, bytes), rfMissing);
}

TEST(RecoveryWriter, DoesWhatWasAskedInOrder) {
    const std::string strFolder = TempFolder("vexilo_writer_") + "VexiloRecovery\\";
    const CRecoveryFolder folder(strFolder);
    std::string strKey;
    DWORD dwError = 0;
    {
        // The inner scope runs the writer's destructor before the Read that expects "last". The
        // checks go through a separate folder object, so they see what is on the disk.
        CRecoveryWriter writer(strFolder);
        for (int i = 0; i < 20; i++)
            writer.Write(Copy(szKey, "text " + std::to_string(i)));
        writer.Write(Copy("ГлобальныйМодуль", "global"));
        // Done before the write above it, the removal would find nothing and the copy would stay.
        writer.Remove("ГлобальныйМодуль");
        // The work is done on the writer's own thread, so the folder may be checked only after
        // Flush reports it finished.
        ASSERT_TRUE(writer.Flush(10000));
        RecoveryCopy read;
        ASSERT_EQ(folder.Read(szKey, read), CRecoveryFolder::fCopy);
        EXPECT_EQ(read.strText, "text 19") << "the newest write is the copy";
        EXPECT_EQ(folder.Read("ГлобальныйМодуль", read), CRecoveryFolder::fNone) << "a removal outlasts the writes before it";
        EXPECT_FALSE(writer.TakeFailure(strKey, dwError));
        // Asked just before it goes: its end waits for the work.
        writer.Write(Copy(szKey, "last"));
    }
    RecoveryCopy read;
    ASSERT_EQ(folder.Read(szKey, read), CRecoveryFolder::fCopy);
    EXPECT_EQ(read.strText, "last");

    // A folder that cannot be made: the failure is told once.
    CRecoveryWriter nowhere("Q:\\no-such-drive\\VexiloRecovery\\");
    nowhere.Write(Copy(szKey, "lost"));
    ASSERT_TRUE(nowhere.Flush(10000));
    // Taking the failure also clears it: the first call gives the key and the error, the second
    // finds nothing.
    EXPECT_TRUE(nowhere.TakeFailure(strKey, dwError));
    EXPECT_EQ(strKey, szKey);
    EXPECT_NE(dwError, 0u);
    EXPECT_FALSE(nowhere.TakeFailure(strKey, dwError));
}
