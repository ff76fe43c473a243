// The routines that plug-ins patch: each one is exported under its decorated name,
// starts on its own 16-byte boundary with room for an 8-byte jump, and is reached at
// its entry by every caller, the libraries' own callers included.
#include "host_fixture.h"

#include <afxvslot.h>
#include <config_cont.h>
#include <workbook.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

int hits = 0;

// Replacements with the routines' own signatures.
class CDocumentHooks : public CTextDocument {
public:
    void HookReplace(LPCSTR) { hits++; }
    int HookSetText(LPCSTR) { hits++; return 42; }
    void HookSetBookMark(int, int) { hits++; }
    BOOL HookDoFileSave() { hits++; return 7; }
};

class CEditorHooks : public CTextEditor {
public:
    void HookMoveCaret(CPoint, CPoint, BOOL) { hits++; }
    void HookUpdateBars(int) { hits++; }
};

class CConfigHooks : public CConfigCont {
public:
    BOOL HookSaveToPath(LPCSTR, int) { hits++; return 7; }
    BOOL HookSave() { hits++; return 7; }
};

template <typename TMethod>
void* AddressOf(TMethod pmf) {
    void* words[2];
    static_assert(sizeof(pmf) == sizeof(words), "pointer to member layout");
    std::memcpy(words, &pmf, sizeof(words));
    return words[0];
}

// Writes a jump to pReplacement over the routine's first 8 bytes; the destructor
// puts the routine's bytes back.
class Patch {
public:
    Patch(void* pRoutine, void* pReplacement) : m_pRoutine(static_cast<BYTE*>(pRoutine)) {
        std::memcpy(m_abSaved, m_pRoutine, 8);
        BYTE abJump[8] = {0xE9, 0, 0, 0, 0, 0, 0, 0};
        DWORD dwRel = static_cast<DWORD>(static_cast<BYTE*>(pReplacement) - m_pRoutine - 5);
        std::memcpy(abJump + 1, &dwRel, 4);
        Write(abJump);
    }
    ~Patch() { Write(m_abSaved); }

private:
    void Write(const BYTE* pBytes) {
        DWORD dwOld;
        ::VirtualProtect(m_pRoutine, 8, PAGE_EXECUTE_READWRITE, &dwOld);
        std::memcpy(m_pRoutine, pBytes, 8);
        ::VirtualProtect(m_pRoutine, 8, dwOld, &dwOld);
        ::FlushInstructionCache(::GetCurrentProcess(), m_pRoutine, 8);
    }

    BYTE* m_pRoutine;
    BYTE m_abSaved[8];
};

struct Routine {
    const char* pszModule;
    const char* pszDecorated;
    const char* pszMangled;   // the same routine under the compiler's own name
};

const Routine routines[] = {
    {"TxtEdt.dll", "?Replace@CTextDocument@@QAEXPBD@Z", "_ZN13CTextDocument7ReplaceEPKc"},
    {"TxtEdt.dll", "?MoveCaret@CTextEditor@@QAEXVCPoint@@0H@Z", "_ZN11CTextEditor9MoveCaretE6CPointS0_i"},
    {"TxtEdt.dll", "?_Replace@CTextDocument@@IAEXPBD@Z", "_ZN13CTextDocument8_ReplaceEPKc"},
    {"TxtEdt.dll", "?SetText@CTextDocument@@QAEHPBD@Z", "_ZN13CTextDocument7SetTextEPKc"},
    {"TxtEdt.dll", "?SetBookMark@CTextDocument@@QAEXHH@Z", "_ZN13CTextDocument11SetBookMarkEii"},
    {"TxtEdt.dll", "?UpdateBars@CTextEditor@@IAEXH@Z", "_ZN11CTextEditor10UpdateBarsEi"},
    {"Seven.dll", "?DoFileSaveToPath@CConfigCont@@QAEHPBDH@Z", "_ZN11CConfigCont16DoFileSaveToPathEPKci"},
    {"Seven.dll", "?DoFileSave@CConfigCont@@UAEHXZ", "_ZN11CConfigCont10DoFileSaveEv"},
    {"TxtEdt.dll", "?DoFileSave@CTextDocument@@UAEHXZ", "_ZN13CTextDocument10DoFileSaveEv"},
    {"Seven.dll", "?DoFileSave@CWorkBookDoc@@UAEHXZ", "_ZN12CWorkBookDoc10DoFileSaveEv"},
};

