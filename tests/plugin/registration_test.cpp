// The plug-in as the extension host first meets it: loading the library and the
// registration call, with its resources as the host reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "test_host.h"

namespace {

typedef int(__cdecl* PFN_SET_CONVIG_SERVICE)(CConvigService*);
typedef int(__cdecl* PFN_MSG_LINE)(LPCSTR);

const char kPlugin[] = "Vexilo.dll";

// File offset of a relative address of the image, or 0.
DWORD FileOffset(const IMAGE_NT_HEADERS* pNt, DWORD dwRva) {
    const IMAGE_SECTION_HEADER* pSection = IMAGE_FIRST_SECTION(pNt);
    for (WORD i = 0; i < pNt->FileHeader.NumberOfSections; i++, pSection++) {
        // Either size can be the larger: the raw size is padded to the file alignment, the virtual
        // size also covers zero-filled data. For a section at address 0x5000 with raw data at
        // 0x3200, address 0x5010 gives 0x10 + 0x3200 = 0x3210.
        const DWORD dwSize = std::max(pSection->Misc.VirtualSize, pSection->SizeOfRawData);
        if (dwRva >= pSection->VirtualAddress && dwRva < pSection->VirtualAddress + dwSize)
            return dwRva - pSection->VirtualAddress + pSection->PointerToRawData;
    }
    // Offset 0 is the DOS header, which lies in no section, so 0 can stand for "not found".
    return 0;
}

// A copy of the plug-in whose toolbar resource type has been renamed, so that the
// library no longer holds a toolbar (type 241) resource.
std::string CopyWithoutToolbar() {
    // Opened by its bare name, so the library must be in the current directory.
    std::ifstream in(kPlugin, std::ios::binary);
    std::vector<char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The vector holds the file's layout, not a loaded image, so relative addresses have to go
    // through FileOffset before they index it.
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image.data());
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image.data() + pDos->e_lfanew);
    const DWORD dwRoot =
        FileOffset(pNt, pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE].VirtualAddress);
    if (!dwRoot)
        return "";
    // The root directory lists the resource types; its entries follow the header directly, named
    // ones first, then the numbered ones.
    const auto* pDir = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(image.data() + dwRoot);
    auto* pEntry = reinterpret_cast<IMAGE_RESOURCE_DIRECTORY_ENTRY*>(image.data() + dwRoot +
                                                                     sizeof(IMAGE_RESOURCE_DIRECTORY));
    bool bFound = false;
    for (int i = 0; i < pDir->NumberOfNamedEntries + pDir->NumberOfIdEntries; i++, pEntry++) {
        // In a named entry the same bits hold a string offset, so Id counts only when NameIsString
        // is clear.
        if (!pEntry->NameIsString && pEntry->Id == 241) {
            // Only the number changes, so all sizes and offsets in the image stay valid.
            pEntry->Id = 242;  // still the last of the sorted type IDs
            bFound = true;
        }
    }
    if (!bFound)
        return "";
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    // The process ID keeps parallel runs apart, and the different file name makes the loader treat
    // the copy as a module separate from Vexilo.dll.
    const std::string strCopy = std::string(szTemp) + "VexiloNoToolbar_" +
                                std::to_string(GetCurrentProcessId()) + ".dll";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the caller loads it.
    std::ofstream(strCopy, std::ios::binary).write(image.data(), image.size());
    return strCopy;
}

TEST(Registration, CallbacksThenNameAndToolbar) {
    HMODULE hPlugin = LoadLibraryA(kPlugin);
    ASSERT_TRUE(hPlugin != NULL);
    auto pfnSet = ExportOf<PFN_SET_CONVIG_SERVICE>(hPlugin, "SetConvigService");
    ASSERT_TRUE(pfnSet != NULL);

    CRecordingService service;
    EXPECT_EQ(1, pfnSet(&service));
    // The comparison covers the order too: both callbacks are set before the plug-in registers.
    const std::vector<std::string> expected = {"SetCallback 1", "SetCallback 2",
                                               "RegisterPlugin 103 Tintra 11"};
    EXPECT_EQ(expected, service.m_calls);
    // The plug-in must register with its own module handle, not that of the test program.
    EXPECT_EQ(reinterpret_cast<HINSTANCE>(hPlugin), service.m_hRegisteredInstance);
}

