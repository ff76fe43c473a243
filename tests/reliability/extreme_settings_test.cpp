// Whatever a settings file held, LoadSettings passes it on within its widths; an
// editor opened with the extremes of those widths must still show and edit its text.
#include <climits>
#include <string>

#include "../view/sync_fixture.h"
#include "heap_check.h"
#include "resource.h"

namespace {

// Has leading and inner tabs, a comment, a string, nested blocks and a colour block, so tab width,
// styles and folding all have something to act on.
const char moduleText[] =
    "Процедура А()\r\n"
    "\tЕсли Б Тогда\t\t// комментарий\r\n"
    "\t\tПока В Цикл\tВ = В + 1; КонецЦикла;\r\n"
    "\tКонецЕсли;\r\n"
    "КонецПроцедуры\r\n"
    "//color255\r\n"
    "\tА = \"строка\";\r\n"
    "//color\r\n";

struct Extreme {
    // Becomes the readable part of the test's name.
    const char *name;
    void (*apply)(CSettingsDlg &s);
};

void AllStyles(CSettingsDlg &s, int nSize, COLORREF cr) {
    for (int i = 0; i < StyleIndex::Count; i++) {
        s.Style(i).m_nSize = nSize;
        s.Style(i).m_crFore = cr;
        // The complement keeps text and background different and also fills the top byte: a
        // foreground of 0 gives a background of 0xFFFFFFFF.
        s.Style(i).m_crBack = ~cr;
        // Counts as true, yet its low byte is zero, so cutting it to a byte would turn it into
        // false.
        s.Style(i).m_bBold = INT_MIN;
    }
}

const Extreme extremes[] = {
    {"widest numbers",
     [](CSettingsDlg &s) {
         // Converted to a signed int, UINT_MAX becomes -1, so code that mixes the two types sees a
         // negative width.
         s.TabWidth = UINT_MAX;
         s.CaretWidth = 255;
         s.LimitLinePos = UINT_MAX;
         s.LineNumbersRange = UINT_MAX;
         s.FoldCountLimit = UINT_MAX;
         s.FoldHintLinesCount = UINT_MAX;
         s.BMMarginWidth = s.FoldMarginWidth = s.TextMarginLeft = s.TextMarginRight = 255;
         s.Zoom = SHRT_MAX;
     }},
    {"numbers that read as negative",
     [](CSettingsDlg &s) {
         // As a signed int this is INT_MIN, whose negation does not fit in an int.
         s.TabWidth = 0x80000000u;
         s.LimitLinePos = 0x80000000u;
         s.LineNumbersRange = 0x80000000u;
         s.Zoom = SHRT_MIN;
     }},
    {"huge fonts", [](CSettingsDlg &s) { AllStyles(s, INT_MAX, 0xFFFFFFFF); }},
    {"negative fonts", [](CSettingsDlg &s) { AllStyles(s, INT_MIN, 0x12345678); }},
    {"zero-sized fonts with no faces",
     [](CSettingsDlg &s) {
         AllStyles(s, 0, 0);
         for (int i = 0; i < StyleIndex::Count; i++)
             s.Style(i).m_strFont = "";
     }},
    {"every switch on with odd values",
     [](CSettingsDlg &s) {
         // The switches get -1, 7, INT_MIN, 2 and 99: all nonzero, none equal to TRUE, so a
         // comparison with TRUE would give another answer than a plain test.
         s.FoldComments = s.FoldLoops = s.FoldConditions = s.FoldCustomBlocks = s.FoldMethods = -1;
         s.FoldLoopsOnOpen = s.FoldCommentsOnOpen = s.FoldConditionsOnOpen = s.FoldCustomBlocksOnOpen = 7;
         s.FoldMethodsOnOpen = s.FoldSubConditions = s.FoldSubConditionsOnOpen = INT_MIN;
         s.ShowCurrentLine = s.ShowIndents = s.PageScroll = s.UnderFoldLines = s.ShowFoldHints = 2;
         s.InvertSelection = s.CopyOnSelection = s.CustomWordsAsClasses = s.SkipInProcComments = 99;
         // The keyword text is far longer than a typical word list, which puts any fixed-size copy
         // of it under strain.
         s.CustomKeyWords = std::string(20000, 'ж').c_str();
         s.OpenFoldKeyWords = std::string(254, '{').c_str();
         s.CloseFoldKeyWords = "\x98\xFF ; = [ ]";
     }},
};

class ExtremeSettings : public SyncFixture, public ::testing::WithParamInterface<Extreme> {};

TEST_P(ExtremeSettings, EditorShowsAndEditsItsText) {
    GetParam().apply(Settings());
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(moduleText, "C:\\extreme.txt");
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    // Shown and painted for real, so that layout and drawing use the values.
    CFrameWnd *pFrame = pView->GetParentFrame();
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    pView->SendSciMessage(SCI_GOTOLINE, 2);
    pView->SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(";\t)"));
    pView->SendMessage(WM_COMMAND, ID_EDITOR_COLLAPSE_ALL, 0);
    pView->SendMessage(WM_COMMAND, ID_EDITOR_EXPAND_ALL, 0);
    pView->m_wndEditor.SendMessage(WM_CHAR, static_cast<unsigned char>('ж'), 1);
    pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
    EXPECT_EQ(EditorText(pView), HostText(pDoc));
    EXPECT_NE(HostText(pDoc).find(";\t)"), std::string::npos);
    EXPECT_TRUE(reliability::HeapsIntact());
    pFrame->ShowWindow(SW_HIDE);
}

INSTANTIATE_TEST_SUITE_P(Widths, ExtremeSettings, ::testing::ValuesIn(extremes),
                         [](const ::testing::TestParamInfo<Extreme> &info) {
                             // Test names cannot hold spaces or hyphens, so "zero-sized fonts with
                             // no faces" becomes "zero_sized_fonts_with_no_faces". A new entry
                             // with other punctuation would need it replaced here too.
                             std::string name;
                             for (const char *p = info.param.name; *p; p++)
                                 name += (*p == ' ' || *p == '-') ? '_' : *p;
                             return name;
                         });

}  // namespace
