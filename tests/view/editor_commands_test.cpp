// The editor commands on an open view, sent as the menu and the toolbar send them,
// with the real colour dialog and line list worked through their own messages.
#include <gtest/gtest.h>

#include <afxdlgs.h>

#include "support/dialog_driver.h"
#include "support/mod_mark_block.h"
#include "linelist/procedure_dlg.h"
#include "resource.h"
#include "sync_fixture.h"

namespace {

const char *const szModule[] = {
    "Процедура Первая()",   // 0
    "\tА = 1;",             // 1
    "\tЕсли А = 1 Тогда",   // 2
    "\t\tБ = 2;",           // 3
    "\tКонецЕсли;",         // 4
    "КонецПроцедуры",       // 5
    "",                     // 6
    "Процедура Вторая()",   // 7
    "\tВ = 3;",             // 8
    "КонецПроцедуры",       // 9
};
const int nModuleLines = sizeof(szModule) / sizeof(szModule[0]);

std::string Join(const std::vector<std::string> &lines) {
    std::string text;
    for (size_t k = 0; k < lines.size(); ++k)
        text += (k ? "\r\n" : "") + lines[k];
    return text;
}

std::vector<std::string> ModuleLines() {
    return std::vector<std::string>(szModule, szModule + nModuleLines);
}

// The check mark that the view's update handler gives a menu item.
class CheckMark : public CCmdUI {
public:
    int m_nCheck = -1;
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
};

// Hooks installed as after attach, so that host changes come back into the component.
class EditorCommands : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        m_pDoc = NewDoc<CBodyTextDoc>(Join(ModuleLines()).c_str(), "C:\\module.txt");
    }
    CVexiloView *OpenModule() {
        m_pView = OpenView(m_pDoc);
        return m_pView;
    }

    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }
    int Sci(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return static_cast<int>(m_pView->SendSciMessage(nMsg, wParam, lParam));
    }
    bool Expanded(int nLine) { return Sci(SCI_GETFOLDEXPANDED, nLine) != 0; }
    int CaretLine() { return m_pView->m_wndEditor.GetCurrentLine(); }
    void MarkModified(std::initializer_list<int> lines) {
        ModMarkBlock marks(static_cast<size_t>(Sci(SCI_GETLINECOUNT)));
        for (int nLine : lines)
            marks[static_cast<size_t>(nLine)] = SC_MODMARK_MODIFIED;
        Sci(SCI_SETMODMARKS, marks.Param());
    }
    int ReadOnlyCheck() {
        CheckMark mark;
        mark.m_nID = ID_EDITOR_READ_ONLY;
        mark.DoUpdate(m_pView, FALSE);
        return mark.m_nCheck;
    }
    // Colour highlighting with the colour dialog ended by OK (after choosing crColour
    // unless it is -1) or by Cancel.
    void Highlight(COLORREF crColour, int nButton = IDOK) {
        WithDialog(
            [this] {
                Command(ID_EDITOR_COLOUR_BLOCK);
                return IDOK;
            },
            [&](HWND hDlg) {
                if (crColour != static_cast<COLORREF>(-1))
                    SetColourDialogColour(hDlg, crColour);
                PressButton(hDlg, nButton);
            });
    }
    std::string DocText() { return static_cast<LPCSTR>(m_pDoc->GetText()); }
    void SelectInEditor(int nAnchor, int nCaret) { Sci(SCI_SETSEL, nAnchor, nCaret); }
    int LineStart(int nLine) { return Sci(SCI_POSITIONFROMLINE, nLine); }

    CBodyTextDoc *m_pDoc = nullptr;
    CVexiloView *m_pView = nullptr;
};

TEST_F(EditorCommands, CollapseAndExpandAllColouriseFirst) {
    ASSERT_NE(OpenModule(), nullptr);
    m_pView->m_bColourised = 0;
    Command(ID_EDITOR_COLLAPSE_ALL);
    EXPECT_TRUE(m_pView->m_bColourised);
    EXPECT_FALSE(Expanded(0));
    EXPECT_FALSE(Expanded(7));

    m_pView->m_bColourised = 0;
    Command(ID_EDITOR_EXPAND_ALL);
    EXPECT_TRUE(m_pView->m_bColourised);
    EXPECT_TRUE(Expanded(0) && Expanded(2) && Expanded(7));
}

