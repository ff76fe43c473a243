// Keys sent to the component window of a real view over a host document, with the host
// routines patched as after attach: what the host's editor types comes back into the
// component once, what the component types reaches the host, and both stay equal.
// Also the fold margin's comment and uncomment, which the host does.
#include <gtest/gtest.h>

#include "resource.h"
#include "sync_fixture.h"

namespace {

class Input : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        SetModifiers(false, false);
    }
    void TearDown() override {
        SetModifiers(false, false);
        SyncFixture::TearDown();
    }
    CVexiloView *OpenText(const char *pszText) {
        m_pDoc = NewDoc<CBodyTextDoc>(pszText, "C:\\m.txt");
        m_pView = OpenView(m_pDoc);
        if (m_pView)
            m_pView->SendSciMessage(SCI_EXPANDALL);
        return m_pView;
    }
    // The caret (or a selection) put in the component, as a click would, and reported.
    void Select(int nAnchor, int nCaret) {
        SetEditorSel(m_pView, nAnchor, nCaret);
        Pump();
    }
    void Send(UINT nMsg, WPARAM wParam) {
        m_pView->m_wndEditor.SendMessage(nMsg, wParam, MAKELPARAM(1, 0));
        Pump();
    }
    // A key as the keyboard gives it: the key-down, then its character if it has one.
    void Press(UINT vk, UINT ch = 0) {
        Send(WM_KEYDOWN, vk);
        if (ch)
            Send(WM_CHAR, ch);
        Send(WM_KEYUP, vk);
    }
    static void SetModifiers(bool bCtrl, bool bShift) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_CONTROL] = bCtrl ? 0x80 : 0;
        state[VK_SHIFT] = bShift ? 0x80 : 0;
        SetKeyboardState(state);
    }
    // Both sides hold the same text and the same selection.
    void ExpectInStep(const char *pszWhere) {
        EXPECT_EQ(HostText(m_pDoc), EditorText(m_pView)) << pszWhere;
        CPoint ptHost1, ptHost2, ptEd1, ptEd2;
        Selections(m_pView, ptHost1, ptHost2, ptEd1, ptEd2);
        EXPECT_EQ(ptHost1, ptEd1) << pszWhere;
        EXPECT_EQ(ptHost2, ptEd2) << pszWhere;
    }

    CBodyTextDoc *m_pDoc = nullptr;
    CVexiloView *m_pView = nullptr;
};

TEST_F(Input, CharactersOfBothKindsAreTypedOnce) {
    ASSERT_NE(OpenText("бв\r\n"), nullptr);
    Select(1, 1);
    // Typed through the host's editor: letters of both alphabets, a digit, a blank,
    // the host's punctuation; typed by the component: ")" and ";".
    for (const char *p = "aЯ5 (x=\"_\"+1.2,-?)"; *p; p++)
        Press(0, static_cast<unsigned char>(*p));
    Press(0, ';');
    EXPECT_EQ(HostText(m_pDoc), "бaЯ5 (x=\"_\"+1.2,-?);в\r\n");
    ExpectInStep("after typing");
    EXPECT_TRUE(m_pView->IsSyncIdle() && !m_pView->SkipsNextSelection());
}

TEST_F(Input, BackspaceAndDeleteGoThroughTheHostCtrlBackspaceThroughTheComponent) {
    ASSERT_NE(OpenText("один два три\r\n"), nullptr);
    Select(8, 8);
    Press(VK_BACK, 8);
    EXPECT_EQ(HostText(m_pDoc), "один дв три\r\n");
    ExpectInStep("Backspace");
    Press(VK_DELETE);
    EXPECT_EQ(HostText(m_pDoc), "один двтри\r\n");
    ExpectInStep("Delete");

    SetModifiers(true, false);
    Press(VK_BACK, 0x7F);
    SetModifiers(false, false);
    EXPECT_EQ(HostText(m_pDoc), "один три\r\n");
    ExpectInStep("Ctrl+Backspace");

    // Shift+Delete: the host cuts the selection.
    Select(0, 5);
    SetModifiers(false, true);
    Press(VK_DELETE);
    SetModifiers(false, false);
    EXPECT_EQ(HostText(m_pDoc), "три\r\n");
    ExpectInStep("Shift+Delete");
}

