// The component's notifications as the view gets them: records sent as WM_NOTIFY, or
// made by the component itself, against a real view over a host document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../editor/message_recorder.h"
#include "support/message_line.h"
#include "view_fixture.h"

namespace {

// OpenText() puts a view over a new document, Code() and MarginClick() build records, and Notify()
// sends them the way a child control would. Tests can also act on the component itself, which then
// sends its own records along the same path.
class Notifications : public ViewFixture {
protected:
    CVexiloView *OpenText(const std::string &text) {
        m_pDoc = NewDoc<CBodyTextDoc>(text.c_str(), "C:\\m.txt");
        CVexiloView *pView = Open(m_pDoc);
        // Settings may fold blocks on opening. Expanding them gives the tests a known start, with
        // each header open. A null view is passed on for the caller's assertion to catch.
        if (pView)
            pView->SendSciMessage(SCI_EXPANDALL);
        return pView;
    }
    static LRESULT Notify(CVexiloView *pView, SCNotification scn, HWND hFrom = NULL) {
        // The sender defaults to the component's own window. Passing another handle makes the
        // record look like one from a different control.
        scn.nmhdr.hwndFrom = hFrom ? hFrom : pView->m_wndEditor.GetSafeHwnd();
        scn.nmhdr.idFrom = 10017;
        // SendMessage returns only after the view has handled the record, so the address of a
        // local copy is good for the whole call.
        return pView->SendMessage(WM_NOTIFY, 10017, reinterpret_cast<LPARAM>(&scn));
    }
    static SCNotification MarginClick(CVexiloView *pView, int nMargin, int nLine, int nModifiers = 0) {
        SCNotification scn = {};
        scn.nmhdr.code = SCN_MARGINCLICK;
        scn.margin = nMargin;
        scn.modifiers = nModifiers;
        // The component reports a margin click by text position, not by line, so the line is
        // turned into the position of its first character.
        scn.position = pView->SendSciMessage(SCI_POSITIONFROMLINE, nLine);
        return scn;
    }
    static SCNotification Code(unsigned int nCode) {
        SCNotification scn = {};
        scn.nmhdr.code = nCode;
        return scn;
    }
    // The style the component keeps for a position, not the one it reports.
    static int RawStyle(CVexiloView *pView, int nPos) {
        // Styled text comes as pairs of character and style followed by two zero bytes, so one
        // character needs 2 + 2 = 4 bytes and its style is at index 1.
        char styled[4] = {};
        Sci_TextRange range = {{nPos, nPos + 1}, styled};
        pView->SendSciMessage(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<LPARAM>(&range));
        // The cast keeps style numbers above 127 from turning negative where char is signed.
        return static_cast<unsigned char>(styled[1]);
    }

    // The document of the latest OpenText() call; a test that opens several texts sees only the
    // last one here.
    CBodyTextDoc *m_pDoc = nullptr;
};

std::string Lines(int nCount) {
    std::string text;
    for (int i = 0; i < nCount; i++)
        text += "Строка();\r\n";
    return text;
}

TEST_F(Notifications, BookmarkMarginClickTogglesTheBookmarkOnBothSides) {
    CVexiloView *pView = OpenText(Lines(20));
    ASSERT_NE(pView, nullptr);
    Notify(pView, MarginClick(pView, 1, 12));
    EXPECT_TRUE(m_pDoc->IsSetBookMark(12));
    EXPECT_TRUE(pView->SendSciMessage(SCI_MARKERGET, 12) & 1);
    EXPECT_TRUE(pView->IsSyncIdle());
    Notify(pView, MarginClick(pView, 1, 12));
    EXPECT_FALSE(m_pDoc->IsSetBookMark(12));
    EXPECT_FALSE(pView->SendSciMessage(SCI_MARKERGET, 12) & 1);

    // A click in the number margin, or a margin click from another window, sets none.
    Notify(pView, MarginClick(pView, 0, 3));
    Notify(pView, MarginClick(pView, 1, 3), m_pFrame->GetSafeHwnd());
    EXPECT_FALSE(m_pDoc->IsSetBookMark(3));
}

const char szBlock[] =
    "Процедура А()\r\n"
    "\tЕсли Б Тогда\r\n"
    "\t\tВ();\r\n"
    "\tКонецЕсли;\r\n"
    "КонецПроцедуры\r\n";

TEST_F(Notifications, FoldMarginClickTogglesTheBlockAndWithCtrlItsInnerBlocks) {
    CVexiloView *pView = OpenText(szBlock);
    ASSERT_NE(pView, nullptr);
    Notify(pView, MarginClick(pView, 2, 0));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0), 0);
    // A header keeps its own fold state while an outer fold hides it, so the inner condition still
    // counts as expanded after a plain click.
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 1), 1);
    Notify(pView, MarginClick(pView, 2, 0));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0), 1);

    Notify(pView, MarginClick(pView, 2, 0, SCMOD_CTRL));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0), 0);
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 1), 0);
    Notify(pView, MarginClick(pView, 2, 0, SCMOD_CTRL));
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0), 1);
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 1), 1);
}

