// Settings files as nobody should write them: random bytes, endless lines, keys
// without values, duplicates, missing sections, numbers out of range, style values
// with too many or too few pieces, very long face names, bytes outside Windows-1251.
// Every one must load into settings that keep their rules, without overrunning a
// buffer, survive a save and a reload unchanged, and open the settings dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "heap_check.h"
#include "settings/settings.h"

namespace {

const char *const numberKeys[] = {
    "FoldComments", "FoldLoops", "FoldConditions", "FoldCustomBlocks", "FoldMethods",
    "FoldLoopsOnOpen", "FoldCommentsOnOpen", "FoldConditionsOnOpen", "FoldCustomBlocksOnOpen",
    "FoldMethodsOnOpen", "ShowCurrentLine", "ShowIndents", "ShowLineNumbersMargin",
    "ShowBookMarksMargin", "PageScroll", "UnderFoldLines", "TabWidth", "EmbedMenu", "CaretWidth",
    "LimitLinePos", "SkipInProcComments", "ShowFoldHints", "InvertSelection", "FoldCountLimit",
    "FoldSubConditions", "FoldSubConditionsOnOpen", "ReadOnlyMode", "LineNumbersRange",
    "BMMarginWidth", "FoldMarginWidth", "TextMarginLeft", "TextMarginRight",
    "CustomWordsAsClasses", "FoldHintLinesCount", "Zoom", "CopyOnSelection", "SkipDescriptions"};
const char *const textKeys[] = {"CustomKeyWords", "OpenFoldKeyWords", "CloseFoldKeyWords"};

std::string IniPath(const char *name) {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + "vexilo_hostile_" + std::to_string(GetCurrentProcessId()) + "_" + name + ".ini";
}

// Writes hostile settings files, each from the same seed the same.
class HostileIni {
public:
    explicit HostileIni(std::uint32_t seed) : random(seed) {}

