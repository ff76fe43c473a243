// Module texts at the edges of what an editor meets: a megabyte on one line, two
// hundred thousand lines, lone line-end characters, every byte value, keywords that
// never close, colour markers gone wrong, blocks nested a thousand deep. Each opens,
// folds, shows fold hints, lists its lines, takes a colour block and saves, and the
// saved file is the component's text.
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "support/dialog_driver.h"
#include "../view/sync_fixture.h"
#include "heap_check.h"
#include "resource.h"

namespace {

std::string ReadBytes(const std::string &path) {
    // Binary mode keeps CR and LF as they are on disk, which the byte-for-byte comparison with the
    // editor's text needs.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Repeat(const std::string &piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; i++)
        text += piece;
    return text;
}

std::string LongLine() {
    // The repeated piece has 21 characters, so 50,000 of them put 1,050,000 on the second line,
    // all behind a quote that is never closed.
    return "Процедура А()\r\n\tБ = \"" + Repeat("Если Тогда КонецЕсли ", 50000) + "\r\nКонецПроцедуры\r\n";
}

std::string ManyLines() {
    // Each procedure is 1 + 48 + 1 = 50 lines, and 4,000 of them make 200,000.
    return Repeat("Процедура П()\r\n" + Repeat("\tА = А + 1;\r\n", 48) + "КонецПроцедуры\r\n", 4000);
}

std::string LoneLineEnds() {
    // CR, LF, CR LF and LF CR stand side by side, so the document and the component agree on the
    // line count just if they split lines by the same rules.
    return "Процедура А()\rЕсли Б Тогда\nВ = 1;\r\r\n\n\rКонецЕсли;\n\rКонецПроцедуры\r";
}

std::string EveryByte() {
    std::string text;
    for (int round = 0; round < 3; round++) {
        // Starts at 1 because the text is handed on through c_str(), where a zero byte would end
        // it. Three rounds give 765 characters.
        for (int b = 1; b < 256; b++)
            text += static_cast<char>(b);
    }
    return text;
}

std::string UnbalancedKeywords() {
    // The first 50 lines close blocks that were never opened, which pulls at the lower limit of
    // the fold level; the next 1,000 open blocks that are never closed.
    return Repeat("КонецЕсли; КонецЦикла; КонецПроцедуры\r\n", 50) + Repeat("Если А Тогда\r\nПока Б Цикл\r\n", 500) +
           "Процедура В()\r\nФункция Г()\r\nИначе\r\nИначеЕсли\r\nПопытка\r\nИсключение\r\n";
}

std::string BrokenColourMarkers() {
    // The numbers include one too large for 64 bits, a negative one, and 16777216, which is
    // 0x1000000 and so one more than 24 bits hold. Markers also repeat, close without an opener
    // and end the text without a line end.
    return "//color\r\n//color\r\n//color255\r\n//color\xFF\xFE garbage\r\nА;\r\n//color99999999999999999999\r\n"
           "//color-5\r\n//color255\r\n//color255\r\nБ;\r\n//color\r\n//color\r\n//colorzzz\r\n//color16777216";
}

std::string DeepNesting() {
    return Repeat("Если А Тогда\r\n", 1000) + "Б = 1;\r\n" + Repeat("КонецЕсли;\r\n", 1000);
}

// The table holds functions and not finished texts, so a large text is built just when its own
// test runs.
const struct BadText {
    const char *name;
    std::string (*make)();
} badTexts[] = {
    {"one line of a megabyte", LongLine},
    {"200,000 lines", ManyLines},
    {"lone CR and lone LF", LoneLineEnds},
    {"every byte 0x01-0xFF", EveryByte},
    {"unbalanced keywords", UnbalancedKeywords},
    {"broken colour markers", BrokenColourMarkers},
    {"1,000 levels of nesting", DeepNesting},
};

class BadTexts : public SyncFixture, public ::testing::WithParamInterface<BadText> {
protected:
    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }
    int Sci(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0) {
        return static_cast<int>(m_pView->SendSciMessage(nMsg, wParam, lParam));
    }
    // The notification the component sends when the mouse rests on a hint field.
    void FoldHint(int nLine) {
        // Built by hand and sent straight to the view, so the hint code runs without a real mouse
        // or its resting delay.
        SCNotification scn = {};
        scn.nmhdr.hwndFrom = m_pView->m_wndEditor.GetSafeHwnd();
        scn.nmhdr.idFrom = 10017;
        scn.nmhdr.code = SCN_FOLDHINT;
        scn.line = nLine;
        scn.position = Sci(SCI_POSITIONFROMLINE, nLine);
        m_pView->SendMessage(WM_NOTIFY, 10017, reinterpret_cast<LPARAM>(&scn));
        // Takes down the call tip the notification may have opened, so the next hint starts
        // without one.
        Sci(SCI_CALLTIPCANCEL);
    }
    void ExpectSidesEqual(const std::string &what) {
        // The document and the component each hold the text, and they must agree. A failed
        // assertion leaves just this helper, so the calling test goes on, but the heap check below
        // is skipped.
        ASSERT_EQ(EditorText(m_pView), HostText(m_pDoc)) << what;
        EXPECT_TRUE(reliability::HeapsIntact()) << what;
    }
    std::string TempFile() {
        char szDir[MAX_PATH];
        GetTempPathA(MAX_PATH, szDir);
        // The process id keeps test programs running at the same time apart; cases within one
        // process run in turn and reuse the name.
        return std::string(szDir) + "vexilo_bad_text_" + std::to_string(GetCurrentProcessId()) + ".txt";
    }