TEST_F(EditorCommands, BlockTogglesAtTheCaretAloneAndWithItsInnerBlocks) {
    ASSERT_NE(OpenModule(), nullptr);
    Sci(SCI_GOTOLINE, 1);
    Command(ID_EDITOR_TOGGLE_BLOCK);   // the caret's line is no header: nothing folds
    EXPECT_TRUE(Expanded(0));
    Sci(SCI_GOTOLINE, 0);
    Command(ID_EDITOR_TOGGLE_BLOCK);
    EXPECT_FALSE(Expanded(0));
    EXPECT_TRUE(Expanded(2));
    Command(ID_EDITOR_TOGGLE_BLOCK);
    EXPECT_TRUE(Expanded(0));

    Command(ID_EDITOR_TOGGLE_BLOCK_DEEP);
    EXPECT_FALSE(Expanded(0));
    EXPECT_FALSE(Expanded(2));
    Command(ID_EDITOR_TOGGLE_BLOCK_DEEP);
    EXPECT_TRUE(Expanded(0) && Expanded(2));
}

TEST_F(EditorCommands, ReadOnlySwitchesBothWaysWithItsLineNumbersAndCheckMark) {
    Settings().LineNumbers.m_crBack = RGB(1, 2, 3);
    Settings().LineNumbersRO.m_crBack = RGB(200, 100, 50);
    m_pDoc->SetReadOnly(TRUE);
    ASSERT_NE(OpenModule(), nullptr);
    EXPECT_EQ(ReadOnlyCheck(), 1);

    Command(ID_EDITOR_READ_ONLY);
    EXPECT_FALSE(m_pDoc->IsReadOnly());
    EXPECT_EQ(Sci(SCI_GETREADONLY), 0);
    EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_LINENUMBER), static_cast<int>(RGB(1, 2, 3)));
    EXPECT_EQ(ReadOnlyCheck(), 0);

    Command(ID_EDITOR_READ_ONLY);
    EXPECT_TRUE(m_pDoc->IsReadOnly());
    EXPECT_EQ(Sci(SCI_GETREADONLY), 1);
    EXPECT_EQ(Sci(SCI_STYLEGETBACK, STYLE_LINENUMBER), static_cast<int>(RGB(200, 100, 50)));
    EXPECT_EQ(ReadOnlyCheck(), 1);
}

TEST_F(EditorCommands, ModifiedLineNavigationStaysAtTheEndAndUnfoldsOnArrival) {
    ASSERT_NE(OpenModule(), nullptr);
    MarkModified({3, 8});
    Command(ID_EDITOR_COLLAPSE_ALL);
    Sci(SCI_GOTOLINE, 8);

    Command(ID_EDITOR_NEXT_MODIFIED);   // the last modified line: nowhere to go
    EXPECT_EQ(CaretLine(), 8);

    // The line lies in a block inside a block, both collapsed: the caret still lands
    // on it, not on the inner block's header.
    Command(ID_EDITOR_PREV_MODIFIED);
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_TRUE(Expanded(0) && Expanded(2));
    EXPECT_TRUE(Sci(SCI_GETLINEVISIBLE, 3));

    Command(ID_EDITOR_NEXT_MODIFIED);
    EXPECT_EQ(CaretLine(), 8);
    EXPECT_TRUE(Sci(SCI_GETLINEVISIBLE, 8));

    Command(ID_EDITOR_RESET_MODIFIED);
    EXPECT_EQ(Sci(SCI_NEXTMODLINE, static_cast<WPARAM>(-1)), -1);
}

