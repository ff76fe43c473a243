// The code-patch wrapper on real routines of a DLL of ours, patched in memory.
#include "intercept/method_wrapper.h"

#include "support/message_boxes.h"
#include "probe/probe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

typedef CDllMethodWrapper<int (CProbe::*)(int)> RecurseWrapper;
typedef CDllMethodWrapper<void (CProbe::*)(LPCSTR)> NoteWrapper;

// A replacement is entered by a jump with nothing but the routine's own object and arguments, so
// it finds its wrapper through these globals. SetUp points them at the wrappers of the running
// test.
RecurseWrapper* g_pRecurseWrapper;
NoteWrapper* g_pNoteWrapper;
int g_nHookCalls;

// Replacements are members of a class derived from the patched one, so that the
// jump enters them with the routine's own object and arguments.
class CProbeHooks : public CProbe {
public:
    int HookRecurse(int n) {
        ++g_nHookCalls;
        // The added 100 shows in the result whether a call came through the replacement:
        // Recurse(0) gives 100 when patched.
        return g_pRecurseWrapper->CallThrough(this, n) + 100;
    }
    int HookRecurseOther(int) {
        return -1;
    }
    void HookNote(LPCSTR pszText) {
        ++g_nHookCalls;
        // Two call-throughs in one replacement check that the first leaves the wrapper fit for the
        // second. Note("ab") thus reaches the routine twice, with "<" and then "ab".
        g_pNoteWrapper->CallThrough(this, "<");
        g_pNoteWrapper->CallThrough(this, pszText);
    }
};

HMODULE Probe() {
    return GetModuleHandleA("intercept_probe.dll");
}

std::vector<BYTE> Bytes(const void* p, size_t n) {
    const BYTE* pb = static_cast<const BYTE*>(p);
    return std::vector<BYTE>(pb, pb + n);
}

// Takes plain numbers, so the jump arithmetic can be tried on addresses where no code lies.
std::vector<BYTE> Patch(DWORD_PTR routine, DWORD_PTR replacement) {
    BYTE ab[8];
    BuildPatch(ab, reinterpret_cast<void*>(routine), reinterpret_cast<void*>(replacement));
    return Bytes(ab, 8);
}

