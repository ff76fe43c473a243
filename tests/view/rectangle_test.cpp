// A rectangle in one of two views over a document: every edit over it changes its
// columns on each of its lines, in the host and in both components alike, and one
// undo takes the whole edit back everywhere.
#include <gtest/gtest.h>

#include <functional>

#include "sync_fixture.h"

namespace {

// The same first word on every line, so that a rectangle takes the same columns of
// each whatever the font.
const char szModule[] =
    "Перем А;\r\n"
    "Перем Б;\r\n"
    "Перем В;\r\n"
    "А = Б;";

class RectangleSync : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        m_pDoc = NewDoc<CBodyTextDoc>(szModule, "C:\\rectangle.txt");
        m_pView = OpenView(m_pDoc);
        m_pOther = OpenView(m_pDoc);
        ASSERT_TRUE(m_pView && m_pOther);
    }
    // Columns nFrom to nTo of the first three lines, as Alt+Shift and the arrows
    // select them.
    void SelectRectangle(int nFrom, int nTo) {
        m_pView->SendSciMessage(SCI_GOTOPOS, Pos(m_pView, nFrom, 0));
        for (int i = nFrom; i < nTo; ++i)
            m_pView->SendSciMessage(SCI_CHARRIGHTRECTEXTEND);
        m_pView->SendSciMessage(SCI_LINEDOWNRECTEXTEND);
        m_pView->SendSciMessage(SCI_LINEDOWNRECTEXTEND);
        Pump();
    }
    void ExpectEverywhere(const std::string &strText, const char *pszWhen) {
        EXPECT_EQ(HostText(m_pDoc), strText) << pszWhen;
        EXPECT_EQ(EditorText(m_pView), strText) << pszWhen;
        EXPECT_EQ(EditorText(m_pOther), strText) << pszWhen;
    }
    CWnd &Editor() { return m_pView->m_wndEditor; }

    CBodyTextDoc *m_pDoc = nullptr;
    CVexiloView *m_pView = nullptr;
    CVexiloView *m_pOther = nullptr;
};

TEST_F(RectangleSync, EachEditChangesTheColumnsOfEveryLineAndOneUndoTakesItBack) {
    struct Case {
        const char *name;
        std::function<void()> edit;
        const char *pszLineStart;   // what the columns 1 to 4 of "Перем" became
    } cases[] = {
        {"Delete", [this]() { Editor().SendMessage(WM_KEYDOWN, VK_DELETE, 1); }, "Пм"},
        {"Backspace",
         [this]() {
             Editor().SendMessage(WM_KEYDOWN, VK_BACK, 1);
             Editor().SendMessage(WM_CHAR, 8, 1);
         },
         "Пм"},
        {"a letter the host would type", [this]() { Editor().SendMessage(WM_CHAR, 'x', 1); }, "Пxм"},
        {"a character the component types", [this]() { Editor().SendMessage(WM_CHAR, ';', 1); },
         "П;м"},
        {"cut", [this]() { m_pView->SendMessage(WM_COMMAND, ID_EDIT_CUT, 0); }, "Пм"},
        {"paste",
         [this]() {
             m_pView->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
             m_pView->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
         },
         "Перем"},
    };
    for (const Case &c : cases) {
        m_pDoc->SetText(szModule);
        SelectRectangle(1, 4);
        c.edit();
        Pump();
        std::string strExpected;
        for (const char *pszName : {"А", "Б", "В"})
            strExpected += std::string(c.pszLineStart) + " " + pszName + ";\r\n";
        strExpected += "А = Б;";
        ExpectEverywhere(strExpected, c.name);

        m_pView->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
        Pump();
        ExpectEverywhere(szModule, c.name);
    }
}

TEST_F(RectangleSync, CutColumnsPasteAsARectangleElsewhere) {
    SelectRectangle(1, 4);
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_CUT, 0);
    const int nCaret = Pos(m_pView, 2, 0);
    SetEditorSel(m_pView, nCaret, nCaret);
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    Pump();
    ExpectEverywhere("Пмере А;\r\nПмере Б;\r\nПмере В;\r\nА = Б;", "pasted at a caret");
}

// Undo goes back one step of the user's at a time, whoever made the steps: a letter
// typed in the other view after a rectangle was deleted goes first, then the rectangle.
TEST_F(RectangleSync, UndoTakesBackOneStepAtATimeWhateverCameBetween) {
    SelectRectangle(1, 4);
    Editor().SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    const int nEnd = Pos(m_pOther, 6, 3);
    SetEditorSel(m_pOther, nEnd, nEnd);
    Pump();
    m_pOther->m_wndEditor.SendMessage(WM_CHAR, 'x', 1);
    Pump();
    ExpectEverywhere("Пм А;\r\nПм Б;\r\nПм В;\r\nА = Б;x", "typed after the deletion");
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ExpectEverywhere("Пм А;\r\nПм Б;\r\nПм В;\r\nА = Б;", "the letter taken back");
    m_pView->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ExpectEverywhere(szModule, "the rectangle taken back");
}

// The host moves its caret or changes its text while the component shows a rectangle:
// the component takes the host's one range, and the rectangle's columns stay.
TEST_F(RectangleSync, HostSelectionAndHostEditsReplaceARectangleShown) {
    SelectRectangle(1, 4);
    m_pView->MoveCaret(CPoint(0, 3), CPoint(1, 3), TRUE);
    m_pView->SetShowCaret(TRUE);
    EXPECT_FALSE(m_pView->m_wndEditor.HasMultipleSelection());
    EXPECT_EQ(m_pView->SendSciMessage(SCI_GETSELECTIONSTART), Pos(m_pView, 0, 3));
    EXPECT_EQ(m_pView->SendSciMessage(SCI_GETSELECTIONEND), Pos(m_pView, 1, 3));

    // Typing through the host's editor replaces the selection at the caret, as when
    // the component has the focus.
    SelectRectangle(1, 4);
    m_pView->SendSciMessage(SCI_SETFOCUS, 1);
    m_pDoc->SetSel(CPoint(0, 3), CPoint(1, 3));
    m_pDoc->Replace("Б");
    ExpectEverywhere("Перем А;\r\nПерем Б;\r\nПерем В;\r\nБ = Б;", "a host replacement");
}

}  // namespace