// With the setting on, the caret goes from block to block of adjacent modified lines,
// landing on each block's first line.
TEST_F(EditorCommands, ModifiedBlockNavigationMovesByBlock) {
    Settings().NavigateModifiedBlocks = TRUE;
    ASSERT_NE(OpenModule(), nullptr);
    MarkModified({1, 2, 3, 5, 8, 9});
    Sci(SCI_GOTOLINE, 0);
    std::vector<int> forward;
    for (int k = 0; k < 4; ++k) {
        Command(ID_EDITOR_NEXT_MODIFIED);
        forward.push_back(CaretLine());
    }
    EXPECT_EQ(forward, (std::vector<int>{1, 5, 8, 8}));
    Sci(SCI_GOTOLINE, 9);
    std::vector<int> back;
    for (int k = 0; k < 4; ++k) {
        Command(ID_EDITOR_PREV_MODIFIED);
        back.push_back(CaretLine());
    }
    EXPECT_EQ(back, (std::vector<int>{5, 1, 1, 1}));

    Settings().NavigateModifiedBlocks = FALSE;
    Command(ID_EDITOR_NEXT_MODIFIED);
    EXPECT_EQ(CaretLine(), 2) << "off: line by line again";
}

TEST_F(EditorCommands, ReloadTakesTheHostTextAndForgetsTheMarkers) {
    m_pDoc->SetBookMark(8, TRUE);
    ASSERT_NE(OpenModule(), nullptr);
    m_pView->SetTextToHost(FALSE);
    Sci(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>("устаревший текст"));
    m_pView->SetTextToHost(TRUE);
    MarkModified({0});

    Command(ID_EDITOR_RELOAD);
    EXPECT_EQ(EditorText(m_pView), Join(ModuleLines()));
    EXPECT_EQ(DocText(), Join(ModuleLines()));
    EXPECT_EQ(Sci(SCI_NEXTMODLINE, static_cast<WPARAM>(-1)), -1);
    EXPECT_TRUE(m_pView->IsSyncIdle());
    EXPECT_TRUE(Sci(SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG);   // coloured again
    // The host's bookmarks are shown where they are.
    EXPECT_EQ(Sci(SCI_MARKERGET, 0) & 1, 0);
    EXPECT_EQ(Sci(SCI_MARKERGET, 8) & 1, 1);
}

TEST_F(EditorCommands, ColourHighlightingWrapsWholeLinesAndRehighlightingKeepsOnePair) {
    ASSERT_NE(OpenModule(), nullptr);
    // From the middle of line 3 to the start of line 6, with the colour the dialog
    // starts with.
    SelectInEditor(LineStart(3) + 2, LineStart(6));
    Highlight(static_cast<COLORREF>(-1));
    std::vector<std::string> expected = ModuleLines();
    expected.insert(expected.begin() + 6, "//color");
    expected.insert(expected.begin() + 3, "//color8454143");
    EXPECT_EQ(DocText(), Join(expected));
    EXPECT_EQ(EditorText(m_pView), Join(expected));   // through the host's replacement

    // The same lines, now 4 to 6, again with red: the markers are replaced.
    SelectInEditor(LineStart(7), LineStart(4) + 1);
    Highlight(RGB(255, 0, 0));
    expected[3] = "//color255";
    EXPECT_EQ(DocText(), Join(expected));
    EXPECT_EQ(EditorText(m_pView), Join(expected));
}

TEST_F(EditorCommands, ColourHighlightingCancelledOrOnAnEmptyLineChangesNothing) {
    ASSERT_NE(OpenModule(), nullptr);
    SelectInEditor(LineStart(1), LineStart(2));
    Highlight(static_cast<COLORREF>(-1), IDCANCEL);
    EXPECT_EQ(DocText(), Join(ModuleLines()));

    SelectInEditor(LineStart(6), LineStart(6));
    Highlight(static_cast<COLORREF>(-1));
    EXPECT_EQ(DocText(), Join(ModuleLines()));

    Command(ID_EDITOR_READ_ONLY);
    SelectInEditor(LineStart(1), LineStart(2));
    Highlight(static_cast<COLORREF>(-1));
    EXPECT_EQ(DocText(), Join(ModuleLines()));
    EXPECT_EQ(EditorText(m_pView), Join(ModuleLines()));
}

TEST_F(EditorCommands, ColourBlockNextToAnotherLeavesTheOtherBlockWhole) {
    std::vector<std::string> lines = {"//color255", "А = 1;", "//color", "Б = 2;", "//color65280",
                                      "В = 3;", "//color"};
    m_pDoc->SetText(Join(lines).c_str());
    ASSERT_NE(OpenModule(), nullptr);
    SelectInEditor(LineStart(3), LineStart(3));
    Highlight(static_cast<COLORREF>(-1));
    lines.insert(lines.begin() + 4, "//color");
    lines.insert(lines.begin() + 3, "//color8454143");
    EXPECT_EQ(DocText(), Join(lines));
}

// Marker lines edited by hand: one with a word for its colour (a plain comment to the
// lexer) and an opening marker without its closing one.
TEST_F(EditorCommands, ColourHighlightingNextToHandEditedMarkersKeepsEveryLine) {
    std::vector<std::string> lines = {"//colorкрасный", "А = 1;", "//color", "Б = 2;",
                                      "//color255", "В = 3;"};
    m_pDoc->SetText(Join(lines).c_str());
    ASSERT_NE(OpenModule(), nullptr);
    SelectInEditor(LineStart(1), LineStart(1));
    Highlight(static_cast<COLORREF>(-1));
    // The word marker stays a comment above the new block; the closing marker below
    // gives way to the block's own.
    lines.insert(lines.begin() + 1, "//color8454143");
    EXPECT_EQ(DocText(), Join(lines));

    // The last line, under an opening marker that has no closing one: that marker is
    // taken for the block's own.
    SelectInEditor(LineStart(6) + 2, LineStart(6) + 2);
    Highlight(RGB(0, 0, 255));
    lines[5] = "//color16711680";
    lines.push_back("//color");
    EXPECT_EQ(DocText(), Join(lines));
}

TEST_F(EditorCommands, ChoosingABookmarkSelectsItsLineAndShowsIt) {
    m_pDoc->SetBookMark(1, TRUE);
    m_pDoc->SetBookMark(8, TRUE);
    ASSERT_NE(OpenModule(), nullptr);
    Command(ID_EDITOR_COLLAPSE_ALL);
    const INT_PTR nResult = WithDialog(
        [this] {
            Command(ID_EDITOR_BOOKMARK_LIST);
            return IDOK;
        },
        [](HWND hDlg) {
            SelectListItem(hDlg, IDC_LINE_LIST, 1);
            PressButton(hDlg, IDOK);
        });
    EXPECT_EQ(nResult, IDOK);
    CPoint ptStart, ptEnd;
    m_pDoc->GetSel(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(0, 8));
    EXPECT_EQ(ptEnd, CPoint(static_cast<int>(strlen(szModule[8])), 8));
    EXPECT_EQ(Sci(SCI_GETSELECTIONSTART), LineStart(8));
    EXPECT_EQ(Sci(SCI_GETSELECTIONEND), Sci(SCI_GETLINEENDPOSITION, 8));
    EXPECT_TRUE(Sci(SCI_GETLINEVISIBLE, 8));
}

TEST_F(EditorCommands, SelectBlockTakesTheWholeBlockAroundTheCaret) {
    ASSERT_NE(OpenModule(), nullptr);
    SelectInEditor(LineStart(3) + 1, LineStart(3) + 1);
    Command(ID_EDITOR_SELECT_BLOCK);
    CPoint ptStart, ptEnd;
    m_pDoc->GetSel(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(0, 2));
    EXPECT_EQ(ptEnd, CPoint(static_cast<int>(strlen(szModule[4])), 4));
    EXPECT_EQ(Sci(SCI_GETSELECTIONSTART), LineStart(2));
    EXPECT_EQ(Sci(SCI_GETSELECTIONEND), Sci(SCI_GETLINEENDPOSITION, 4));
}

}  // namespace