// The expected line count includes the header line, and the last line tells a cut block from a
// complete one.
struct HintCase {
    const char *pszName;
    std::string strText;
    unsigned int nLinesCount;
    int nLines;             // lines the hint shows
    std::string strLast;    // its last line
};

TEST_F(Notifications, FoldHintShowsTheBlockUpToTheSettingsLimit) {
    // One header, 498 statements and one closing line make 500 lines, well above both limits
    // tried.
    const std::string strLong = "Процедура А()\r\n" + Lines(498) + "КонецПроцедуры\r\n";
    // A limit of 30 cuts the long block to 30 lines, and a limit of 0 gives 101 rather than none
    // or all 500. The 3-line block fits and shows its closing line; the one-line procedure shows
    // itself.
    const HintCase aCases[] = {
        {"500 lines, default", strLong, 30, 30, "Строка();"},
        {"500 lines, no setting", strLong, 0, 101, "Строка();"},
        {"short block on the last line", "Процедура А()\r\n\tБ();\r\nКонецПроцедуры", 30, 3, "КонецПроцедуры"},
        {"header alone on the last line", "Процедура А() КонецПроцедуры", 30, 1, "Процедура А() КонецПроцедуры"},
    };
    for (const HintCase &c : aCases) {
        Settings().FoldHintLinesCount = c.nLinesCount;
        CVexiloView *pView = OpenText(c.strText);
        ASSERT_NE(pView, nullptr) << c.pszName;
        MessageRecorder rec;
        // The recorder is attached after the view has opened, so the count of one below covers the
        // hint and nothing sent while opening.
        rec.Attach(pView->m_wndEditor.pDirectFunction, pView->m_wndEditor.pDirectPointer);
        SCNotification scn = Code(SCN_FOLDHINT);
        scn.line = 0;
        scn.position = 0;
        Notify(pView, scn);
        const std::vector<SciCall> shown = rec.Calls(SCI_CALLTIPSHOW);
        ASSERT_EQ(shown.size(), 1u) << c.pszName;
        // The tip is anchored at the end of the header line, not at the position the record
        // carries, which is 0.
        EXPECT_EQ(shown[0].wParam, static_cast<uptr_t>(pView->SendSciMessage(SCI_GETLINEENDPOSITION, 0))) << c.pszName;
        const std::string &tip = shown[0].strL;
        // Lines are parted by a line feed with none at the end, so 29 line feeds mean 30 lines.
        EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n') + 1, c.nLines) << c.pszName;
        EXPECT_EQ(tip.find('\r'), std::string::npos) << c.pszName;
        // The header is 13 bytes long, 9 + 1 + 1 + 2, with one byte a character.
        EXPECT_EQ(tip.substr(0, 13), "Процедура А()") << c.pszName;
        // In a tip of one line rfind() gives npos, and npos + 1 wraps to 0, so the whole tip is
        // compared.
        EXPECT_EQ(tip.substr(tip.rfind('\n') + 1), c.strLast) << c.pszName;
        EXPECT_EQ(pView->SendSciMessage(SCI_CALLTIPACTIVE), 1) << c.pszName;
    }
}

TEST_F(Notifications, DwellEndAndAClickOnTheTipTakeTheTipAway) {
    CVexiloView *pView = OpenText(szBlock);
    ASSERT_NE(pView, nullptr);
    for (unsigned int nCode : {SCN_DWELLEND, SCN_CALLTIPCLICK}) {
        // The tip is put up again for each code, since the one before has taken it away.
        pView->SendSciMessage(SCI_CALLTIPSHOW, 0, reinterpret_cast<LPARAM>("подсказка"));
        ASSERT_EQ(pView->SendSciMessage(SCI_CALLTIPACTIVE), 1);
        Notify(pView, Code(nCode));
        EXPECT_EQ(pView->SendSciMessage(SCI_CALLTIPACTIVE), 0) << nCode;
    }
}

