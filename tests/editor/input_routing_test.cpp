// Keys, clicks and scrolls sent to a real component window under an owner that stands
// in for the editor view: what reaches the owner's window, with which flags, and what
// the component does itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor_fixture.h"

namespace {

// Checks how a real component window shares its input with its owner. A test sends a message to
// wnd; FakeOwner's WindowProc notes what arrives at the owner together with the two direction
// flags of that moment, and its other overrides count selection syncs and edit steps. The test
// then compares those notes with the component's text and with the flags left behind. The list of
// calls only grows, so tests clear it where a count has to start from zero.
struct OwnerCall {
    UINT nMsg;
    WPARAM wParam;
    LPARAM lParam;
    BOOL bTextToHost;
    BOOL bSelToHost;
};

// Records the key and move messages it gets, with the direction flags at that moment.
class FakeOwner : public CWnd, public CEditorOwner {
public:
    void SetTextToHost(BOOL bOn) override { m_bTextToHost = bOn; }
    void SetSelToHost(BOOL bOn) override { m_bSelToHost = bOn; }
    BOOL HostHasSelection() override { return m_bHostSelection; }
    void SyncSelectionToEditor(BOOL bScroll) override {
        m_nSyncs++;
        m_bSyncScroll = bScroll;
        // Taken during the call, since the flags may be set again by the time a test can look.
        m_bSyncFlagsClear = !m_bTextToHost && !m_bSelToHost;
    }
    // The depth returns to 0 only when begins and ends balance; m_nEdits grows at the end, so one
    // balanced pair counts as one edit.
    void BeginComponentEdit() override { m_nEditDepth++; }
    void EndComponentEdit() override {
        m_nEditDepth--;
        m_nEdits++;
    }

    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override {
        // Noted before the base class handles the message, so the flags are those the sender had
        // set. Other messages pass through unrecorded.
        if (nMsg == WM_CHAR || nMsg == WM_KEYDOWN || nMsg == WM_KEYUP || nMsg == WM_MOVE)
            calls.push_back(OwnerCall{nMsg, wParam, lParam, m_bTextToHost, m_bSelToHost});
        return CWnd::WindowProc(nMsg, wParam, lParam);
    }

    std::vector<OwnerCall> calls;
    // Both flags start set, which is the resting state the tests expect to find again after a key.
    BOOL m_bTextToHost = TRUE;
    BOOL m_bSelToHost = TRUE;
    BOOL m_bHostSelection = FALSE;
    int m_nSyncs = 0;
    int m_nEditDepth = 0;
    int m_nEdits = 0;
    BOOL m_bSyncScroll = FALSE;
    BOOL m_bSyncFlagsClear = FALSE;
};

// The component is a child of owner, and the same object is the CEditorOwner the component calls
// back. Unlike EditorFixture, no recorder sits in the direct channel here.
class InputRouting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(LoadLibraryA("Scintilla.dll"), nullptr);
        m_pSettings = new CSettingsDlg;
        g_pSettings = m_pSettings;
        ASSERT_TRUE(owner.CreateEx(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, CRect(40, 30, 640, 430),
                                   NULL, 0, NULL));
        ASSERT_TRUE(wnd.Create("Scintilla", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &owner, 10017));
        wnd.ApplySettings();
        // FakeOwner has two bases, so the cast is needed to compare with the address of its
        // CEditorOwner part rather than its CWnd part.
        ASSERT_EQ(wnd.m_pView, static_cast<CEditorOwner *>(&owner));
        wnd.SetText("abc");
        // The caret stands between "a" and "b", so text typed into the component shows up right
        // after the "a".
        wnd.SendSciMessage(SCI_GOTOPOS, 1);
        // Drops whatever arrived while the windows were being set up.
        owner.calls.clear();
    }
    void TearDown() override {
        // The key state belongs to the thread and outlives the windows. A test that ends with Ctrl
        // down would otherwise change the keys of the next one.
        SetCtrl(false);
        wnd.DestroyWindow();
        owner.DestroyWindow();
        g_pSettings = nullptr;
        delete m_pSettings;
    }

    std::string Text() {
        std::string text(wnd.SendSciMessage(SCI_GETLENGTH) + 1, '\0');
        wnd.SendSciMessage(SCI_GETTEXT, text.size(), reinterpret_cast<sptr_t>(&text[0]));
        text.resize(text.size() - 1);
        return text;
    }
    // Sends the message the way a key press delivers it: repeat count 1, the key's scan code.
    void Key(UINT nMsg, WPARAM wParam) { wnd.SendMessage(nMsg, wParam, MAKELPARAM(1, 0x1C)); }
    static void SetCtrl(bool bDown) {
        // The whole table is read and written back so that the other keys keep their state; the
        // high bit, 0x80, marks a key as held down.
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = bDown ? 0x80 : 0;
        SetKeyboardState(state);
    }

    FakeOwner owner;
    CScintillaWnd wnd;

