// The settings file as a user may leave it: missing, hand-edited with odd values,
// or written back by the plug-in itself.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "settings/settings.h"

namespace {

// A fresh file name for each use: the system caches profile files by name.
std::string NewIniPath() {
    // The counter keeps names apart within one run and the process id keeps parallel runs apart.
    // GetTempPathA returns the directory with its trailing backslash, so the name is appended
    // directly.
    static int s_nFile = 0;
    char szDir[MAX_PATH];
    GetTempPathA(MAX_PATH, szDir);
    return std::string(szDir) + "vexilo_settings_" + std::to_string(GetCurrentProcessId()) +
           "_" + std::to_string(++s_nFile) + ".ini";
}

// LoadSettings and SaveSettings take no path, so the fixture steers them through the global
// g_strSettingsPath. Each test starts with a path at which no file exists yet. It then loads at
// once to get the defaults, or calls WriteFile first to put text there.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { UsePath(NewIniPath()); }
    void TearDown() override { DeleteFileA(m_strPath.c_str()); }

    // The previous file is deleted before the path changes, so a test that goes through many files
    // leaves only the last one for TearDown. The path is empty only on the first call, from SetUp.
    void UsePath(const std::string& strPath) {
        if (!m_strPath.empty())
            DeleteFileA(m_strPath.c_str());
        m_strPath = strPath;
        g_strSettingsPath = strPath.c_str();
    }
    // Writes the file as a user would with a text editor, in Windows-1251.
    void WriteFile(const std::string& strText) {
        // Moves to a new path on each call, so a loop over cases never reads a cached copy of the
        // case before. Settings must therefore be loaded after this call, not before it.
        UsePath(NewIniPath());
        // Binary mode keeps the CR LF pairs as the tests spell them. The stream is a temporary, so
        // it is flushed and closed at the end of this statement, before anything loads the file.
        std::ofstream(m_strPath, std::ios::binary) << strText;
    }
    // Binary mode keeps CR LF visible to the comparisons. If the file does not exist, the result
    // is an empty string.
    std::string ReadFile() const {
        std::ifstream in(m_strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_strPath;
};

// Copies by length, not up to the first zero byte, so a stray zero inside the text would make a
// comparison fail instead of being hidden.
std::string Str(const CString& str) {
    return std::string(static_cast<LPCSTR>(str), str.GetLength());
}

TEST_F(SettingsFile, MissingFileGivesDefaults) {
    CSettingsDlg settings;
    settings.TabWidth = 99;
    settings.KeyWord.m_crFore = 1;
    settings.LoadSettings();

    EXPECT_EQ(1, settings.FoldComments);
    EXPECT_EQ(0, settings.FoldLoopsOnOpen);
    EXPECT_EQ(1, settings.FoldCommentsOnOpen);
    EXPECT_EQ(1, settings.FoldMethodsOnOpen);
    EXPECT_EQ("", Str(settings.CustomKeyWords));
    EXPECT_EQ(4u, settings.TabWidth);
    EXPECT_EQ(0, settings.EmbedMenu);
    EXPECT_EQ("} #endregion <<--", Str(settings.CloseFoldKeyWords));
    EXPECT_EQ("{ #region -->>", Str(settings.OpenFoldKeyWords));
    EXPECT_EQ(2, settings.CaretWidth);
    EXPECT_EQ(110u, settings.LimitLinePos);
    EXPECT_EQ(1, settings.InvertSelection);
    EXPECT_EQ(5u, settings.LineNumbersRange);
    EXPECT_EQ(14, settings.BMMarginWidth);
    EXPECT_EQ(16, settings.FoldMarginWidth);
    EXPECT_EQ(30u, settings.FoldHintLinesCount);
    EXPECT_EQ(0, settings.Zoom);
    EXPECT_EQ(0, settings.NavigateModifiedBlocks);
    EXPECT_EQ(5u, settings.RecoveryInterval);
    EXPECT_EQ(1, settings.KeepModuleState);
    EXPECT_EQ(1, settings.CheckBlocks);
    EXPECT_EQ(1, settings.AutoCompletion);
    EXPECT_EQ(100u, settings.CompletionDelay);
    EXPECT_EQ(1, settings.ParameterTips);
    EXPECT_EQ(1, settings.MarkOccurrences);

    EXPECT_EQ("Courier;255;16777215;0;0;10;0;", Str(settings.FormatStyle(settings.KeyWord)));
    EXPECT_EQ("Courier New;5921370;14215660;0;0;8;0;",
              Str(settings.FormatStyle(settings.LineNumbers)));
    EXPECT_EQ("Courier;128;14215660;1;0;10;0;", Str(settings.FormatStyle(settings.Brace)));
    EXPECT_EQ("Courier;255;14215660;0;0;10;1;", Str(settings.FormatStyle(settings.Bracket)));
    EXPECT_EQ(0x80FFFFu, settings.ModifiedLine.m_crBack);
    EXPECT_EQ(0x00FF00u, settings.ModifiedLine2.m_crBack);
}

// The style table by index and by key: Bracket is declared between Brace and
// LimitLine but keeps its place 20 in the table.
TEST_F(SettingsFile, StylesByIndexAndKey) {
    CSettingsDlg settings;
    // Addresses are compared, not contents, because Style and FindStyle must hand out the member
    // itself; many styles share the same values, so comparing contents could miss a wrong index.
    EXPECT_EQ(&settings.KeyWord, &settings.Style(StyleIndex::KeyWord));
    EXPECT_EQ(&settings.Brace, &settings.Style(17));
    EXPECT_EQ(&settings.LimitLine, &settings.Style(18));
    EXPECT_EQ(&settings.Bracket, &settings.Style(20));
    EXPECT_EQ(&settings.GlobalMethods, &settings.Style(24));
    // The key is found whatever its case, and an unknown key gives NULL, so callers have to check
    // the result.
    EXPECT_EQ(&settings.Bracket, settings.FindStyle("bracket"));
    EXPECT_EQ(NULL, settings.FindStyle("NoSuchStyle"));
    EXPECT_STREQ("Парные слова", GetStyleInfo(StyleIndex::Bracket).pszListName);
}

struct PlainCase {
    const char* pszLine;  // as it stands in section "Settings"
    const char* pszWhat;
    long nExpected;
};

// Brings members of different widths and signs to one signed type, so that one table can hold 253
// from an unsigned byte next to -5 from a signed zoom.
long PlainValue(const CSettingsDlg& s, const std::string& strKey) {
    if (strKey == "TabWidth") return static_cast<long>(s.TabWidth);
    if (strKey == "CaretWidth") return s.CaretWidth;
    if (strKey == "LimitLinePos") return static_cast<long>(s.LimitLinePos);
    if (strKey == "LineNumbersRange") return static_cast<long>(s.LineNumbersRange);
    if (strKey == "BMMarginWidth") return s.BMMarginWidth;
    if (strKey == "TextMarginLeft") return s.TextMarginLeft;
    if (strKey == "Zoom") return s.Zoom;
    if (strKey == "FoldLoops") return s.FoldLoops;
    if (strKey == "FoldCountLimit") return static_cast<long>(s.FoldCountLimit);
    if (strKey == "FoldHintLinesCount") return static_cast<long>(s.FoldHintLinesCount);
    if (strKey == "EmbedMenu") return s.EmbedMenu;
    // ADD_FAILURE does not leave the function, so a value must still be returned. A key added to
    // the table but not here fails with its name.
    ADD_FAILURE() << "no such key in the test: " << strKey;
    return -1;
}

TEST_F(SettingsFile, PlainValuesTakeWidthsAndReplacements) {
    // The number is cut to the member's width first, and only then is zero replaced:
    // CaretWidth=256 becomes 0 and then 2. In the same way 300 - 256 = 44, 256 - 3 = 253 and 70000
    // - 65536 = 4464. 99999999999 less 23 times 2^32 leaves 1215752191. The replacement need not
    // be the default: LineNumbersRange=0 gives 1, while a missing key gives 5. Reading stops at
    // the first character that is not a digit, so 0x10 is 0.
    const PlainCase cases[] = {
        {"TabWidth=0", "zero tab width", 4},
        {"TabWidth=abc", "not a number", 4},
        {"TabWidth=", "empty value is the default", 4},
        {"TabWidth=  8  ", "blanks around", 8},
        {"TabWidth=12px", "number at the start", 12},
        {"CaretWidth=256", "low 8 bits are 0", 2},
        {"CaretWidth=3", "", 3},
        {"LimitLinePos=0", "", 110},
        {"LineNumbersRange=0", "", 1},
        {"BMMarginWidth=300", "low 8 bits", 44},
        {"TextMarginLeft=-3", "negative into 8 bits", 253},
        {"Zoom=-5", "signed", -5},
        {"Zoom=70000", "low 16 bits", 4464},
        {"FoldLoops=7", "any non-zero is on, kept as read", 7},
        {"FoldLoops=0", "", 0},
        {"FoldCountLimit=+15", "", 15},
        {"FoldHintLinesCount=0x10", "decimal only", 0},
        {"EmbedMenu=99999999999", "wraps, no overflow", static_cast<long>(1215752191)},
    };
    for (const PlainCase& c : cases) {
        WriteFile(std::string("[Settings]\r\n") + c.pszLine + "\r\n");
        // A new object for each case, so no value is carried over from the one before.
        CSettingsDlg settings;
        settings.LoadSettings();
        const std::string strLine = c.pszLine;
        // The key is the text before the equals sign, so one table line supplies both the file's
        // content and the member to check.
        EXPECT_EQ(c.nExpected, PlainValue(settings, strLine.substr(0, strLine.find('='))))
            << c.pszLine << " (" << c.pszWhat << ")";
    }
}

TEST_F(SettingsFile, WordListsAndTheirBuffers) {
    // With one byte per letter each round adds 16, so 38 rounds give 608 characters, well past the
    // 255 that the next test uses to fill the first buffer.
    std::string strLong;
    while (strLong.size() < 600)
        strLong += "спрНоменклатура ";
    const std::string strOpen(300, 'x');
    WriteFile("[Settings]\r\nCustomKeyWords=" + strLong + "\r\nOpenFoldKeyWords=" + strOpen +
              "\r\nCloseFoldKeyWords=\r\n");
    CSettingsDlg settings;
    settings.LoadSettings();
    // The final blank is dropped by the file's own reading rules.
    EXPECT_EQ(strLong.substr(0, strLong.size() - 1), Str(settings.CustomKeyWords));
    // Unlike CustomKeyWords, the fold words have a fixed limit: of the 300 characters written, the
    // first 254 are kept and the rest is dropped without an error.
    EXPECT_EQ(std::string(254, 'x'), Str(settings.OpenFoldKeyWords));
    EXPECT_EQ("} #endregion <<--", Str(settings.CloseFoldKeyWords));
}

TEST_F(SettingsFile, CustomKeyWordsFillingTheFirstBuffer) {
    // A profile read reports the same length for a value that exactly fills its buffer as for one
    // that was cut. 255 characters plus the closing zero make that boundary for 256 bytes, and the
    // value must come back whole.
    const std::string strWords(255, 'w');
    WriteFile("[Settings]\r\nCustomKeyWords=" + strWords + "\r\n");
    CSettingsDlg settings;
    settings.LoadSettings();
    EXPECT_EQ(strWords, Str(settings.CustomKeyWords));
}

// After pszValue, the members follow the order of the fields in the file, so a row can be read
// against its value from left to right.
struct StyleCase {
    const char* pszValue;
    const char* pszFont;
    COLORREF crFore, crBack;
    BOOL bBold, bItalic;
    int nSize;
    BOOL bUnderline;
};

// An empty or absent field keeps the default, while text that is not a number becomes 0: in
// "Tahoma;red;blue;yes;;big;" both colours, bold and size turn 0, but underline stays 1. Blanks
// around a field are dropped, and fields after the seventh are ignored. The long font name is cut
// to 31 characters, which with the closing zero fill the 32 of LF_FACESIZE.
TEST_F(SettingsFile, StyleValues) {
    // Defaults of Bracket: Courier;255;14215660;0;0;10;1;
    const StyleCase cases[] = {
        {"Arial;;;1;;12;", "Arial", 255, 14215660, 1, 0, 12, 1},
        {"Arial;65280;0;0;1;9;0", "Arial", 65280, 0, 0, 1, 9, 0},
        {"Arial;1;2;1;1;14;0;junk;77;", "Arial", 1, 2, 1, 1, 14, 0},
        {"", "Courier", 255, 14215660, 0, 0, 10, 1},
        {" Times New Roman ; 16711680 ;;;;  11 ;", "Times New Roman", 16711680, 14215660, 0, 0,
         11, 1},
        {";;;;;;", "Courier", 255, 14215660, 0, 0, 10, 1},
        {"Tahoma;red;blue;yes;;big;", "Tahoma", 0, 0, 0, 0, 0, 1},
        {"A Face Name Far Longer Than The System Allows;;;;;;",
         "A Face Name Far Longer Than The", 255, 14215660, 0, 0, 10, 1},
    };
    for (const StyleCase& c : cases) {
        // Bracket suits this test because its underline default is 1: a field wrongly read as 0
        // instead of keeping its default would show.
        WriteFile(std::string("[Styles]\r\nBracket=") + c.pszValue + "\r\n");
        CSettingsDlg settings;
        settings.LoadSettings();
        const StyleEntry& s = settings.Bracket;
        // Adds the tested value to the message of any check that fails in this pass of the loop.
        SCOPED_TRACE(c.pszValue);
        EXPECT_EQ(c.pszFont, Str(s.m_strFont));
        EXPECT_EQ(c.crFore, s.m_crFore);
        EXPECT_EQ(c.crBack, s.m_crBack);
        EXPECT_EQ(c.bBold, s.m_bBold);
        EXPECT_EQ(c.bItalic, s.m_bItalic);
        EXPECT_EQ(c.nSize, s.m_nSize);
        EXPECT_EQ(c.bUnderline, s.m_bUnderline);
        // Only the key given changes.
        EXPECT_EQ("Courier;255;16777215;0;0;10;0;", Str(settings.FormatStyle(settings.KeyWord)));
    }
}

// The non-empty lines of one section of the file, in file order, each with its CR LF.
// Blanks at the end of a line are left out: Wine's profile writer drops them, as the
// reader does anyway.
std::string Section(const std::string& strFile, const std::string& strName) {
    std::string strBody;
    // Set anew at every header line, so collecting stops at the next section. The name must match
    // exactly, including case, and a section that is not there gives an empty string.
    bool bInside = false;
    size_t nLine = 0;
    while (nLine < strFile.size()) {
        size_t nEnd = strFile.find("\r\n", nLine);
        // A last line without CR LF runs to the end of the text. Adding 2 below then steps past
        // the size and ends the loop.
        if (nEnd == std::string::npos)
            nEnd = strFile.size();
        std::string strLine = strFile.substr(nLine, nEnd - nLine);
        while (!strLine.empty() && strLine.back() == ' ')
            strLine.pop_back();
        if (!strLine.empty() && strLine[0] == '[')
            bInside = strLine == "[" + strName + "]";
        else if (bInside && !strLine.empty())
            strBody += strLine + "\r\n";
        nLine = nEnd + 2;
    }
    return strBody;
}

TEST_F(SettingsFile, SaveWritesEveryKeyInOrder) {
    CSettingsDlg settings;
    settings.LoadSettings();
    settings.FoldLoops = 5;             // on/off: written as 1
    settings.ReadOnlyMode = 5;          // written as its value
    settings.CustomWordsAsClasses = 1;
    settings.LineNumbersRange = 0;      // no replacement on writing
    settings.Zoom = -5;
    settings.CustomKeyWords = "спрНоменклатура глФункция ";
    settings.SaveSettings();

    EXPECT_EQ(
        "FoldLoops=1\r\nFoldComments=1\r\nFoldConditions=1\r\nFoldMethods=1\r\n"
        "FoldCustomBlocks=1\r\nFoldLoopsOnOpen=0\r\nFoldCommentsOnOpen=1\r\n"
        "FoldConditionsOnOpen=0\r\nFoldMethodsOnOpen=1\r\nFoldCustomBlocksOnOpen=0\r\n"
        "FoldSubConditions=1\r\nFoldSubConditionsOnOpen=0\r\n"
        "CustomKeyWords=спрНоменклатура глФункция\r\n"
        "ShowCurrentLine=1\r\nShowIndents=1\r\nShowLineNumbersMargin=1\r\n"
        "ShowBookMarksMargin=1\r\nPageScroll=0\r\nUnderFoldLines=0\r\nTabWidth=4\r\n"
        "EmbedMenu=0\r\nOpenFoldKeyWords={ #region -->>\r\n"
        "CloseFoldKeyWords=} #endregion <<--\r\nCaretWidth=2\r\nLimitLinePos=110\r\n"
        "SkipInProcComments=0\r\nShowFoldHints=1\r\nInvertSelection=1\r\nFoldCountLimit=0\r\n"
        "ReadOnlyMode=5\r\nLineNumbersRange=0\r\nBMMarginWidth=14\r\nFoldMarginWidth=16\r\n"
        "TextMarginLeft=0\r\nTextMarginRight=0\r\nCustomWordsAsClasses=1\r\n"
        "FoldHintLinesCount=30\r\nZoom=-5\r\nCopyOnSelection=0\r\nSkipDescriptions=0\r\n"
        "NavigateModifiedBlocks=0\r\nRecoveryInterval=5\r\nKeepModuleState=1\r\nCheckBlocks=1\r\n"
        "AutoCompletion=1\r\nCompletionDelay=100\r\nParameterTips=1\r\nMarkOccurrences=1\r\n",
        Section(ReadFile(), "Settings"));
    EXPECT_EQ(
        "KeyWord=Courier;255;16777215;0;0;10;0;\r\n"
        "Number=Courier;0;16777215;0;0;10;0;\r\n"
        "String=Courier;0;16777215;0;0;10;0;\r\n"
        "Date=Courier;0;16777215;0;0;10;0;\r\n"
        "Identifier=Courier;16711680;16777215;0;0;10;0;\r\n"
        "Operator=Courier;255;16777215;0;0;10;0;\r\n"
        "Comment=Courier;32768;16777215;0;0;10;0;\r\n"
        "BackGround=Courier;16777215;16777215;0;0;10;0;\r\n"
        "LineNumbers=Courier New;5921370;14215660;0;0;8;0;\r\n"
        "UserKeyWords=Courier;32768;65535;0;0;10;0;\r\n"
        "SelText=Courier;65535;0;0;0;10;0;\r\n"
        "FoldMarkers=Courier;8421504;16777215;0;0;10;0;\r\n"
        "Indent=Courier;12632256;16777215;0;0;10;0;\r\n"
        "Bookmark=Courier;64;128;0;0;10;0;\r\n"
        "CurrentLine=Courier;16711680;14215660;0;0;10;0;\r\n"
        "FoldMargin=Courier;16777215;14215660;0;0;10;0;\r\n"
        "Caret=Courier;0;0;0;0;10;0;\r\n"
        "Brace=Courier;128;14215660;1;0;10;0;\r\n"
        "LimitLine=Courier;0;8421504;0;0;10;0;\r\n"
        "Unknown=Courier;0;16777215;0;0;10;0;\r\n"
        "Bracket=Courier;255;14215660;0;0;10;1;\r\n"
        "ModifiedLine=Courier;0;8454143;0;0;10;0;\r\n"
        "ModifiedLine2=Courier;0;65280;0;0;10;0;\r\n"
        "LineNumbersRO=Courier New;5921370;14215660;0;0;8;0;\r\n"
        "GlobalMethods=Courier;16711680;16777215;0;0;10;0;\r\n"
        "BlockFault=Courier;255;16777215;0;0;10;0;\r\n"
        "Occurrences=Courier;16752704;16777215;0;0;10;0;\r\n",
        Section(ReadFile(), "Styles"));
}

TEST_F(SettingsFile, SavedSettingsReadBackTheSame) {
    CSettingsDlg saved;
    saved.LoadSettings();
    saved.FoldLoops = 0;
    saved.FoldMethodsOnOpen = 0;
    saved.ShowIndents = 0;
    saved.TabWidth = 8;
    saved.EmbedMenu = 1;
    saved.OpenFoldKeyWords = "//{ начало";
    saved.CloseFoldKeyWords = "//} конец";
    saved.CaretWidth = 3;
    saved.FoldCountLimit = 4;
    saved.ReadOnlyMode = 1;
    saved.BMMarginWidth = 200;
    saved.TextMarginRight = 7;
    saved.FoldHintLinesCount = 0;
    saved.Zoom = -5;
    saved.SkipDescriptions = 1;
    saved.NavigateModifiedBlocks = 1;
    saved.RecoveryInterval = 0;
    saved.KeepModuleState = 0;
    saved.CustomKeyWords = "а б ";
    saved.Caret.m_crBack = 0x0000FF;
    saved.Comment.m_strFont = "Лента";
    saved.Comment.m_bItalic = 1;
    saved.Comment.m_nSize = -3;
    saved.SelText.m_crFore = kSelForeKeep;
    saved.SaveSettings();

    CSettingsDlg loaded;
    loaded.LoadSettings();
    EXPECT_EQ(0, loaded.FoldLoops);
    EXPECT_EQ(0, loaded.FoldMethodsOnOpen);
    EXPECT_EQ(0, loaded.ShowIndents);
    EXPECT_EQ(8u, loaded.TabWidth);
    EXPECT_EQ(1, loaded.EmbedMenu);
    EXPECT_EQ("//{ начало", Str(loaded.OpenFoldKeyWords));
    EXPECT_EQ("//} конец", Str(loaded.CloseFoldKeyWords));
    EXPECT_EQ(3, loaded.CaretWidth);
    EXPECT_EQ(4u, loaded.FoldCountLimit);
    EXPECT_EQ(1, loaded.ReadOnlyMode);
    EXPECT_EQ(200, loaded.BMMarginWidth);
    EXPECT_EQ(7, loaded.TextMarginRight);
    EXPECT_EQ(0u, loaded.FoldHintLinesCount);
    EXPECT_EQ(-5, loaded.Zoom);
    EXPECT_EQ(1, loaded.SkipDescriptions);
    EXPECT_EQ(1, loaded.NavigateModifiedBlocks);
    EXPECT_EQ(0u, loaded.RecoveryInterval) << "0 switches the copies off and stays 0";
    EXPECT_EQ(0, loaded.KeepModuleState);
    EXPECT_EQ("а б", Str(loaded.CustomKeyWords));
    for (int i = 0; i < StyleIndex::Count; i++) {
        EXPECT_EQ(Str(saved.FormatStyle(saved.Style(i))), Str(loaded.FormatStyle(loaded.Style(i))))
            << GetStyleInfo(i).pszKey;
    }
}

TEST_F(SettingsFile, SaveZoomWritesOnlyZoom) {
    CSettingsDlg settings;
    settings.LoadSettings();
    // Changed in memory only. The file must not pick it up when just the zoom is saved.
    settings.TabWidth = 8;
    settings.SaveZoom(-5);
    EXPECT_EQ(-5, settings.Zoom);
    // The whole file is compared, which also shows that the earlier LoadSettings wrote nothing to
    // it.
    EXPECT_EQ("[Settings]\r\nZoom=-5\r\n", ReadFile());

    // The component's levels fit in 8 bits; the level is taken as such.
    settings.SaveZoom(300);
    // 300 - 256 = 44. Loading cuts Zoom to 16 bits instead, so the same 300 read from a file would
    // not be reduced.
    EXPECT_EQ(44, settings.Zoom);
}

}  // namespace