void* Find(const char* pszModule, const char* pszName) {
    return reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA(pszModule), pszName));
}

// Start addresses of every exported function of a module.
std::vector<BYTE*> ExportedCode(HMODULE hModule) {
    BYTE* pBase = reinterpret_cast<BYTE*>(hModule);
    auto* pDos = reinterpret_cast<IMAGE_DOS_HEADER*>(pBase);
    auto* pNt = reinterpret_cast<IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    auto* pExports = reinterpret_cast<IMAGE_EXPORT_DIRECTORY*>(pBase + dir.VirtualAddress);
    auto* pFunctions = reinterpret_cast<DWORD*>(pBase + pExports->AddressOfFunctions);
    std::vector<BYTE*> code;
    for (DWORD i = 0; i < pExports->NumberOfFunctions; i++)
        code.push_back(pBase + pFunctions[i]);
    return code;
}

}  // namespace

TEST(HostPatching, DecoratedNamesResolveToRoutinesWithRoomForAJump) {
    for (const Routine& r : routines) {
        BYTE* p = static_cast<BYTE*>(Find(r.pszModule, r.pszDecorated));
        ASSERT_NE(nullptr, p) << r.pszDecorated;
        EXPECT_EQ(p, Find(r.pszModule, r.pszMangled)) << r.pszDecorated;
        EXPECT_EQ(0u, reinterpret_cast<DWORD_PTR>(p) % 16) << r.pszDecorated;
        // No other exported function (a neighbour) starts inside the 8 bytes.
        for (BYTE* pOther : ExportedCode(::GetModuleHandleA(r.pszModule)))
            EXPECT_FALSE(pOther > p && pOther < p + 8) << r.pszDecorated;
    }
}