    CBodyTextDoc *m_pDoc = nullptr;
    CVexiloView *m_pView = nullptr;
};

TEST_P(BadTexts, OpenFoldHintListColourSaveAndReopen) {
    const std::string text = GetParam().make();
    const std::string path = TempFile();
    m_pDoc = NewDoc<CBodyTextDoc>(text.c_str(), path.c_str());
    m_pView = OpenView(m_pDoc);
    ASSERT_NE(m_pView, nullptr);
    ExpectSidesEqual("opened");
    const int nLines = Sci(SCI_GETLINECOUNT);
    EXPECT_EQ(nLines, m_pDoc->GetLineCount());

    // Folding: everything, nothing, and the block at a few lines.
    Command(ID_EDITOR_COLLAPSE_ALL);
    // Gives the first folded header, or -1 when the text has nothing to fold. The loop then also
    // asks for hints at nLines and -1, both outside the text.
    const int nHeader = Sci(SCI_CONTRACTEDFOLDNEXT, 0);
    for (int nLine : {0, nHeader, nLines / 2, nLines - 1, nLines, -1})
        FoldHint(nLine);
    Command(ID_EDITOR_EXPAND_ALL);
    for (int nLine : {0, nLines / 2, nLines - 1}) {
        // The commands carry no line number, so the caret has to be placed first to choose the
        // block they work on.
        Sci(SCI_GOTOLINE, nLine);
        Command(ID_EDITOR_TOGGLE_BLOCK_DEEP);
        Command(ID_EDITOR_TOGGLE_BLOCK);
        Command(ID_EDITOR_SELECT_BLOCK);
    }
    ExpectSidesEqual("folded");

    // Lists: a bookmark on the last line and the lines changed so far, each chosen.
    m_pDoc->SetBookMark(nLines - 1, TRUE);
    // This edit marks a middle line as changed, so the modified list has an entry to choose just
    // as the bookmark list does.
    Sci(SCI_GOTOLINE, nLines / 2);
    Sci(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(";"));
    for (UINT nList : {ID_EDITOR_BOOKMARK_LIST, ID_EDITOR_MODIFIED_LIST}) {
        // Command returns nothing, so the first function supplies IDOK itself; the second picks
        // the first entry and presses OK in the dialog.
        const INT_PTR nResult = WithDialog(
            [&] {
                Command(nList);
                return IDOK;
            },
            [](HWND hDlg) {
                SelectListItem(hDlg, IDC_LINE_LIST, 0);
                PressButton(hDlg, IDOK);
            });
        EXPECT_EQ(nResult, IDOK);
    }
    Command(ID_EDITOR_NEXT_MODIFIED);
    Command(ID_EDITOR_PREV_MODIFIED);
    ExpectSidesEqual("lists");

    // A colour block over the first lines.
    Sci(SCI_SETSEL, 0, Sci(SCI_POSITIONFROMLINE, nLines > 3 ? 3 : nLines - 1));
    WithDialog(
        [this] {
            Command(ID_EDITOR_COLOUR_BLOCK);
            return IDOK;
        },
        [](HWND hDlg) { PressButton(hDlg, IDOK); });
    ExpectSidesEqual("colour block");
    // Checks just the opening marker: 7 characters of "//color" and 7 digits make 14.
    EXPECT_EQ(HostText(m_pDoc).compare(0, 14, "//color8454143"), 0);

    // Saved, the file is the component's text; opened again, it is the same text.
    const std::string edited = EditorText(m_pView);
    ASSERT_TRUE(m_pDoc->SaveFile(path.c_str()));
    const std::string saved = ReadBytes(path);
    // Compared with == so that a mismatch prints two sizes and not two texts of a megabyte.
    EXPECT_TRUE(saved == edited) << "saved " << saved.size() << " bytes, the component holds " << edited.size();
    CloseViews();
    // The new document starts empty, so the text compared below can have come just from the saved
    // file.
    CBodyTextDoc *pReopened = NewDoc<CBodyTextDoc>("", "");
    ASSERT_TRUE(pReopened->LoadFile(path.c_str()));
    m_pDoc = pReopened;
    m_pView = OpenView(pReopened);
    ASSERT_NE(m_pView, nullptr);
    EXPECT_TRUE(EditorText(m_pView) == edited);
    ExpectSidesEqual("reopened");
    DeleteFileA(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Edges, BadTexts, ::testing::ValuesIn(badTexts),
                         [](const ::testing::TestParamInfo<BadText> &info) {
                             // Test names may hold just letters, digits and underscores, so
                             // "200,000 lines" becomes "200_000_lines". The cast keeps isalnum
                             // from getting a negative value, which is undefined.
                             std::string name;
                             for (const char *p = info.param.name; *p; p++)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