TEST_F(Notifications, ZoomResizesTheNumberMarginAndIsWrittenAtOnce) {
    char szPath[MAX_PATH];
    GetTempPathA(MAX_PATH, szPath);
    // The test points the settings at a file of its own and puts the old path back at the end. The
    // file is deleted first, so a value left by an earlier run cannot pass for a fresh one.
    const CString strSaved = g_strSettingsPath;
    g_strSettingsPath = CString(szPath) + "vexilo_zoom_test.ini";
    DeleteFileA(g_strSettingsPath);
    CVexiloView *pView = OpenText(szBlock);
    ASSERT_NE(pView, nullptr);
    const LRESULT nWidth = pView->SendSciMessage(SCI_GETMARGINWIDTHN, 0);
    // The component reports its own zoom change.
    pView->SendSciMessage(SCI_SETZOOM, 4);
    EXPECT_GT(pView->SendSciMessage(SCI_GETMARGINWIDTHN, 0), nWidth);
    EXPECT_EQ(Settings().Zoom, 4);
    // The default of -99 is no zoom used here, so a missing key shows up as a failure.
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Zoom", -99, g_strSettingsPath), 4);

    // A number margin the user turned off stays narrow.
    Settings().ShowLineNumbersMargin = 0;
    pView->SendSciMessage(SCI_SETZOOM, -2);
    EXPECT_EQ(pView->SendSciMessage(SCI_GETMARGINWIDTHN, 0), 20);
    // The function returns an unsigned number, and -2 converts to the same bits in the comparison,
    // so a negative zoom can be checked this way.
    EXPECT_EQ(GetPrivateProfileIntA("Settings", "Zoom", -99, g_strSettingsPath), -2);
    DeleteFileA(g_strSettingsPath);
    g_strSettingsPath = strSaved;
}

TEST_F(Notifications, CaretAfterABracketOrAKeywordHighlightsItsPair) {
    const std::string text = "Если а(1) Тогда\r\nКонецЕсли;";
    CVexiloView *pView = OpenText(text);
    ASSERT_NE(pView, nullptr);
    // Styling runs to the end of the text, because the caret's pair is told by styles: the checks
    // below expect keyword styles to be there to change and to come back.
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    MessageRecorder rec;
    rec.Attach(pView->m_wndEditor.pDirectFunction, pView->m_wndEditor.pDirectPointer);
    // Offsets in the string serve as component positions because the text takes one byte a
    // character: the brackets are at 6 and 8 and "КонецЕсли" begins at 17.
    const int nOpen = static_cast<int>(text.find('('));
    const int nClose = static_cast<int>(text.find(')'));
    const int nEndIf = static_cast<int>(text.find("КонецЕсли"));

    pView->SendSciMessage(SCI_GOTOPOS, nClose + 1);
    Notify(pView, Code(SCN_UPDATEUI));
    std::vector<SciCall> braces = rec.Calls(SCI_BRACEHIGHLIGHT);
    ASSERT_FALSE(braces.empty());
    // The bracket before the caret is passed first and its partner second. With the caret at 9
    // that is 8 and then 6.
    EXPECT_EQ(braces.back().wParam, static_cast<uptr_t>(nClose));
    EXPECT_EQ(braces.back().lParam, nOpen);

    // The word is 9 characters long, so the caret stands right behind it, before the semicolon.
    pView->SendSciMessage(SCI_GOTOPOS, nEndIf + 9);
    Notify(pView, Code(SCN_UPDATEUI));
    // -1 is the component's invalid position and takes the bracket highlight away. The last call
    // counts, since moving the caret may cause others.
    EXPECT_EQ(rec.Calls(SCI_BRACEHIGHLIGHT).back().lParam, -1);
    EXPECT_EQ(RawStyle(pView, 0), STYLE_PAIREDWORD);
    EXPECT_EQ(RawStyle(pView, nEndIf), STYLE_PAIREDWORD);

    // Position 6 is also directly before the opening bracket, so this shows that a bracket after
    // the caret is not matched.
    pView->SendSciMessage(SCI_GOTOPOS, 6);  // after "а"
    Notify(pView, Code(SCN_UPDATEUI));
    EXPECT_EQ(rec.Calls(SCI_BRACEHIGHLIGHT).back().lParam, -1);
    // Both words must get their keyword style back; otherwise a pair once highlighted would stay
    // so after the caret had left.
    EXPECT_EQ(RawStyle(pView, 0), SCE_1C_KEYWORD);
    EXPECT_EQ(RawStyle(pView, nEndIf), SCE_1C_KEYWORD);
}