private:
    CSettingsDlg *m_pSettings = nullptr;
};

TEST_F(InputRouting, TypedThroughCharactersGoToTheOwnerOnlyWithBothFlagsClear) {
    for (WPARAM ch : {WPARAM('a'), WPARAM(0xDF) /* "Я" */, WPARAM('5'), WPARAM(' '), WPARAM(27)}) {
        owner.calls.clear();
        Key(WM_CHAR, ch);
        // Exactly one call: the character is neither lost nor passed on twice.
        ASSERT_EQ(owner.calls.size(), 1u) << ch;
        EXPECT_EQ(owner.calls[0].nMsg, static_cast<UINT>(WM_CHAR));
        EXPECT_EQ(owner.calls[0].wParam, ch);
        EXPECT_EQ(owner.calls[0].lParam, MAKELPARAM(1, 0x1C));
        // The flags are clear while the owner handles the character and set again once the send
        // returns.
        EXPECT_FALSE(owner.calls[0].bTextToHost || owner.calls[0].bSelToHost) << ch;
        EXPECT_TRUE(owner.m_bTextToHost && owner.m_bSelToHost) << ch;
    }
    // The fake owner inserts nothing, so unchanged text shows that the component did not type the
    // characters itself.
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(owner.m_nSyncs, 0);
}

TEST_F(InputRouting, OtherCharactersAreTypedIntoTheComponent) {
    // Leaves one flag clear on purpose, for the last check of this test.
    owner.SetTextToHost(FALSE);
    Key(WM_CHAR, ')');
    Key(WM_CHAR, ';');
    EXPECT_TRUE(owner.calls.empty());
    // From the caret at 1, ")" gives "a)bc" and ";" then gives "a);bc".
    EXPECT_EQ(Text(), "a);bc");
    // A flag left clear by an earlier path is set again by the next key.
    EXPECT_TRUE(owner.m_bTextToHost && owner.m_bSelToHost);
}

TEST_F(InputRouting, EnterAndTabAreInsertedByTheHostAloneAndBringItsSelectionBack) {
    // The component's own key bindings would insert them at the key-down already.
    for (bool bShift : {false, true}) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = bShift ? 0x80 : 0;
        SetKeyboardState(state);
        // Only the key-downs are sent here, plain and then with Shift, and none of the four may
        // change the text.
        Key(WM_KEYDOWN, VK_RETURN);
        Key(WM_KEYDOWN, VK_TAB);
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }
    EXPECT_EQ(Text(), "abc");

    // Enter asks for a sync even though the owner reports no selection; Tab, below, does so only
    // when there is one.
    Key(WM_CHAR, 13);
    EXPECT_EQ(owner.m_nSyncs, 1);
    EXPECT_TRUE(owner.m_bSyncScroll);
    // The sync has to run with both flags clear, that is, before they are set again.
    EXPECT_TRUE(owner.m_bSyncFlagsClear);
    Key(WM_CHAR, 9);
    EXPECT_EQ(owner.m_nSyncs, 1);  // no host selection: nothing to copy
    owner.m_bHostSelection = TRUE;
    Key(WM_CHAR, 9);
    EXPECT_EQ(owner.m_nSyncs, 2);
    EXPECT_EQ(Text(), "abc");
}

TEST_F(InputRouting, BackspaceAndDeleteGoToTheOwnerCtrlBackspaceToTheComponent) {
    Key(WM_KEYDOWN, VK_BACK);
    Key(WM_KEYDOWN, VK_DELETE);
    // Ctrl+Delete still belongs to the owner, as the third call shows. Ctrl stays down from here
    // on, which turns the later Backspace into Ctrl+Backspace.
    SetCtrl(true);
    Key(WM_KEYDOWN, VK_DELETE);
    ASSERT_EQ(owner.calls.size(), 3u);
    for (const OwnerCall &call : owner.calls) {
        EXPECT_EQ(call.nMsg, static_cast<UINT>(WM_KEYDOWN));
        EXPECT_FALSE(call.bTextToHost || call.bSelToHost);
    }
    EXPECT_EQ(Text(), "abc");

    owner.calls.clear();
    wnd.SetText("один два");
    // Position 8 is the end of the eight one-byte characters. The word before the caret goes and
    // the blank stays.
    wnd.SendSciMessage(SCI_GOTOPOS, 8);
    Key(WM_KEYDOWN, VK_BACK);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(Text(), "один ");
}