TEST_F(Input, InsertSwitchesOvertypeOnBothSides) {
    ASSERT_NE(OpenText("абв\r\n"), nullptr);
    Select(0, 0);
    Press(VK_INSERT);
    EXPECT_TRUE(m_pView->m_bOvertype);
    EXPECT_EQ(m_pView->SendSciMessage(SCI_GETOVERTYPE), 1);
    Press(0, 'x');
    EXPECT_EQ(HostText(m_pDoc), "xбв\r\n");
    ExpectInStep("overtyped");
    Press(VK_INSERT);
    EXPECT_FALSE(m_pView->m_bOvertype);
    EXPECT_EQ(m_pView->SendSciMessage(SCI_GETOVERTYPE), 0);
}

TEST_F(Input, EnterAndTabAreInsertedOnceAndTheComponentTakesTheHostsSelection) {
    ASSERT_NE(OpenText("\tА();\r\nБ();\r\n"), nullptr);
    Select(5, 5);
    Press(VK_RETURN, 13);
    // The host's new line keeps the indentation, and the caret follows it.
    EXPECT_EQ(HostText(m_pDoc), "\tА();\r\n\t\r\nБ();\r\n");
    ExpectInStep("Enter");
    EXPECT_EQ(m_pView->m_wndEditor.GetCurrentPos(), Pos(m_pView, 1, 1));

    Press(VK_TAB, 9);
    EXPECT_EQ(HostText(m_pDoc), "\tА();\r\n\t\t\r\nБ();\r\n");
    ExpectInStep("Tab");

    // Tab over a selection of lines indents them in the host; the component shows
    // the host's selection afterwards.
    Select(Pos(m_pView, 1, 0), Pos(m_pView, 2, 2));
    ASSERT_TRUE(m_pView->HostHasSelection());
    Press(VK_TAB, 9);
    EXPECT_EQ(HostText(m_pDoc), "\t\tА();\r\n\t\t\t\r\n\tБ();\r\n");
    ExpectInStep("Tab over lines");
}

const char szBlock[] =
    "Процедура А()\r\n"
    "\tБ();\r\n"
    "КонецПроцедуры\r\n"
    "В();\r\n";

TEST_F(Input, ShiftClickInTheFoldMarginCommentsTheBlockCtrlShiftUncommentsIt) {
    ASSERT_NE(OpenText(szBlock), nullptr);
    SCNotification scn = {};
    scn.nmhdr.hwndFrom = m_pView->m_wndEditor.GetSafeHwnd();
    scn.nmhdr.idFrom = 10017;
    scn.nmhdr.code = SCN_MARGINCLICK;
    scn.margin = 2;
    scn.position = Pos(m_pView, 0, 1);  // inside the block: the block of its header
    scn.modifiers = SCMOD_SHIFT;
    m_pView->SendMessage(WM_NOTIFY, 10017, reinterpret_cast<LPARAM>(&scn));
    Pump();
    EXPECT_EQ(HostText(m_pDoc), "//Процедура А()\r\n//\tБ();\r\n//КонецПроцедуры\r\nВ();\r\n");
    ExpectInStep("commented");

    scn.position = Pos(m_pView, 0, 0);
    scn.modifiers = SCMOD_SHIFT | SCMOD_CTRL;
    m_pView->SendMessage(WM_NOTIFY, 10017, reinterpret_cast<LPARAM>(&scn));
    Pump();
    EXPECT_EQ(HostText(m_pDoc), szBlock);
    ExpectInStep("uncommented");
}

