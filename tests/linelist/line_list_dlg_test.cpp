// The line list as a user meets it: a real modal dialog over a host document (and the
// component for the modified lines), worked with its own messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../editor/editor_fixture.h"
#include "support/dialog_driver.h"
#include "support/mod_mark_block.h"
#include "linelist/line_list_dlg.h"
#include "resource.h"

namespace {

// What the dialog showed while it was open.
struct Seen {
    std::string strCaption;
    std::vector<std::string> items;
    bool bOkEnabled = false;
    std::string strPreview;
    int nSelStart = -1;
    int nSelEnd = -1;
};

void ReadPreview(HWND hDlg, Seen &seen) {
    HWND hPreview = ::GetDlgItem(hDlg, IDC_LINE_PREVIEW);
    seen.strPreview = WindowText(hPreview);
    DWORD nStart = 0, nEnd = 0;
    ::SendMessageA(hPreview, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart),
                   reinterpret_cast<LPARAM>(&nEnd));
    seen.nSelStart = static_cast<int>(nStart);
    seen.nSelEnd = static_cast<int>(nEnd);
}

void ReadList(HWND hDlg, Seen &seen) {
    seen.strCaption = WindowText(hDlg);
    HWND hList = ::GetDlgItem(hDlg, IDC_LINE_LIST);
    const int nCount = static_cast<int>(::SendMessageA(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i)
        seen.items.push_back(ListItemText(hList, i));
    seen.bOkEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, IDOK)) != FALSE;
    ReadPreview(hDlg, seen);
}

// Lines first..end-1 of the text, each with its line end, as the preview holds them.
std::string Lines(const std::vector<std::string> &lines, int nFirst, int nEnd) {
    std::string text;
    for (int k = nFirst; k < nEnd; ++k)
        text += lines[k] + "\r\n";
    return text;
}

class LineListDlg : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        for (int k = 0; k < 100; ++k)
            m_lines.push_back("строка " + std::to_string(k));
        m_lines[0] = "Процедура Первая()";
        m_lines[3] = "\t\tОтступ\tвнутри";
        std::string text;
        for (size_t k = 0; k < m_lines.size(); ++k)
            text += (k ? "\r\n" : "") + m_lines[k];
        m_doc.SetText(text.c_str());
        wnd.SetText(text.c_str());
    }

    // Opens the dialog; `act` looks at it and ends it.
    INT_PTR Run(BOOL bBookmarks, const std::function<void(HWND)> &act) {
        m_dlg.m_pDoc = &m_doc;
        m_dlg.m_pEditor = &wnd;
        m_dlg.m_bBookmarks = bBookmarks;
        return WithDialog([this] { return m_dlg.DoModal(); }, act);
    }

    std::vector<std::string> m_lines;
    CBodyTextDoc m_doc;
    CLineListDlg m_dlg;
};

TEST_F(LineListDlg, StartsEmptyAndUnchosen) {
    EXPECT_EQ(m_dlg.m_nLine, -1);
    EXPECT_FALSE(m_dlg.m_bBookmarks);
    EXPECT_EQ(m_dlg.m_pDoc, nullptr);
    EXPECT_EQ(m_dlg.m_pEditor, nullptr);
}

TEST_F(LineListDlg, ListsBookmarksInOrderOnceAndPreviewsAroundTheChosenLine) {
    for (int nLine : {0, 2, 3, 8, 99})
        m_doc.SetBookMark(nLine, TRUE);
    Seen first, second, indented, last;
    const INT_PTR nResult = Run(TRUE, [&](HWND hDlg) {
        ReadList(hDlg, first);
        SelectListItem(hDlg, IDC_LINE_LIST, 1);
        ReadPreview(hDlg, second);
        SelectListItem(hDlg, IDC_LINE_LIST, 2);
        ReadPreview(hDlg, indented);
        DoubleClickListItem(hDlg, IDC_LINE_LIST, 4);
        ReadPreview(hDlg, last);
    });

    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(first.strCaption, " Закладки");
    // In the order of the enumeration, not sorted ("100" would come before "3"), each
    // line once although the bookmarks wrap round; tabs left out of the list.
    const std::vector<std::string> items = {"1: Процедура Первая()", "3: строка 2",
                                            "4: Отступвнутри", "9: строка 8",
                                            "100: строка 99"};
    EXPECT_EQ(first.items, items);
    EXPECT_TRUE(first.bOkEnabled);

    // The first item is chosen from the start: lines 0 to 5.
    EXPECT_EQ(first.strPreview, Lines(m_lines, 0, 6));
    EXPECT_EQ(first.nSelStart, 0);
    EXPECT_EQ(first.nSelEnd, static_cast<int>(m_lines[0].size()));

    EXPECT_EQ(second.strPreview, Lines(m_lines, 0, 8));
    EXPECT_EQ(second.nSelStart, static_cast<int>(Lines(m_lines, 0, 2).size()));
    EXPECT_EQ(second.nSelEnd, static_cast<int>(Lines(m_lines, 0, 3).size()) - 2);

    // The preview keeps the tabs, and selects them with the line.
    EXPECT_EQ(indented.strPreview, Lines(m_lines, 0, 9));
    EXPECT_EQ(indented.strPreview.substr(indented.nSelStart, indented.nSelEnd - indented.nSelStart),
              m_lines[3]);

    EXPECT_EQ(last.strPreview, Lines(m_lines, 94, 100));
    EXPECT_EQ(m_dlg.m_nLine, 99);
}

TEST_F(LineListDlg, ListsTheComponentsModifiedLines) {
    ModMarkBlock marks(m_lines.size());
    marks[4] = SC_MODMARK_MODIFIED;
    marks[40] = SC_MODMARK_SAVED;
    marks[41] = SC_MODMARK_MODIFIED;
    wnd.SendSciMessage(SCI_SETMODMARKS, marks.Param(), 0);
    m_doc.SetBookMark(7, TRUE);   // not a modified line

    Seen seen;
    const INT_PTR nResult = Run(FALSE, [&](HWND hDlg) {
        ReadList(hDlg, seen);
        SelectListItem(hDlg, IDC_LINE_LIST, 1);
        PressButton(hDlg, IDOK);
    });

    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(seen.strCaption, " Измененные строки");
    const std::vector<std::string> items = {"5: строка 4", "41: строка 40", "42: строка 41"};
    EXPECT_EQ(seen.items, items);
    EXPECT_EQ(m_dlg.m_nLine, 40);
}

TEST_F(LineListDlg, WithNothingToListOkIsOffAndCancelChoosesNothing) {
    Seen seen;
    const INT_PTR nResult = Run(TRUE, [&](HWND hDlg) {
        ReadList(hDlg, seen);
        PressButton(hDlg, IDOK);   // disabled: nothing happens
        PressButton(hDlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(seen.items.empty());
    EXPECT_FALSE(seen.bOkEnabled);
    EXPECT_EQ(seen.strPreview, "");
    EXPECT_EQ(m_dlg.m_nLine, -1);
}

}  // namespace
