// The appearance set-up as the component receives it: which messages arrive, with
// which values and in which order.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

// Each test changes fields of Settings(), has wnd apply them through ApplySettings or
// ApplyBuiltinStyles, and then judges the outcome in one of two ways. It either looks up the calls
// that rec has recorded, or asks the component through SendSciMessage for the state it ended up
// with. The recorder keeps adding to its list, so a test that applies settings several times and
// counts calls must clear it before each further pass.
class Appearance : public EditorFixture {};

// Both arguments of SCI_SETPROPERTY are strings, the key in wParam and the value in lParam, so the
// pairs are built from the recorded texts and not from pointers. The order of sending is kept, and
// comparisons with the result check it too.
std::vector<std::pair<std::string, std::string>> Properties(const MessageRecorder &rec) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const SciCall &call : rec.Calls(SCI_SETPROPERTY))
        result.emplace_back(call.strW, call.strL);
    return result;
}

// Drops lParam: a comparison of these pairs sees which message came and its first argument, such
// as a style, marker or margin number, but not the colour, font or size that travels in lParam.
// Those values need a test of their own.
std::vector<std::pair<unsigned, uptr_t>> MessagesWithW(const MessageRecorder &rec) {
    std::vector<std::pair<unsigned, uptr_t>> result;
    for (const SciCall &call : rec.calls)
        result.emplace_back(call.nMsg, call.wParam);
    return result;
}