namespace {

// What the procedure list showed while it was open.
struct ProcedureListRun {
    std::vector<std::string> items;
    bool bOkEnabled = false;
    std::string strPreview;
};

// The list draws its items from the dialog's entries: it holds no strings to ask for.
void ReadProcedureList(HWND hDlg, ProcedureListRun &run) {
    const CProcedureDlg *pDlg = static_cast<CProcedureDlg *>(CWnd::FromHandlePermanent(hDlg));
    const int nCount = static_cast<int>(SendMessageA(GetDlgItem(hDlg, IDC_LINE_LIST), LB_GETCOUNT, 0, 0));
    run.items.clear();
    for (int i = 0; i < nCount; ++i)
        run.items.push_back(pDlg->ShownEntry(i) ? pDlg->ShownEntry(i)->strLabel : "(none)");
    run.bOkEnabled = IsWindowEnabled(GetDlgItem(hDlg, IDOK)) != FALSE;
    run.strPreview = WindowText(GetDlgItem(hDlg, IDC_LINE_PREVIEW));
}

}  // namespace

TEST_F(EditorCommands, ProcedureListFiltersAndJumpsToTheHeaderUnfolded) {
    ASSERT_NE(OpenModule(), nullptr);
    Command(ID_EDITOR_COLLAPSE_ALL);
    ProcedureListRun run;
    WithDialog(
        [this] {
            Command(ID_EDITOR_PROCEDURE_LIST);
            return IDOK;
        },
        [&run](HWND hDlg) {
            SetWindowTextA(GetDlgItem(hDlg, IDC_PROCEDURE_FILTER), "ВТОР");
            ReadProcedureList(hDlg, run);
            PressButton(hDlg, IDOK);
        });
    EXPECT_EQ(run.items, std::vector<std::string>{"8: Процедура Вторая()"});
    EXPECT_EQ(run.strPreview.substr(0, strlen(szModule[7])), szModule[7]);
    EXPECT_EQ(CaretLine(), 7);
    CPoint ptStart, ptEnd;
    m_pDoc->GetSel(ptStart, ptEnd);
    EXPECT_EQ(ptStart, CPoint(0, 7)) << "the host's caret went there too";
    EXPECT_TRUE(Sci(SCI_GETFOLDEXPANDED, 7));

    // Back returns to where the list was opened from.
    Command(ID_EDITOR_GO_BACK);
    EXPECT_EQ(CaretLine(), 0);
}