// The host's editor holds one range, from the rectangle's first corner to its last:
// over a rectangle every key is the component's, on each of its lines.
TEST_F(InputRouting, OverARectangleTheComponentTypesOnEveryLine) {
    struct Case {
        const char *name;
        UINT nMsg;
        WPARAM wParam;
        const char *pszText;
    } cases[] = {
        {"a letter", WM_CHAR, 'x', "ax\r\nax\r\nax"},
        {"a blank", WM_CHAR, ' ', "a \r\na \r\na "},
        {"Delete", WM_KEYDOWN, VK_DELETE, "a\r\na\r\na"},
        {"Backspace", WM_KEYDOWN, VK_BACK, "a\r\na\r\na"},
        {"Tab", WM_CHAR, 9, "a\t\r\na\t\r\na\t"},
        {"Enter", WM_CHAR, 13, "abc\r\nabc\r\na\r\n"},  // at the caret's line only
    };
    for (const Case &c : cases) {
        // Fresh text for each case, because the key before has changed it and collapsed the
        // rectangle.
        wnd.SetText("abc\r\nabc\r\nabc");
        // Columns 1 to 3 of the three lines.
        wnd.SendSciMessage(SCI_SETRECTANGULARSELECTIONANCHOR, 1);
        // A line takes 5 bytes with its line end, so the lines start at 0, 5 and 10. Position 13
        // is column 3 of the last line and the anchor 1 is column 1 of the first, which selects
        // "bc" on all three.
        wnd.SendSciMessage(SCI_SETRECTANGULARSELECTIONCARET, 13);
        ASSERT_TRUE(wnd.HasMultipleSelection()) << c.name;
        owner.calls.clear();
        owner.m_nEdits = 0;
        Key(c.nMsg, c.wParam);
        EXPECT_EQ(Text(), c.pszText) << c.name;
        EXPECT_TRUE(owner.calls.empty()) << c.name << ": nothing reaches the host's editor";
        // The change on three lines is wrapped in a single begin and end, and the depth is back at
        // 0 afterwards.
        EXPECT_EQ(owner.m_nEdits, 1) << c.name << ": one step of the user's";
        EXPECT_EQ(owner.m_nEditDepth, 0) << c.name;
    }
    // At zero width, after the first key, typing goes on at each line's caret.
    wnd.SetText("abc\r\nabc\r\nabc");
    wnd.SendSciMessage(SCI_SETRECTANGULARSELECTIONANCHOR, 1);
    // Position 11 is 10 + 1, column 1 of the third line, the same column as the anchor: an empty
    // rectangle with a caret on each line.
    wnd.SendSciMessage(SCI_SETRECTANGULARSELECTIONCARET, 11);
    Key(WM_CHAR, 0xDF);  // "Я"
    Key(WM_CHAR, ';');
    EXPECT_EQ(Text(), "a\xDF;bc\r\na\xDF;bc\r\na\xDF;bc");
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(InputRouting, PrintableCharactersOfCommandChordsAreTypedByNobody) {
    // Ctrl and the keypad's "+" zooms in the component; Wine sends a "+" after it.
    SetCtrl(true);
    Key(WM_KEYDOWN, VK_ADD);
    Key(WM_CHAR, '+');
    Key(WM_CHAR, ')');
    // One zoom step from the key-down alone; the two characters sent under Ctrl add neither zoom
    // nor text.
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETZOOM), 1);
    // With Alt as well it is AltGr, which types.
    BYTE state[256];
    GetKeyboardState(state);
    // Ctrl is still down in the table just read, so this makes Ctrl and Alt together.
    state[VK_MENU] = 0x80;
    SetKeyboardState(state);
    Key(WM_CHAR, ')');
    state[VK_MENU] = 0;
    SetKeyboardState(state);
    SetCtrl(false);
    // Key-downs may reach the owner in this test; only a WM_CHAR is ruled out.
    EXPECT_TRUE(owner.calls.empty() ||
                std::none_of(owner.calls.begin(), owner.calls.end(),
                             [](const OwnerCall &call) { return call.nMsg == WM_CHAR; }));
    // Of the three characters sent, only the ")" under Ctrl and Alt was typed.
    EXPECT_EQ(Text(), "a)bc");
}