TEST(Registration, WithoutToolbarOnlyTheCallbacks) {
    const std::string strCopy = CopyWithoutToolbar();
    ASSERT_FALSE(strCopy.empty());
    HMODULE hPlugin = LoadLibraryA(strCopy.c_str());
    ASSERT_TRUE(hPlugin != NULL);
    // Checks the copy itself: if type 241 were still found, the result below would say nothing
    // about a missing toolbar.
    ASSERT_TRUE(FindResourceA(hPlugin, MAKEINTRESOURCEA(103), MAKEINTRESOURCEA(241)) == NULL);
    auto pfnSet = ExportOf<PFN_SET_CONVIG_SERVICE>(hPlugin, "SetConvigService");
    ASSERT_TRUE(pfnSet != NULL);

    CRecordingService service;
    EXPECT_EQ(0, pfnSet(&service));
    const std::vector<std::string> expected = {"SetCallback 1", "SetCallback 2"};
    EXPECT_EQ(expected, service.m_calls);

    // Unloaded first, because the file of a loaded library cannot be deleted.
    FreeLibrary(hPlugin);
    DeleteFileA(strCopy.c_str());
}

// An earlier test in the same process may already have registered the plug-in, and registering is
// not attaching, so the refusal has to hold either way.
TEST(Registration, MessageLineBeforeAttachIsRefused) {
    HMODULE hPlugin = LoadLibraryA(kPlugin);
    ASSERT_TRUE(hPlugin != NULL);
    auto pfnMsgLine = ExportOf<PFN_MSG_LINE>(hPlugin, "MsgLine");
    ASSERT_TRUE(pfnMsgLine != NULL);
    EXPECT_EQ(0, pfnMsgLine("Проверка"));
}

// What the host reads to show the toolbar: the class library's record (version 1,
// 16 x 16, eleven items with one separator) and a 16-colour strip of ten pictures.
TEST(Registration, ToolbarResources) {
    HMODULE hPlugin = LoadLibraryA(kPlugin);
    ASSERT_TRUE(hPlugin != NULL);
    HRSRC hToolbar = FindResourceA(hPlugin, MAKEINTRESOURCEA(103), MAKEINTRESOURCEA(241));
    ASSERT_TRUE(hToolbar != NULL);
    const WORD* pWords = static_cast<const WORD*>(LockResource(LoadResource(hPlugin, hToolbar)));
    ASSERT_EQ(30u, SizeofResource(hPlugin, hToolbar));
    // Read only after the size check: 30 bytes are 15 words, four for the header and one for each
    // of the 11 items, with 0 as the separator.
    const std::vector<WORD> words(pWords, pWords + 15);
    const std::vector<WORD> expected = {1,     16,    16,    11,    20065, 20066, 20068, 0,
                                        20071, 20072, 20073, 20074, 20075, 20077, 20080};
    EXPECT_EQ(expected, words);

    // Type 2 is RT_BITMAP; such a resource has no file header and starts with the
    // BITMAPINFOHEADER.
    HRSRC hBitmap = FindResourceA(hPlugin, MAKEINTRESOURCEA(103), MAKEINTRESOURCEA(2));
    ASSERT_TRUE(hBitmap != NULL);
    const BITMAPINFOHEADER* pInfo =
        static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(hPlugin, hBitmap)));
    // The separator has no picture, so 11 items need 10 pictures of 16 pixels: 160.
    EXPECT_EQ(160, pInfo->biWidth);
    EXPECT_EQ(16, pInfo->biHeight);
    EXPECT_EQ(4, pInfo->biBitCount);
}

}  // namespace