TEST(BuildPatch, JumpForwardAndBackward) {
    // E9 is a jump relative to the end of its five bytes: 0x10002000 - 0x10001005 = 0xFFB, stored
    // low byte first. Zeros fill the patch up to eight bytes.
    EXPECT_EQ(Patch(0x10001000, 0x10002000),
              (std::vector<BYTE>{0xE9, 0xFB, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Backward the distance is -0x1005, which is 0xFFFFEFFB in 32 bits.
    EXPECT_EQ(Patch(0x10002000, 0x10001000),
              (std::vector<BYTE>{0xE9, 0xFB, 0xEF, 0xFF, 0xFF, 0x00, 0x00, 0x00}));
    // The displacement wraps around the address space.
    EXPECT_EQ(Patch(0xFFFFF000, 0x00001000),
              (std::vector<BYTE>{0xE9, 0xFB, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

class MethodWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Probe(), nullptr);
        g_pRecurseWrapper = &m_recurse;
        g_pNoteWrapper = &m_note;
        g_nHookCalls = 0;
        // The export is found by its decorated C++ name, which carries the 32-bit calling
        // convention and the parameter types. A change to the signature of Recurse changes this
        // string.
        m_pRoutine = reinterpret_cast<void*>(GetProcAddress(Probe(), "?Recurse@CProbe@@QAEHH@Z"));
        ASSERT_NE(m_pRoutine, nullptr);
        // Must be read before any DoWrap, since TearDown compares the routine with these bytes.
        m_abOwn = Bytes(m_pRoutine, 8);
    }
    // Swap is a toggle, so it is called only on a wrapper that is patched in; on one already
    // swapped back it would write the jump again.
    void TearDown() override {
        // Wrappers never unpatch; a test leaves the routine as it found it.
        if (!m_recurse.m_bOriginal)
            m_recurse.Swap();
        if (!m_note.m_bOriginal)
            m_note.Swap();
        EXPECT_EQ(Bytes(m_pRoutine, 8), m_abOwn);
    }

    RecurseWrapper m_recurse;
    NoteWrapper m_note;
    void* m_pRoutine = nullptr;
    std::vector<BYTE> m_abOwn;
    MessageBoxCapture m_messages;
};

TEST_F(MethodWrapperTest, DoWrapWritesTheJumpAndKeepsTheRoutinesBytes) {
    m_recurse.DoWrap(Probe(), "?Recurse@CProbe@@QAEHH@Z", &CProbeHooks::HookRecurse);
    ASSERT_EQ(m_recurse.m_pFunc, m_pRoutine);
    EXPECT_FALSE(m_recurse.m_bOriginal);
    EXPECT_EQ(Bytes(m_pRoutine, 8),
              Patch(reinterpret_cast<DWORD_PTR>(m_pRoutine),
                    reinterpret_cast<DWORD_PTR>(member_abi::AddressOf(&CProbeHooks::HookRecurse))));
    // The buffer holds whichever eight bytes are not in the routine: its own code while patched,
    // the jump after a Swap back.
    EXPECT_EQ(Bytes(m_recurse.m_abCode, 8), m_abOwn);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(MethodWrapperTest, SecondDoWrapChangesNothing) {
    m_recurse.DoWrap(Probe(), "?Recurse@CProbe@@QAEHH@Z", &CProbeHooks::HookRecurse);
    std::vector<BYTE> abPatched = Bytes(m_pRoutine, 8);
    std::vector<BYTE> abCode = Bytes(m_recurse.m_abCode, 8);
    // A wrapper that has its routine ignores further calls, whether they name another routine or
    // the same one with another replacement. The 100 below proves that HookRecurse is still in
    // place; HookRecurseOther would give -1.
    m_recurse.DoWrap(Probe(), "?Note@CProbe@@QAEXPBD@Z", &CProbeHooks::HookRecurseOther);
    m_recurse.DoWrap(Probe(), "?Recurse@CProbe@@QAEHH@Z", &CProbeHooks::HookRecurseOther);
    EXPECT_EQ(m_recurse.m_pFunc, m_pRoutine);
    EXPECT_FALSE(m_recurse.m_bOriginal);
    EXPECT_EQ(Bytes(m_pRoutine, 8), abPatched);
    EXPECT_EQ(Bytes(m_recurse.m_abCode, 8), abCode);
    CProbe probe;
    EXPECT_EQ(probe.Recurse(0), 100);
}

TEST_F(MethodWrapperTest, SwapTwiceRestoresEverything) {
    m_recurse.DoWrap(Probe(), "?Recurse@CProbe@@QAEHH@Z", &CProbeHooks::HookRecurse);
    std::vector<BYTE> abPatched = Bytes(m_pRoutine, 8);
    m_recurse.Swap();
    EXPECT_TRUE(m_recurse.m_bOriginal);
    EXPECT_EQ(Bytes(m_pRoutine, 8), m_abOwn);
    EXPECT_EQ(Bytes(m_recurse.m_abCode, 8), abPatched);
    m_recurse.Swap();
    EXPECT_FALSE(m_recurse.m_bOriginal);
    EXPECT_EQ(Bytes(m_pRoutine, 8), abPatched);
    EXPECT_EQ(Bytes(m_recurse.m_abCode, 8), m_abOwn);
}

TEST_F(MethodWrapperTest, RecursionInsideTheCallThroughReachesTheRoutine) {
    m_recurse.DoWrap(Probe(), "?Recurse@CProbe@@QAEHH@Z", &CProbeHooks::HookRecurse);
    const std::vector<BYTE> abPatched = Bytes(m_pRoutine, 8);
    CProbe probe;
    EXPECT_EQ(probe.Recurse(3), 103);
    EXPECT_EQ(g_nHookCalls, 1);
    EXPECT_EQ(probe.m_nCalls, 4);
    EXPECT_FALSE(m_recurse.m_bOriginal);
    EXPECT_EQ(Bytes(m_pRoutine, 8), abPatched);
    // The next call from outside meets the replacement again.
    EXPECT_EQ(probe.Recurse(0), 100);
    EXPECT_EQ(g_nHookCalls, 2);
    EXPECT_EQ(probe.m_nCalls, 5);
}

TEST_F(MethodWrapperTest, CallThroughWithoutResultPassesTheArguments) {
    m_note.DoWrap(Probe(), "?Note@CProbe@@QAEXPBD@Z", &CProbeHooks::HookNote);
    CProbe probe;
    probe.Note("ab");
    probe.Note("c");
    EXPECT_STREQ(probe.m_szLast, "<ab<c");
    EXPECT_EQ(g_nHookCalls, 2);
    EXPECT_EQ(probe.m_nCalls, 4);
}

TEST_F(MethodWrapperTest, MissingRoutinesAreReportedByName) {
    m_recurse.DoWrap(Probe(), "?Missing@CProbe@@QAEXXZ", &CProbeHooks::HookRecurse);
    // An ordinal is a small number in a pointer's place and cannot be read as a string, so the
    // message shows it as #2115.
    m_note.DoWrap(Probe(), MAKEINTRESOURCEA(2115), &CProbeHooks::HookNote);
    RecurseWrapper noModule;
    noModule.DoWrap(nullptr, "?Recurse@CProbe@@QAEHH@Z", &CProbeHooks::HookRecurse);
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{
                                      "DoWrap failed: ?Missing@CProbe@@QAEXXZ",
                                      "DoWrap failed: #2115",
                                      "DoWrap failed: ?Recurse@CProbe@@QAEHH@Z"}));
    EXPECT_EQ(m_recurse.m_pFunc, nullptr);
    EXPECT_TRUE(m_recurse.m_bOriginal);
    EXPECT_EQ(Bytes(m_pRoutine, 8), m_abOwn);
    // A name that looks like a format is shown as it stands.
    RecurseWrapper percent;
    percent.DoWrap(Probe(), "%s%n%s", &CProbeHooks::HookRecurse);
    EXPECT_EQ(m_messages.Texts().back(), "DoWrap failed: %s%n%s");
}

TEST_F(MethodWrapperTest, EmptyWrapperTouchesNothingAndCallsNothing) {
    CProbe probe;
    m_recurse.Swap();
    // Without a routine there is nothing to jump to: the call-through yields a zero result and the
    // probe counts no call.
    EXPECT_EQ(m_recurse.CallThrough(&probe, 2), 0);
    EXPECT_EQ(probe.m_nCalls, 0);
    EXPECT_EQ(m_recurse.GetOrigMethod(), nullptr);
    EXPECT_TRUE(m_recurse.m_bOriginal);
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{
                  "CDllMethodWrapper::Swap failed: m_pFunc == NULL",
                  "CDllMethodWrapper::GetOrigMethod failed: m_pFunc == NULL",
                  "CDllMethodWrapper::Swap failed: m_pFunc == NULL",
                  "CDllMethodWrapper::GetOrigMethod failed: m_pFunc == NULL"}));
}

TEST_F(MethodWrapperTest, RefusedProtectionLeavesTheRoutineAndIsReportedOnce) {
    // Reserved, never committed memory: VirtualProtect refuses it.
    void* pReserved = VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(pReserved, nullptr);
    RecurseWrapper wrapper;
    wrapper.m_pFunc = pReserved;
    // m_bOriginal changes only when the bytes really were exchanged, and a repeated failure of the
    // same wrapper adds no second message.
    wrapper.Swap();
    wrapper.Swap();
    EXPECT_TRUE(wrapper.m_bOriginal);
    // As if patched: a call-through that cannot put the routine back calls nothing.
    wrapper.m_bOriginal = FALSE;
    CProbe probe;
    // Calling the routine while the jump is still in it would only lead back to the replacement,
    // so the result is 0 and the state stays patched.
    EXPECT_EQ(wrapper.CallThrough(&probe, 1), 0);
    EXPECT_FALSE(wrapper.m_bOriginal);
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{"CDllMethodWrapper::Swap failed: VirtualProtect"}));
    wrapper.m_pFunc = nullptr;
    VirtualFree(pReserved, 0, MEM_RELEASE);
}