TEST(HostPatching, EveryCallerReachesThePatchedEntry) {
    CBodyTextDoc doc;
    doc.SetText("abc");
    CDocument* pDocument = &doc;

    {   // Replace, from outside
        Patch patch(Find("TxtEdt.dll", routines[0].pszDecorated), AddressOf(&CDocumentHooks::HookReplace));
        hits = 0;
        doc.Replace("x");
        EXPECT_EQ(1, hits);
        EXPECT_EQ("abc", std::string((LPCSTR)doc.GetText()));
    }
    doc.Replace("x");
    EXPECT_EQ("xabc", std::string((LPCSTR)doc.GetText()));   // restored
    {   // _Replace, from Replace
        Patch patch(Find("TxtEdt.dll", routines[2].pszDecorated), AddressOf(&CDocumentHooks::HookReplace));
        hits = 0;
        doc.Replace("y");
        EXPECT_EQ(1, hits);
        EXPECT_EQ("xabc", std::string((LPCSTR)doc.GetText()));
    }
    {   // SetText
        Patch patch(Find("TxtEdt.dll", routines[3].pszDecorated), AddressOf(&CDocumentHooks::HookSetText));
        hits = 0;
        EXPECT_EQ(42, doc.SetText("z"));
        EXPECT_EQ(1, hits);
    }
    {   // the text document's DoFileSave, a virtual called through the table
        Patch patch(Find("TxtEdt.dll", routines[8].pszDecorated), AddressOf(&CDocumentHooks::HookDoFileSave));
        hits = 0;
        EXPECT_EQ(7, pDocument->DoFileSave());
        EXPECT_EQ(1, hits);
    }

    ModuleWindow window("abc\r\ndef");
    {   // MoveCaret, from the editor's own typing
        Patch patch(Find("TxtEdt.dll", routines[1].pszDecorated), AddressOf(&CEditorHooks::HookMoveCaret));
        hits = 0;
        window.Char('q');
        EXPECT_EQ(1, hits);
        EXPECT_EQ("qabc\r\ndef", window.Text());
    }
    {   // SetBookMark, from the editor's bookmark command
        Patch patch(Find("TxtEdt.dll", routines[4].pszDecorated), AddressOf(&CDocumentHooks::HookSetBookMark));
        hits = 0;
        window.Command(ID_TEXT_TOGGLE_BOOKMARK);
        EXPECT_EQ(1, hits);
        EXPECT_FALSE(window.Doc()->IsSetBookMark(0));
    }
    {   // UpdateBars, from the editor's size handler
        Patch patch(Find("TxtEdt.dll", routines[5].pszDecorated), AddressOf(&CEditorHooks::HookUpdateBars));
        hits = 0;
        ::SendMessageA(window.EditorWnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
        EXPECT_EQ(1, hits);
    }

    CConfigCont config;
    CDocument* pConfig = &config;
    {
        Patch patch(Find("Seven.dll", routines[6].pszDecorated), AddressOf(&CConfigHooks::HookSaveToPath));
        hits = 0;
        EXPECT_EQ(7, config.DoFileSaveToPath("C:\\elsewhere", 0));
        EXPECT_EQ(1, hits);
    }
    {   // the configuration's DoFileSave, also from a module window's Save
        Patch patch(Find("Seven.dll", routines[7].pszDecorated), AddressOf(&CConfigHooks::HookSave));
        hits = 0;
        EXPECT_EQ(7, pConfig->DoFileSave());
        config.AddDocument(window.Doc(), 3, "Module", "Модуль", "m.txt");
        window.Command(ID_FILE_SAVE);
        EXPECT_EQ(2, hits);
        config.RemoveDocument(window.Doc());
    }
    CWorkBookDoc workbook;
    CDocument* pWorkBook = &workbook;
    {
        Patch patch(Find("Seven.dll", routines[9].pszDecorated), AddressOf(&CConfigHooks::HookSave));
        hits = 0;
        EXPECT_EQ(7, pWorkBook->DoFileSave());
        EXPECT_EQ(1, hits);
    }
}

TEST(HostPatching, VirtualsOfTheContractSitInTheirSlots) {
    // The read-only setter is the first virtual after those of CDocument, whose last
    // is DoFileSave.
    EXPECT_EQ(AfxVirtualSlotIndex(&CDocument::DoFileSave) + 1, AfxVirtualSlotIndex(&CTextDocument::SetReadOnly));
    EXPECT_EQ(AfxVirtualSlotIndex(&CDocument::DoFileSave), AfxVirtualSlotIndex(&CTextDocument::DoFileSave));
    EXPECT_EQ(AfxVirtualSlotIndex(&CDocument::DoFileSave), AfxVirtualSlotIndex(&CConfigCont::DoFileSave));
    EXPECT_EQ(AfxVirtualSlotIndex(&CDocument::DoFileSave), AfxVirtualSlotIndex(&CWorkBookDoc::DoFileSave));
    // The editor's two virtuals come after those of CView.
    EXPECT_EQ(AfxVirtualSlotIndex(&CView::OnPrepareDC) + 1, AfxVirtualSlotIndex(&CTextEditor::ScrollToPosition));
    EXPECT_EQ(AfxVirtualSlotIndex(&CView::OnPrepareDC) + 2, AfxVirtualSlotIndex(&CTextEditor::SetShowCaret));

    // A read-only document still reports so through the slot.
    CBodyTextDoc doc;
    typedef void (CTextDocument::*PFN_SET_READ_ONLY)(BOOL);
    PFN_SET_READ_ONLY pfn = &CTextDocument::SetReadOnly;
    (doc.*pfn)(TRUE);
    EXPECT_TRUE(doc.IsReadOnly());
}
