// InstallHooks against the real stand-in libraries: every routine of the patch table
// is found and patched, the frame's command handler is hooked, and the host keeps
// working through the call-throughs.
#include "intercept/hooks.h"

#include "support/message_boxes.h"
#include "plugin/plugin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

HMODULE LibraryOf(const HookEntry& entry) {
    return GetModuleHandleA(g_apszHookLibraries[entry.library]);
}

// A table entry's routine as GetProcAddress finds it.
void* RoutineOf(const HookEntry& entry) {
    return reinterpret_cast<void*>(GetProcAddress(LibraryOf(entry), entry.pszName));
}

std::vector<BYTE> Bytes(const void* p) {
    const BYTE* pb = static_cast<const BYTE*>(p);
    return std::vector<BYTE>(pb, pb + 8);
}

// Runs first: patches with wrappers of its own and takes them out again, so the
// table is checked before InstallHooks patches the same routines for good.
TEST(HookTable, AMissingRoutineIsReportedAndTheRestInstalls) {
    int nEntries = 0;
    const HookEntry* pTable = GetHookTable(nEntries);
    ASSERT_EQ(nEntries, 11);
    std::unique_ptr<CDllMethodWrapperBase[]> wrappers(new CDllMethodWrapperBase[nEntries]);
    std::vector<HookEntry> entries(pTable, pTable + nEntries);
    std::vector<void*> routines;
    std::vector<std::vector<BYTE>> own;
    for (int i = 0; i < nEntries; ++i) {
        entries[i].pWrapper = &wrappers[i];
        routines.push_back(RoutineOf(entries[i]));
        ASSERT_NE(routines[i], nullptr) << i;
        own.push_back(Bytes(routines[i]));
    }
    const int nMissing = 2;
    entries[nMissing].pszName = "?_Replace@CTextDocument@@IAEXPBDH@Z";

    MessageBoxCapture messages;
    InstallWrappers(entries.data(), nEntries);

    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"DoWrap failed: ?_Replace@CTextDocument@@IAEXPBDH@Z"}));
    EXPECT_EQ(messages.Types(), (std::vector<unsigned>{MB_OK}));
    for (int i = 0; i < nEntries; ++i) {
        if (i == nMissing) {
            EXPECT_EQ(wrappers[i].m_pFunc, nullptr);
            EXPECT_TRUE(wrappers[i].m_bOriginal);
            continue;
        }
        EXPECT_EQ(wrappers[i].m_pFunc, routines[i]) << i;
        EXPECT_FALSE(wrappers[i].m_bOriginal) << i;
        BYTE abPatch[8];
        BuildPatch(abPatch, wrappers[i].m_pFunc, entries[i].pReplacement);
        EXPECT_EQ(Bytes(wrappers[i].m_pFunc), Bytes(abPatch)) << i;
    }
    for (int i = nEntries - 1; i >= 0; --i) {
        if (!wrappers[i].m_bOriginal)
            wrappers[i].Swap();
        EXPECT_EQ(Bytes(routines[i]), own[i]) << i;
    }
}

class CTestMainFrame : public CFrameWnd {
public:
    int m_nTestCommands = 0;

protected:
    afx_msg void OnTestCommand() { ++m_nTestCommands; }
    DECLARE_MESSAGE_MAP()
};

const UINT kTestCommand = 33285;

BEGIN_MESSAGE_MAP(CTestMainFrame, CFrameWnd)
    ON_COMMAND(kTestCommand, OnTestCommand)
END_MESSAGE_MAP()

TEST(InstallHooks, PatchesEveryRoutineAndTheFrameAndTheHostStillWorks) {
    CTestMainFrame* pFrame = new CTestMainFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "main"));
    g_pMainFrame = pFrame;
    void** ppSlot = CFrameHooks::OnCommandSlot(pFrame);
    ASSERT_NE(ppSlot, nullptr);
    void* pHostOnCommand = *ppSlot;

    MessageBoxCapture messages;
    InstallHooks();
    EXPECT_TRUE(messages.Texts().empty());

    int nEntries = 0;
    const HookEntry* pTable = GetHookTable(nEntries);
    for (int i = 0; i < nEntries; ++i) {
        EXPECT_EQ(pTable[i].pWrapper->m_pFunc, RoutineOf(pTable[i])) << i;
        EXPECT_FALSE(pTable[i].pWrapper->m_bOriginal) << i;
    }
    EXPECT_EQ(*ppSlot, member_abi::AddressOf(&CFrameHooks::HookFrameOnCommand));
    EXPECT_EQ(member_abi::AddressOf(g_pfnHostOnCommand), pHostOnCommand);

    // A second call changes nothing and does not hook the hook.
    InstallHooks();
    EXPECT_EQ(member_abi::AddressOf(g_pfnHostOnCommand), pHostOnCommand);
    EXPECT_TRUE(messages.Texts().empty());

    // Commands pass through to the frame's own handler.
    pFrame->SendMessage(WM_COMMAND, kTestCommand, 0);
    EXPECT_EQ(pFrame->m_nTestCommands, 1);

    // The host document behaves as without the plug-in: Replace calls _Replace,
    // both patched, and bookmarks and saves answer as the host's own.
    CTextDocument* pDoc = new CTextDocument;
    EXPECT_EQ(pDoc->SetText("first\r\nsecond"), TRUE);
    pDoc->SetSel(CPoint(0, 1), CPoint(6, 1));
    pDoc->Replace("2nd");
    EXPECT_STREQ(pDoc->GetText(), "first\r\n2nd");
    pDoc->SetBookMark(1, TRUE);
    EXPECT_TRUE(pDoc->IsSetBookMark(1));
    for (int i = 0; i < nEntries; ++i)
        EXPECT_FALSE(pTable[i].pWrapper->m_bOriginal) << i;
    EXPECT_TRUE(messages.Texts().empty());
    delete pDoc;

    pFrame->DestroyWindow();
    g_pMainFrame = nullptr;
}

class CClosingDoc : public CDocument {
public:
    int m_nClosed = 0;
    void OnCloseDocument() override { ++m_nClosed; }
};
class COtherClosingDoc : public CClosingDoc {
public:
    void OnCloseDocument() override { m_nClosed += 10; }
};

TEST(PatchCloseDocument, OneClassClosesThroughTheHookOnce) {
    CClosingDoc doc;
    COtherClosingDoc other;
    CDocument* volatile pDoc = &doc;
    CDocument* volatile pOther = &other;
    void** ppSlot = member_abi::VirtualSlotOf(pDoc, &CDocument::OnCloseDocument);
    void* pHost = *ppSlot;
    void* pOtherHost = *member_abi::VirtualSlotOf(pOther, &CDocument::OnCloseDocument);

    PatchCloseDocument(pDoc);
    PatchCloseDocument(pDoc);
    PatchCloseDocument(pOther);
    EXPECT_EQ(*ppSlot, member_abi::AddressOf(&CDocumentHooks::HookOnCloseDocument));
    EXPECT_EQ(member_abi::AddressOf(g_pfnHostOnCloseDocument), pHost);
    EXPECT_EQ(*member_abi::VirtualSlotOf(pOther, &CDocument::OnCloseDocument), pOtherHost);

    pDoc->OnCloseDocument();
    pOther->OnCloseDocument();
    EXPECT_EQ(doc.m_nClosed, 1);
    EXPECT_EQ(other.m_nClosed, 10);
}

}  // namespace