// The whole set-up with the default settings, message by message: later messages
// override earlier ones, so the order is part of the behaviour.
TEST_F(Appearance, DefaultSetUpInItsOrder) {
    // Nothing is cleared first, so the list compared below holds whatever the recorder has taken
    // since the fixture was made, and SCI_CLEARDOCUMENTSTYLE has to be its first entry.
    wnd.ApplySettings();
    std::vector<std::pair<unsigned, uptr_t>> expected = {
        {SCI_CLEARDOCUMENTSTYLE, 0}, {SCI_SETTABWIDTH, 4}, {SCI_SETCARETPERIOD, 400},
        {SCI_SETCARETFORE, 0x000000}, {SCI_SETCARETWIDTH, 2}};
    for (int i = 0; i < 8; ++i)  // "fold", the six kinds and the block check, on by default
        expected.emplace_back(SCI_SETPROPERTY, rec.calls[expected.size()].wParam);
    // Continues at index 13. A message added to the set-up, dropped from it or moved within it has
    // to be changed here at the same place.
    const std::vector<std::pair<unsigned, uptr_t>> rest = {
        {SCI_SETFOLDFLAGS, 32}, {SCI_SETMARGINMASKN, 2}, {SCI_SETAUTOMATICFOLD, SC_AUTOMATICFOLD_CHANGE},
        {SCI_SETMODEVENTMASK, 0x13},
        {SCI_SETMOUSEDWELLTIME, 300},
        {SCI_STYLESETBACK, 38}, {SCI_STYLESETFORE, 38}, {SCI_STYLESETBOLD, 38},
        {SCI_STYLESETITALIC, 38}, {SCI_STYLESETFONT, 38}, {SCI_STYLESETSIZE, 38},
        {SCI_MARKERDEFINE, 31}, {SCI_MARKERDEFINE, 30}, {SCI_MARKERDEFINE, 29},
        {SCI_MARKERDEFINE, 28}, {SCI_MARKERDEFINE, 25}, {SCI_MARKERDEFINE, 26},
        {SCI_MARKERDEFINE, 27},
        {SCI_MARKERSETFORE, 31}, {SCI_MARKERSETFORE, 30}, {SCI_MARKERSETFORE, 29},
        {SCI_MARKERSETFORE, 28}, {SCI_MARKERSETFORE, 25}, {SCI_MARKERSETFORE, 26},
        {SCI_MARKERSETFORE, 27},
        {SCI_MARKERSETBACK, 31}, {SCI_MARKERSETBACK, 30}, {SCI_MARKERSETBACK, 29},
        {SCI_MARKERSETBACK, 28}, {SCI_MARKERSETBACK, 25}, {SCI_MARKERSETBACK, 26},
        {SCI_MARKERSETBACK, 27},
        {SCI_MARKERDEFINE, 0}, {SCI_MARKERSETBACK, 0}, {SCI_MARKERSETFORE, 0},
        {SCI_SETFOLDMARGINCOLOUR, 1}, {SCI_SETFOLDMARGINHICOLOUR, 1},
        // The line numbers' font before their width is measured.
        {SCI_STYLESETFONT, 33}, {SCI_STYLESETSIZE, 33}, {SCI_TEXTWIDTH, 33},
        {SCI_SETMARGINWIDTHN, 0}, {SCI_SETMARGINWIDTHN, 1}, {SCI_SETMARGINWIDTHN, 2},
        {SCI_SETMARGINSENSITIVEN, 1}, {SCI_SETMARGINSENSITIVEN, 2},
        {SCI_STYLESETFONT, 32}, {SCI_STYLESETSIZE, 32}, {SCI_STYLESETBACK, 32},
        {SCI_STYLESETFORE, 32}, {SCI_STYLESETBOLD, 32}, {SCI_STYLESETITALIC, 32},
        {SCI_STYLESETBACK, 34}, {SCI_STYLESETFORE, 34}, {SCI_STYLESETBOLD, 34},
        {SCI_STYLESETITALIC, 34}, {SCI_STYLESETSIZE, 34}, {SCI_STYLESETFONT, 34},
        {SCI_STYLESETUNDERLINE, 34},
        {SCI_STYLESETBACK, 40}, {SCI_STYLESETFORE, 40}, {SCI_STYLESETBOLD, 40},
        {SCI_STYLESETITALIC, 40}, {SCI_STYLESETSIZE, 40}, {SCI_STYLESETFONT, 40},
        {SCI_STYLESETUNDERLINE, 40},
        {SCI_STYLESETBACK, 41}, {SCI_STYLESETBACK, 42},
        {SCI_SETINDENTATIONGUIDES, 1}, {SCI_STYLESETFORE, 37}, {SCI_STYLESETBACK, 37},
        // An empty text has no line end to convert.
        {SCI_SETEOLMODE, SC_EOL_CRLF}, {SCI_GETCHARACTERPOINTER, 0}, {SCI_GETLENGTH, 0},
        {SCI_SETUNDOCOLLECTION, 0}, {SCI_EMPTYUNDOBUFFER, 0},
        {SCI_SETMULTIPLESELECTION, 0}, {SCI_SETADDITIONALSELECTIONTYPING, 1},
        {SCI_SETMULTIPASTE, SC_MULTIPASTE_EACH},
        {SCI_SETEDGEMODE, EDGE_LINE}, {SCI_SETEDGECOLOUR, 0x808080}, {SCI_SETEDGECOLUMN, 110},
        {SCI_USEPOPUP, 0}, {SCI_SETYCARETPOLICY, 13},
        {SCI_SETSELBACK, 1}, {SCI_SETSELFORE, 0},
        {SCI_SETCARETLINEVISIBLE, 1}, {SCI_SETCARETLINEBACK, 0xD8E9EC},
        {SCI_SETLINENUMBERSTEP, 5}, {SCI_SETMARGINRIGHT, 0}, {SCI_SETMARGINLEFT, 0},
        {SCI_SETZOOM, 0},
        {SCI_INDICSETSTYLE, 21}, {SCI_INDICSETFORE, 21}, {SCI_INDICSETALPHA, 21},
        {SCI_INDICSETOUTLINEALPHA, 21}, {SCI_INDICSETUNDER, 21}};
    expected.insert(expected.end(), rest.begin(), rest.end());
    // The whole vectors are compared, so an extra message at the end fails as surely as a missing
    // one.
    EXPECT_EQ(MessagesWithW(rec), expected);
}