struct CSlotOwner {
    virtual ~CSlotOwner() {}
    virtual int First() { return 1; }
    virtual int Second() { return 2; }
};
struct CSlotOwnerDerived : CSlotOwner {
    int Second() override { return 22; }
};
struct CSlotHooks : CSlotOwner {
    // Compiled as a member of a derived class, it receives the object in the same way as Second,
    // whose slot it takes.
    int HookSecond() { return 3; }
};

TEST(PatchVirtualSlot, ReplacesTheSlotForThatClassOnly) {
    CSlotOwner owner;
    CSlotOwnerDerived derived;
    // Read through volatile pointers, so the calls below go through the tables.
    CSlotOwner* volatile pOwner = &owner;
    CSlotOwner* volatile pDerived = &derived;
    void** ppSlot = member_abi::VirtualSlotOf(pOwner, &CSlotOwner::Second);
    ASSERT_NE(ppSlot, nullptr);
    // Two destructor slots come before First in this compiler's tables.
    EXPECT_EQ(member_abi::VirtualSlotIndex(&CSlotOwner::Second), 3);
    // The slot belongs to the table shared by objects of CSlotOwner, while the derived class has a
    // table of its own and keeps answering 22. The old entry is returned so that it can be put
    // back below.
    void* pOld = PatchVirtualSlot(ppSlot, member_abi::AddressOf(&CSlotHooks::HookSecond));
    EXPECT_EQ(pOwner->Second(), 3);
    EXPECT_EQ(pOwner->First(), 1);
    EXPECT_EQ(pDerived->Second(), 22);
    PatchVirtualSlot(ppSlot, pOld);
    EXPECT_EQ(pOwner->Second(), 2);
}

}  // namespace