// With copy on selection on, the clipboard takes what the user selects: with the keys,
// or by asking for it (select the block, select all); never a selection that the host
// or the editor makes on the way to something else.
TEST_F(Input, CopyOnSelectionTakesOnlyTheSelectionsTheUserMakes) {
    g_pSettings->CopyOnSelection = TRUE;
    ASSERT_NE(OpenText(szBlock), nullptr);
    const std::string strKept = "прежнее";
    m_pView->SendSciMessage(SCI_COPYTEXT, strKept.size(), reinterpret_cast<LPARAM>(strKept.c_str()));
    auto hostSelects = [&](CPoint ptFrom, CPoint ptTo) {
        m_pView->MoveCaret(ptFrom, ptTo, TRUE);
        m_pView->SetShowCaret(TRUE);
        Pump();
    };
    // The host's caret moves: a word found on the second line, a line gone to.
    hostSelects(CPoint(1, 1), CPoint(2, 1));
    hostSelects(CPoint(0, 3), CPoint(0, 3));
    EXPECT_EQ(ClipboardText(), strKept) << "the host's caret moves";

    SetModifiers(false, true);
    Press(VK_RIGHT);
    SetModifiers(false, false);
    ExpectInStep("Shift+Right");
    EXPECT_EQ(ClipboardText(), "В");

    Select(Pos(m_pView, 2, 1), Pos(m_pView, 2, 1));
    m_pView->SendMessage(WM_COMMAND, ID_EDITOR_SELECT_BLOCK);
    Pump();
    const std::string strBlock = "Процедура А()\r\n\tБ();\r\nКонецПроцедуры";
    EXPECT_EQ(ClipboardText(), strBlock) << "the block selected by the command";

    // Shift and a click in the fold margin: the host selects the block to comment it
    // out, and the editor shows the host's selection afterwards.
    CScintillaWnd &editor = m_pView->m_wndEditor;
    const int nX = static_cast<int>(editor.SendSciMessage(SCI_GETMARGINWIDTHN, 0) +
                                    editor.SendSciMessage(SCI_GETMARGINWIDTHN, 1) +
                                    editor.SendSciMessage(SCI_GETMARGINWIDTHN, 2) / 2);
    const int nY = static_cast<int>(editor.SendSciMessage(SCI_POINTYFROMPOSITION, 0, 0) + 3);
    SetModifiers(false, true);
    editor.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(nX, nY));
    editor.SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(nX, nY));
    SetModifiers(false, false);
    Pump();
    ASSERT_EQ(HostText(m_pDoc), "//Процедура А()\r\n//\tБ();\r\n//КонецПроцедуры\r\nВ();\r\n");
    ExpectInStep("commented");
    EXPECT_EQ(ClipboardText(), strBlock) << "the block the host commented out";

    m_pView->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL);
    Pump();
    const std::string strAll = HostText(m_pDoc);
    EXPECT_EQ(ClipboardText(), strAll) << "select all";

    // Ctrl+Backspace over a selection deletes the word before the caret and leaves the
    // rest selected: what an edit leaves is no selection of the user's.
    hostSelects(CPoint(0, 3), CPoint(4, 3));
    SetModifiers(true, false);
    Press(VK_BACK, 0x7F);
    SetModifiers(false, false);
    ASSERT_EQ(HostText(m_pDoc), "//Процедура А()\r\n//\tБ();\r\n//КонецПроцедуры\r\nВ\r\n");
    ExpectInStep("Ctrl+Backspace");
    EXPECT_EQ(ClipboardText(), strAll) << "Ctrl+Backspace";
}

// A click in the bookmark margin sets a bookmark and selects nothing: the selection the
// host left, and the word a double click took just before, stay off the clipboard.
TEST_F(Input, BookmarkMarginClickLeavesTheClipboard) {
    g_pSettings->CopyOnSelection = TRUE;
    ASSERT_NE(OpenText(szBlock), nullptr);
    CScintillaWnd &editor = m_pView->m_wndEditor;
    const int nLineNumbers = static_cast<int>(editor.SendSciMessage(SCI_GETMARGINWIDTHN, 0));
    const int nBookmarks = static_cast<int>(editor.SendSciMessage(SCI_GETMARGINWIDTHN, 1));
    ASSERT_GT(nBookmarks, 0);
    auto lineY = [&](int nLine) {
        return static_cast<int>(editor.SendSciMessage(SCI_POINTYFROMPOSITION, 0, Pos(m_pView, 0, nLine)) + 3);
    };
    auto click = [&](int nX, int nY) {
        editor.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(nX, nY));
        editor.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(nX, nY));
        Pump();
    };
    const std::string strKept = "прежнее";
    editor.SendSciMessage(SCI_COPYTEXT, strKept.size(), reinterpret_cast<LPARAM>(strKept.c_str()));

    m_pView->MoveCaret(CPoint(1, 1), CPoint(4, 1), TRUE);
    m_pView->SetShowCaret(TRUE);
    Pump();
    click(nLineNumbers + nBookmarks / 2, lineY(1));
    EXPECT_TRUE(m_pDoc->IsSetBookMark(1));
    EXPECT_EQ(ClipboardText(), strKept) << "the host's selection";

    // Both presses carry one message time: the second in the text is a double click.
    const int nWordX =
        static_cast<int>(editor.SendSciMessage(SCI_POINTXFROMPOSITION, 0, Pos(m_pView, 0, 3))) + 2;
    click(nWordX, lineY(3));
    click(nWordX, lineY(3));
    ASSERT_EQ(ClipboardText(), "В") << "the word double-clicked";
    editor.SendSciMessage(SCI_COPYTEXT, strKept.size(), reinterpret_cast<LPARAM>(strKept.c_str()));
    click(nLineNumbers + nBookmarks / 2, lineY(3));
    EXPECT_TRUE(m_pDoc->IsSetBookMark(3));
    EXPECT_EQ(ClipboardText(), strKept) << "the press in the margin after the double click";
    ExpectInStep("after the margin clicks");
}

}  // namespace