TEST_F(InputRouting, InsertSwitchesOvertypeOnBothSides) {
    Key(WM_KEYDOWN, VK_INSERT);
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].wParam, static_cast<WPARAM>(VK_INSERT));
    // Unlike Backspace and Delete, Insert is passed on with both flags set, while the component
    // switches its own overtype mode too.
    EXPECT_TRUE(owner.calls[0].bTextToHost && owner.calls[0].bSelToHost);
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETOVERTYPE), 1);
}

TEST_F(InputRouting, ReleasedNavigationKeysGoToTheOwnerOnly) {
    for (WPARAM vk : {VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_BACK}) {
        owner.calls.clear();
        Key(WM_KEYUP, vk);
        ASSERT_EQ(owner.calls.size(), 1u) << vk;
        EXPECT_EQ(owner.calls[0].nMsg, static_cast<UINT>(WM_KEYUP));
        // For a released key only the selection flag is cleared during the call, and it is set
        // again afterwards.
        EXPECT_TRUE(owner.calls[0].bTextToHost);
        EXPECT_FALSE(owner.calls[0].bSelToHost);
        EXPECT_TRUE(owner.m_bSelToHost);
    }
    owner.calls.clear();
    // The release of a letter key is not passed on.
    Key(WM_KEYUP, 'A');
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(InputRouting, ClicksWheelAndScrollsFirstTellTheOwnerItMoved) {
    RECT rc;
    owner.GetWindowRect(&rc);
    // The owner's top left corner in screen coordinates, packed the way WM_MOVE carries a
    // position.
    const LPARAM lMoved = MAKELPARAM(rc.left, rc.top);
    // Position 3 is the end of "abc". The small offsets put the point inside the line, so that the
    // click resolves to 3.
    const int nX = static_cast<int>(wnd.SendSciMessage(SCI_POINTXFROMPOSITION, 0, 3)) + 1;
    const int nY = static_cast<int>(wnd.SendSciMessage(SCI_POINTYFROMPOSITION, 0, 3)) + 2;
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(nX, nY));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(nX, nY));
    EXPECT_EQ(wnd.GetCurrentPos(), 3);  // the component still handles the click
    wnd.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(nX, nY));
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(nX, nY));
    // The wheel message takes screen coordinates, while the button messages above take client
    // ones.
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(rc.left + 50, rc.top + 50));
    wnd.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    wnd.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    std::vector<OwnerCall> moves;
    for (const OwnerCall &call : owner.calls) {
        if (call.nMsg == WM_MOVE)
            moves.push_back(call);
    }
    // Seven messages are sent and five moves expected, which fits one for each press, wheel turn
    // and scroll and none for the releases.
    ASSERT_EQ(moves.size(), 5u);
    for (const OwnerCall &call : moves) {
        EXPECT_EQ(call.wParam, 0u);
        EXPECT_EQ(call.lParam, lMoved);
    }
}

}  // namespace

TEST_F(InputRouting, KeysOfAnOpenListStayInTheComponent) {
    struct Case {
        WPARAM key;
        WPARAM ch;
        const char *text;  // after the key
    } cases[] = {
        {VK_RETURN, 13, "abcde"},
        {VK_TAB, 9, "abcde"},
        {VK_ESCAPE, 27, "abc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ch);
        wnd.SetText("abc");
        wnd.SendSciMessage(SCI_GOTOPOS, 3);
        // The 3 is the number of characters already typed, so accepting "abcde" adds only "de".
        // Entries are separated by a blank.
        wnd.SendSciMessage(SCI_AUTOCSHOW, 3, reinterpret_cast<sptr_t>("abcde abcxy"));
        ASSERT_TRUE(wnd.SendSciMessage(SCI_AUTOCACTIVE));
        owner.calls.clear();
        Key(WM_KEYDOWN, c.key);
        // The key-down already closes the list, yet the character that follows still has to be
        // swallowed, or the host would get an Enter, Tab or Escape meant for the list.
        Key(WM_CHAR, c.ch);
        EXPECT_TRUE(owner.calls.empty()) << "nothing reaches the host";
        EXPECT_FALSE(wnd.SendSciMessage(SCI_AUTOCACTIVE));
        EXPECT_EQ(Text(), c.text);
        // The next such key is the host's again.
        Key(WM_KEYDOWN, c.key);
        // Key-down and character together make exactly one call at the owner.
        Key(WM_CHAR, c.ch);
        EXPECT_EQ(owner.calls.size(), 1u);
    }
}