TEST_F(Notifications, EveryCodeOfTheComponentIsTakenAndNoResultWritten) {
    CVexiloView *pView = OpenText(szBlock);
    ASSERT_NE(pView, nullptr);
    SCNotification scn = Code(SCN_CHARADDED);
    scn.nmhdr.hwndFrom = pView->m_wndEditor.GetSafeHwnd();
    // An arbitrary value that must survive both calls. OnNotify() is called directly because
    // SendMessage would hide whether the record was taken.
    LRESULT nResult = 12345;
    EXPECT_TRUE(pView->OnNotify(10017, reinterpret_cast<LPARAM>(&scn), &nResult));
    scn.nmhdr.code = SCN_DWELLEND;
    EXPECT_TRUE(pView->OnNotify(10017, reinterpret_cast<LPARAM>(&scn), &nResult));
    EXPECT_EQ(nResult, 12345);
    EXPECT_EQ(m_pDoc->GetText(), szBlock);
}

}  // namespace

// The faults found while the caret rests on a line, as the idle styling finds them, reach
// the message line without a caret move; the fault mended, its message goes.
TEST_F(Notifications, BlockFaultsFoundOrMendedUnderTheCaretReachTheMessageLine) {
    MessageLineCapture line;
    CVexiloView *pView = OpenText("Процедура П()\r\n\tА = 1;\r\n\r\nКонецПроцедуры\r\n");
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    const int nLine = static_cast<int>(pView->SendSciMessage(SCI_POSITIONFROMLINE, 1));
    pView->SendSciMessage(SCI_GOTOPOS, nLine);
    pView->SendSciMessage(SCI_INSERTTEXT, nLine, reinterpret_cast<sptr_t>("\tЕсли А Тогда "));
    Notify(pView, Code(SCN_UPDATEUI));
    ASSERT_EQ(pView->SendSciMessage(SCI_LINEFROMPOSITION, pView->SendSciMessage(SCI_GETCURRENTPOS)), 1);
    EXPECT_TRUE(line.Lines().empty());

    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(line.Last(), "Не закрыта конструкция «Если» из строки 2 до «КонецПроцедуры» в строке 4");

    const int nEmpty = static_cast<int>(pView->SendSciMessage(SCI_POSITIONFROMLINE, 2));
    pView->SendSciMessage(SCI_INSERTTEXT, nEmpty, reinterpret_cast<sptr_t>("\tКонецЕсли;"));
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(line.Last(), "");
    EXPECT_EQ(m_pDoc->GetText(),
              "Процедура П()\r\n\tЕсли А Тогда \tА = 1;\r\n\tКонецЕсли;\r\nКонецПроцедуры\r\n");
}

// The parameter tip follows the arguments typed; a tip shown in its place (the fold
// hint's, a fault's, the saved lines') is left alone: no argument of the call
// highlighted in its text.
TEST_F(Notifications, ParameterTipFollowsItsCallOnlyWhileItIsShown) {
    CVexiloView *pView = OpenText("Процедура П(А, Б)\r\nКонецПроцедуры\r\nП(");
    ASSERT_NE(pView, nullptr);
    pView->SendSciMessage(SCI_COLOURISE, 0, -1);
    auto TypeAtEnd = [&](const char *pszText) {
        pView->SendSciMessage(SCI_GOTOPOS, pView->SendSciMessage(SCI_GETLENGTH));
        pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(pszText));
        Notify(pView, Code(SCN_UPDATEUI));
    };
    pView->SendSciMessage(SCI_DOCUMENTEND);
    pView->AfterHostKey('(');
    ASSERT_TRUE(pView->SendSciMessage(SCI_CALLTIPACTIVE));
    ASSERT_GE(pView->m_completion.nTipBracket, 0);
    TypeAtEnd("1, ");
    EXPECT_EQ(pView->m_completion.nTipArg, 1);

    // The procedure's fold hint, as resting on its header shows it.
    SCNotification hint = Code(SCN_FOLDHINT);
    hint.line = 0;
    hint.position = 0;
    Notify(pView, hint);
    TypeAtEnd("2, ");
    EXPECT_TRUE(pView->SendSciMessage(SCI_CALLTIPACTIVE)) << "the other tip stays";
    EXPECT_EQ(pView->m_completion.nTipArg, 1) << "nothing highlighted in it";
    EXPECT_EQ(pView->m_completion.nTipBracket, -1);
}