// The text becomes CR LF lines whatever its line ends, and a text of CR LF lines stays
// as it is.
TEST_F(Appearance, EveryLineEndBecomesCrLf) {
    // Covers lone LF, lone CR and mixtures. A CR counts as half of a pair only when an LF follows
    // it directly: in "a\r\r\nb" the first CR is a line end by itself and the next two characters
    // are one pair, which gives two line ends and not three.
    const std::pair<const char *, const char *> cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"}, {"a\nb", "a\r\nb"},         {"a\rb", "a\r\nb"},
        {"a\r", "a\r\n"},             {"\nb", "\r\nb"},           {"a\r\n\nb", "a\r\n\r\nb"},
        {"a\r\r\nb", "a\r\n\r\nb"},    {"a\r\nb\n", "a\r\nb\r\n"},
    };
    for (const auto &c : cases) {
        // SCI_SETTEXT replaces the whole text, so no case sees what the one before it left.
        wnd.SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(c.first));
        wnd.ApplySettings();
        EXPECT_EQ(Text(), c.second) << testing::PrintToString(std::string(c.first));
    }
}

TEST_F(Appearance, SendsOnlyTheFoldPropertiesThatAreOn) {
    CSettingsDlg &s = Settings();
    s.FoldComments = s.FoldLoops = s.FoldConditions = s.FoldMethods = FALSE;
    s.FoldCustomBlocks = s.FoldSubConditions = s.SkipInProcComments = FALSE;
    s.CustomWordsAsClasses = s.CheckBlocks = FALSE;
    wnd.ApplySettings();
    using P = std::pair<std::string, std::string>;
    // The "fold" property goes out even with all the settings above off; a property that is off is
    // left out, not sent as "0".
    EXPECT_EQ(Properties(rec), (std::vector<P>{P("fold", "1")}));

    s.FoldComments = s.FoldLoops = s.FoldConditions = s.FoldMethods = TRUE;
    s.FoldCustomBlocks = s.FoldSubConditions = s.SkipInProcComments = TRUE;
    // The value sent must be "1" all the same, as the list below expects: the number itself is not
    // passed on.
    s.CustomWordsAsClasses = 7;  // any non-zero value is on
    s.CheckBlocks = TRUE;
    // Without this the lone "fold" of the first pass would stand at the head of the second list.
    rec.Clear();
    wnd.ApplySettings();
    EXPECT_EQ(Properties(rec),
              (std::vector<P>{P("fold", "1"), P("fold.comments", "1"), P("fold.loops", "1"),
                              P("fold.conditions", "1"), P("fold.methods", "1"),
                              P("fold.customblocks", "1"), P("fold.subconditions", "1"),
                              P("fold.skip.inproc", "1"), P("CustomWordsAsClasses", "1"),
                              P("check.blocks", "1")}));
}

TEST_F(Appearance, FoldFlagsOnlyWhenOneIsWanted) {
    // The two settings are separate bits that add up: 16 for the line under a fold, 32 for the
    // hints, 48 for both. With neither on, no message is expected, which differs from sending 0.
    const struct {
        BOOL bUnder, bHints;
        int nFlags;  // -1: not sent at all
    } cases[] = {{FALSE, FALSE, -1}, {TRUE, FALSE, 16}, {FALSE, TRUE, 32}, {TRUE, TRUE, 48}};
    for (const auto &c : cases) {
        Settings().UnderFoldLines = c.bUnder;
        Settings().ShowFoldHints = c.bHints;
        rec.Clear();
        wnd.ApplySettings();
        const auto flags = rec.Calls(SCI_SETFOLDFLAGS);
        if (c.nFlags < 0) {
            EXPECT_TRUE(flags.empty()) << c.bUnder << c.bHints;
        } else {
            ASSERT_EQ(flags.size(), 1u) << c.bUnder << c.bHints;
            EXPECT_EQ(static_cast<int>(flags[0].wParam), c.nFlags);
        }
    }
}