    std::string File() {
        std::string text;
        if (Pick(10) == 0)
            text += Pick(2) ? "\xEF\xBB\xBF" : "\xFF\xFE";  // byte-order marks of other encodings
        const int lines = 1 + Pick(60);
        for (int i = 0; i < lines; i++)
            text += Line() + LineEnd();
        return text;
    }

private:
    int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    std::string Bytes(size_t count, bool anyByte) {
        std::string bytes(count, ' ');
        for (char &b : bytes)
            b = static_cast<char>(anyByte ? Pick(256) : 0x20 + Pick(0xE0));
        return bytes;
    }
    std::string LineEnd() {
        const char *ends[] = {"\r\n", "\n", "\r", "\r\r\n"};
        return ends[Pick(4)];
    }
    std::string Section() {
        const char *sections[] = {"[Settings]", "[Styles]", "[settings]", "[Settings", "[]", "[Styles]]",
                                  "[ Settings ]", "[Другое]"};
        return sections[Pick(8)];
    }
    std::string Key() {
        switch (Pick(4)) {
        case 0:
            return textKeys[Pick(3)];
        case 1: {
            const int style = Pick(StyleIndex::Count);
            return GetStyleInfo(style).pszKey;
        }
        case 2:
            return Bytes(static_cast<size_t>(1 + Pick(12)), false);
        default:
            return numberKeys[Pick(static_cast<int>(sizeof(numberKeys) / sizeof(numberKeys[0])))];
        }
    }
    std::string Number() {
        const char *numbers[] = {"0", "-1", "1", "256", "300", "65536", "-32769", "4294967295", "4294967296",
                                 "99999999999999999999", "-2147483648", "0x10", " 7 ", "+5", "--3", "1e9", "", "abc"};
        return numbers[Pick(18)];
    }
    std::string Piece() {
        switch (Pick(6)) {
        case 0:
            return std::string(static_cast<size_t>(Pick(400)), 'W');  // a face name of hundreds of characters
        case 1:
            return Bytes(static_cast<size_t>(Pick(40)), true);
        case 2:
            return "\x98\x98\xC0\xFF";  // 0x98 is no character of Windows-1251
        default:
            return Number();
        }
    }
    std::string Value() {
        switch (Pick(6)) {
        case 0: {
            std::string style;
            const int pieces = Pick(14);
            for (int i = 0; i < pieces; i++)
                style += Piece() + (Pick(5) ? ";" : ";;");
            if (Pick(2))
                style += Piece();
            return style;
        }
        case 1:
            // Long, but within what the system's profile functions write back whole
            // (values past 32K characters come back cut).
            return Bytes(static_cast<size_t>(Pick(8) ? Pick(300) : 1000 + Pick(12000)), Pick(2) != 0);
        case 2:
            return "\"" + Bytes(static_cast<size_t>(Pick(20)), false) + "\"";
        default:
            return Number();
        }
    }
    std::string Line() {
        switch (Pick(10)) {
        case 0:
            return Section();
        case 1:
            return Key();  // a key without "="
        case 2:
            return Key() + "=";
        case 3:
            return Bytes(static_cast<size_t>(Pick(200)), true);
        case 4:
            return "=" + Value();
        default:
            return Key() + (Pick(3) ? "=" : " = ") + Value();
        }
    }
    std::mt19937 random;
};

std::string Str(const CString &str) {
    return std::string(static_cast<LPCSTR>(str), str.GetLength());
}

// Every setting in one text, to compare two loads. On/off settings count by meaning:
// any number but 0 is on, and on is written back as "1".
std::string Snapshot(CSettingsDlg &s) {
    const BOOL onOff[] = {
        s.FoldComments, s.FoldLoops, s.FoldConditions, s.FoldCustomBlocks, s.FoldMethods, s.FoldLoopsOnOpen,
        s.FoldCommentsOnOpen, s.FoldConditionsOnOpen, s.FoldCustomBlocksOnOpen, s.FoldMethodsOnOpen,
        s.ShowCurrentLine, s.ShowIndents, s.ShowLineNumbersMargin, s.ShowBookMarksMargin, s.PageScroll,
        s.UnderFoldLines, s.EmbedMenu, s.SkipInProcComments, s.ShowFoldHints, s.InvertSelection,
        s.FoldSubConditions, s.FoldSubConditionsOnOpen};
    // These four are written as their number.
    const long exact[] = {s.ReadOnlyMode, s.CustomWordsAsClasses, s.CopyOnSelection, s.SkipDescriptions,
                          static_cast<long>(s.TabWidth), s.CaretWidth, static_cast<long>(s.LimitLinePos),
                          static_cast<long>(s.FoldCountLimit), static_cast<long>(s.LineNumbersRange),
                          s.BMMarginWidth, s.FoldMarginWidth, s.TextMarginLeft, s.TextMarginRight,
                          static_cast<long>(s.FoldHintLinesCount), s.Zoom};
    std::string text;
    for (BOOL b : onOff)
        text += b ? '1' : '0';
    for (long n : exact)
        text += "," + std::to_string(n);
    text += "|" + Str(s.CustomKeyWords) + "|" + Str(s.OpenFoldKeyWords) + "|" + Str(s.CloseFoldKeyWords);
    for (int i = 0; i < StyleIndex::Count; i++)
        text += "|" + Str(s.FormatStyle(s.Style(i)));
    return text;
}

// Where two snapshots part, with a little of both around it; empty when they agree.
std::string Difference(const std::string &a, const std::string &b) {
    if (a == b)
        return "";
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        at++;
    auto around = [at](const std::string &s) {
        std::string shown;
        const size_t from = at < 24 ? 0 : at - 24;
        for (size_t i = from; i < s.size() && i < at + 24; i++) {
            char hex[8];
            std::snprintf(hex, sizeof(hex), i == at ? "[%02X]" : "%02X", static_cast<unsigned char>(s[i]));
            shown += hex;
        }
        return shown;
    };
    return "at " + std::to_string(at) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ": " + around(a) + " / " + around(b);
}

// The rules LoadSettings promises whatever the file holds.
void ExpectWithinRules(CSettingsDlg &s, const std::string &what) {
    EXPECT_NE(s.TabWidth, 0u) << what;
    EXPECT_NE(s.CaretWidth, 0) << what;
    EXPECT_NE(s.LimitLinePos, 0u) << what;
    EXPECT_NE(s.LineNumbersRange, 0u) << what;
    for (const CString *words : {&s.OpenFoldKeyWords, &s.CloseFoldKeyWords}) {
        EXPECT_FALSE(words->IsEmpty()) << what;
        EXPECT_LE(words->GetLength(), 254) << what;
    }
    for (const CString *text : {&s.CustomKeyWords, &s.OpenFoldKeyWords, &s.CloseFoldKeyWords})
        EXPECT_EQ(std::strlen(*text), static_cast<size_t>(text->GetLength())) << what;
    for (int i = 0; i < StyleIndex::Count; i++) {
        const CString &face = s.Style(i).m_strFont;
        EXPECT_LE(face.GetLength(), kMaxFaceName) << what << " style " << i;
        EXPECT_EQ(std::strlen(face), static_cast<size_t>(face.GetLength())) << what << " style " << i;
    }
}

class HostileSettings : public ::testing::Test {
protected:
    void SetUp() override {
        seed = reliability::SeedFromEnvironment();
        std::printf("hostile settings: seed %u (VEXILO_SEED repeats it)\n", static_cast<unsigned>(seed));
    }
    void TearDown() override {
        for (const std::string &path : paths)
            DeleteFileA(path.c_str());
    }
    // A file of its own name for each: the system caches profile files by name.
    std::string Write(const std::string &name, const std::string &bytes) {
        const std::string path = IniPath(name.c_str());
        std::ofstream(path, std::ios::binary) << bytes;
        paths.push_back(path);
        return path;
    }
    std::uint32_t seed = 0;
    std::vector<std::string> paths;
};

TEST_F(HostileSettings, EveryFileLoadsWithinTheRulesAndRoundTrips) {
    HostileIni generator(seed);
    const int files = reliability::CountFromEnvironment("VEXILO_HOSTILE_FILES", 60);
    for (int n = 0; n < files; n++) {
        const std::string what = "file " + std::to_string(n) + ", seed " + std::to_string(seed);
        const std::string bytes = generator.File();
        g_strSettingsPath = Write("f" + std::to_string(n), bytes).c_str();
        CSettingsDlg loaded;
        loaded.LoadSettings();
        ASSERT_TRUE(reliability::HeapsIntact()) << what;
        ExpectWithinRules(loaded, what);

        // What the plug-in writes it reads back the same. (The first save may already
        // change the text: quotes around a value are the file format's and go.)
        CSettingsDlg written;
        g_strSettingsPath = Write("s" + std::to_string(n), "").c_str();
        loaded.SaveSettings();
        written.LoadSettings();
        ExpectWithinRules(written, what);
        g_strSettingsPath = Write("t" + std::to_string(n), "").c_str();
        written.SaveSettings();
        CSettingsDlg reloaded;
        reloaded.LoadSettings();
        EXPECT_EQ(Difference(Snapshot(reloaded), Snapshot(written)), "") << what;
        ASSERT_TRUE(reliability::HeapsIntact()) << what;
        if (HasFailure()) {
            std::printf("first failing file kept as %s, what was saved from it as %s\n",
                        paths[paths.size() - 3].c_str(), paths[paths.size() - 2].c_str());
            paths.erase(paths.end() - 3, paths.end());
            break;
        }
    }
    std::printf("hostile settings: %d files loaded, saved and reloaded\n", files);
}

// A modal dialog ended from inside its own loop, once it is up.
const CSettingsDlg *g_pOpen = nullptr;
bool g_bWasUp = false;
void CALLBACK CancelWhenUp(HWND, UINT, UINT_PTR, DWORD) {
    if (g_pOpen && g_pOpen->m_hWnd && IsWindowVisible(g_pOpen->m_hWnd)) {
        g_bWasUp = true;
        PostMessageA(g_pOpen->m_hWnd, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST_F(HostileSettings, SettingsDialogOpensOnWhatTheyLoaded) {
    if (!FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(CSettingsDlg::IDD), RT_DIALOG))
        GTEST_SKIP() << "no settings dialog template in this build";
    HostileIni generator(seed);
    const int files = reliability::CountFromEnvironment("VEXILO_HOSTILE_DIALOGS", 10);
    for (int n = 0; n < files; n++) {
        const std::string what = "file " + std::to_string(n) + ", seed " + std::to_string(seed);
        g_strSettingsPath = Write("d" + std::to_string(n), generator.File()).c_str();
        CSettingsDlg settings;
        settings.LoadSettings();
        g_pOpen = &settings;
        g_bWasUp = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, CancelWhenUp);
        const INT_PTR result = settings.DoModal();
        KillTimer(nullptr, timer);
        g_pOpen = nullptr;
        EXPECT_EQ(result, IDCANCEL) << what;
        EXPECT_TRUE(g_bWasUp) << what;
        ExpectWithinRules(settings, what);
        ASSERT_TRUE(reliability::HeapsIntact()) << what;
    }
}

}  // namespace