// A filter that matches nothing empties the list and its preview and leaves nothing to
// choose; taken back, every procedure is there again with the first one previewed.
TEST_F(EditorCommands, ProcedureListFilterNarrowedToNothingAndBack) {
    ASSERT_NE(OpenModule(), nullptr);
    ProcedureListRun none, all;
    WithDialog(
        [this] {
            Command(ID_EDITOR_PROCEDURE_LIST);
            return IDOK;
        },
        [&](HWND hDlg) {
            HWND hFilter = GetDlgItem(hDlg, IDC_PROCEDURE_FILTER);
            SetWindowTextA(hFilter, "ТретьяНет");
            ReadProcedureList(hDlg, none);
            SetWindowTextA(hFilter, "");
            ReadProcedureList(hDlg, all);
            PressButton(hDlg, IDCANCEL);
        });
    EXPECT_TRUE(none.items.empty());
    EXPECT_FALSE(none.bOkEnabled);
    EXPECT_EQ(none.strPreview, "");
    EXPECT_EQ(all.items, (std::vector<std::string>{"1: Процедура Первая()", "8: Процедура Вторая()"}));
    EXPECT_TRUE(all.bOkEnabled);
    EXPECT_EQ(all.strPreview.substr(0, strlen(szModule[0])), szModule[0]);
    EXPECT_EQ(CaretLine(), 0) << "cancelled: the caret stays";
}

TEST_F(EditorCommands, ProcedureListOfAScriptIsEmpty) {
    m_pDoc = NewDoc<CBodyTextDoc>("Function Foo(a)\r\nEnd Function\r\n", "C:\\script.vbs");
    ASSERT_NE(OpenModule(), nullptr);
    ProcedureListRun run;
    WithDialog(
        [this] {
            Command(ID_EDITOR_PROCEDURE_LIST);
            return IDOK;
        },
        [&run](HWND hDlg) {
            ReadProcedureList(hDlg, run);
            PressButton(hDlg, IDCANCEL);
        });
    EXPECT_TRUE(run.items.empty());
    EXPECT_FALSE(run.bOkEnabled);
}