TEST_F(Appearance, SelectionForegroundFollowsTheSelTextStyle) {
    // A wParam of 0 leaves the selected text its own colours, so the kept and the inverted case
    // differ in lParam alone, 0 against -1. The colour 0xFE0000 is a special value that means
    // keep; its neighbour 0xFF0000 in the last row is an ordinary colour and must be sent as such.
    const struct {
        COLORREF crFore;
        BOOL bInvert;
        uptr_t w;
        sptr_t l;
    } cases[] = {
        {0xFE0000, TRUE, 0, 0},   // keep the text's colours, whatever InvertSelection says
        {0xFE0000, FALSE, 0, 0},
        {0x00FFFF, TRUE, 0, -1},  // inverted
        {0x00FFFF, FALSE, 1, 0x00FFFF},
        {0xFF0000, FALSE, 1, 0xFF0000},
    };
    for (const auto &c : cases) {
        Settings().SelText.m_crFore = c.crFore;
        Settings().SelText.m_crBack = 0x123456;
        Settings().InvertSelection = c.bInvert;
        rec.Clear();
        wnd.ApplySettings();
        const auto back = rec.Calls(SCI_SETSELBACK);
        const auto fore = rec.Calls(SCI_SETSELFORE);
        // The background is expected once and unchanged in every row, as neither the text colour
        // nor the inversion may affect it.
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].wParam, 1u);
        EXPECT_EQ(back[0].lParam, 0x123456);
        ASSERT_EQ(fore.size(), 1u);
        EXPECT_EQ(fore[0].wParam, c.w) << std::hex << c.crFore << " " << c.bInvert;
        EXPECT_EQ(fore[0].lParam, c.l) << std::hex << c.crFore << " " << c.bInvert;
    }
}

TEST_F(Appearance, CurrentLineOnlyWhenShown) {
    Settings().ShowCurrentLine = FALSE;
    wnd.ApplySettings();
    EXPECT_TRUE(rec.Calls(SCI_SETCARETLINEVISIBLE).empty());
    EXPECT_TRUE(rec.Calls(SCI_SETCARETLINEBACK).empty());

    // The paired-word background equal to the text's asks the component to draw the
    // caret line under it.
    const struct {
        COLORREF crBracketBack;
        sptr_t l;
    } cases[] = {{0xFFFFFF, -1}, {0xD8E9EC, 0}};
    for (const auto &c : cases) {
        // Has to be switched on again, since the first part of the test turned it off.
        Settings().ShowCurrentLine = TRUE;
        Settings().BackGround.m_crBack = 0xFFFFFF;
        Settings().Bracket.m_crBack = c.crBracketBack;
        Settings().CurrentLine.m_crBack = 0xABCDEF;
        rec.Clear();
        wnd.ApplySettings();
        ASSERT_EQ(rec.Calls(SCI_SETCARETLINEVISIBLE).size(), 1u);
        const auto back = rec.Calls(SCI_SETCARETLINEBACK);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].wParam, 0xABCDEFu);
        EXPECT_EQ(back[0].lParam, c.l);
    }
}

// The marks of the word at the caret take their style's colour, light blue by default.
TEST_F(Appearance, OccurrenceMarksTakeTheirStyleColour) {
    wnd.ApplySettings();
    // Colours are in COLORREF order, blue in the high byte: 0xFFA040 is blue FF, green A0, red 40,
    // hence the light blue.
    EXPECT_EQ(wnd.SendSciMessage(SCI_INDICGETFORE, nOccurrenceIndicator), 0xFFA040);
    EXPECT_EQ(wnd.SendSciMessage(SCI_INDICGETSTYLE, nOccurrenceIndicator), INDIC_STRAIGHTBOX);
    Settings().Occurrences.m_crFore = 0x123456;
    // A second set-up on the same window has to replace the colour that the first one gave.
    wnd.ApplySettings();
    EXPECT_EQ(wnd.SendSciMessage(SCI_INDICGETFORE, nOccurrenceIndicator), 0x123456);
}

TEST_F(Appearance, NegativeZoomArrivesSigned) {
    Settings().Zoom = -10;
    wnd.ApplySettings();
    const auto zoom = rec.Calls(SCI_SETZOOM);
    ASSERT_EQ(zoom.size(), 1u);
    // wParam is unsigned, so -10 travels as a very large number; the cast to int brings the sign
    // back. Reading the zoom from the component then shows that it took the value as negative too.
    EXPECT_EQ(static_cast<int>(zoom[0].wParam), -10);
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETZOOM), -10);
}

TEST_F(Appearance, LineNumberMarginIsMeasuredInItsOwnFont) {
    Settings().LineNumbers.m_strFont = "Courier New";
    Settings().LineNumbers.m_nSize = 20;
    wnd.ApplySettings();
    const int nFont = rec.IndexOf(SCI_STYLESETFONT, STYLE_LINENUMBER);
    const int nMeasure = rec.IndexOf(SCI_TEXTWIDTH, STYLE_LINENUMBER);
    // A message that was not recorded gives a negative index. Without these two checks a missing
    // font message would pass the comparison of order below.
    ASSERT_GE(nFont, 0);
    ASSERT_GE(nMeasure, 0);
    EXPECT_LT(nFont, nMeasure);
    // Measured through the component after the set-up, so the expected width follows the fonts of
    // the machine the test runs on.
    const int nDigit = static_cast<int>(
        wnd.SendSciMessage(SCI_TEXTWIDTH, STYLE_LINENUMBER, reinterpret_cast<sptr_t>("9")));
    EXPECT_GT(nDigit, 10);  // a 20-point digit, not the default font's
    // Room for five digits and 5 pixels more: a digit 16 pixels wide would make the margin 85. Had
    // the width been taken before the font was set, it would fit the earlier font's digits.
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETMARGINWIDTHN, 0), 5 * nDigit + 5);

    Settings().ShowLineNumbersMargin = FALSE;
    wnd.ApplySettings();
    // Switching the line numbers off narrows the margin to a fixed 20 pixels; it does not go down
    // to 0.
    EXPECT_EQ(wnd.SendSciMessage(SCI_GETMARGINWIDTHN, 0), 20);
}

TEST_F(Appearance, CallTipTabsAreOneEditorTabWide) {
    Settings().TabWidth = 4;
    // A fixed answer in place of a real measurement makes the result independent of fonts: 4
    // columns of 7 pixels are the 28 expected below.
    rec.Answer(SCI_TEXTWIDTH, 7);  // a space 7 pixels wide
    wnd.ApplyBuiltinStyles();
    const auto widths = rec.Calls(SCI_TEXTWIDTH);
    ASSERT_EQ(widths.size(), 1u);
    // This 4 is the number of the style whose font is measured, and only happens to equal
    // TabWidth.
    EXPECT_EQ(widths[0].wParam, 4u);
    EXPECT_EQ(widths[0].strL, " ");
    const auto tips = rec.Calls(SCI_CALLTIPUSESTYLE);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].wParam, 28u);
}

TEST_F(Appearance, BuiltinStylesTakeEveryFieldOfTheirEntries) {
    CSettingsDlg &s = Settings();
    s.KeyWord.m_crFore = 0x0000FE;
    s.KeyWord.m_crBack = 0x010203;
    s.KeyWord.m_bBold = TRUE;
    s.KeyWord.m_bItalic = TRUE;
    s.KeyWord.m_nSize = 14;
    s.KeyWord.m_strFont = "Arial";
    s.KeyWord.m_bUnderline = TRUE;
    // Plain text, style 0, draws on two entries: its foreground comes from Unknown and its
    // background from BackGround. The two colours differ, so a mix-up would show.
    s.Unknown.m_crFore = 0x445566;
    s.BackGround.m_crBack = 0xF0F0F0;
    s.BlockFault.m_crFore = 0x123456;
    wnd.ApplyBuiltinStyles();
    EXPECT_EQ(wnd.SendSciMessage(SCI_INDICGETFORE, INDICATOR_BLOCKFAULT), 0x123456);
    // Style 3 is the one that takes the KeyWord entry. Its fields are read back one at a time, so
    // a field that was not carried over fails on its own line.
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETFORE, 3), 0x0000FE);
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETBACK, 3), 0x010203);
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETBOLD, 3), 1);
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETITALIC, 3), 1);
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETSIZE, 3), 14);
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETUNDERLINE, 3), 1);
    char szFont[64] = "";
    wnd.SendSciMessage(SCI_STYLEGETFONT, 3, reinterpret_cast<sptr_t>(szFont));
    EXPECT_STREQ(szFont, "Arial");
    // Plain text: the background entry, coloured like unknown characters.
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETFORE, 0), 0x445566);
    EXPECT_EQ(wnd.SendSciMessage(SCI_STYLEGETBACK, 0), 0xF0F0F0);
    // A negative index means the message was not recorded: underlining is not sent for style 0.
    EXPECT_TRUE(rec.IndexOf(SCI_STYLESETUNDERLINE, 0) < 0);
}

}  // namespace
