// The real modal settings dialog, driven from a timer inside its modal loop: each
// step runs in turn once the dialog (or the common dialog it opened) is up; then
// the members and the settings file tell what the dialog did.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/message_boxes.h"
#include "date.h"
#include "settings/settings.h"
#include "settings/style_font.h"
#include "settings_ids.h"

namespace {

// A step returns false while what it needs is not up yet; it is then tried again.
typedef std::function<bool()> Step;

// Shared by Run, which fills it, and RunNextStep, which empties none of it. They are globals
// because a timer procedure gets no pointer of the caller's, so it cannot reach the fixture.
std::vector<Step> g_steps;
size_t g_nNextStep = 0;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    // The timer keeps ticking until Run kills it, so ticks after the last step must do nothing.
    if (g_nNextStep >= g_steps.size())
        return;
    // Moved on first, so that a step that opens a nested modal loop lets the
    // next steps run inside it.
    const size_t nStep = g_nNextStep++;
    // A false puts the index back, so the next tick tries the same step: step 2 moves the index to
    // 3, fails, and sets it to 2 again. A step must therefore return false only before it has done
    // anything. If it had opened a modal loop in which later steps ran, those would run a second
    // time.
    if (!g_steps[nStep]())
        g_nNextStep = nStep;
}

// Goes through EnumThreadWindows as its LPARAM: hExcept carries the window to skip in, hFound the
// result out.
struct DialogSearch {
    HWND hExcept;
    HWND hFound;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
    DialogSearch& search = *reinterpret_cast<DialogSearch*>(lParam);
    // A class name longer than 15 characters is cut to fit, which does no harm, as the cut name
    // still differs from the six characters compared below.
    char szClass[16];
    ::GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (hWnd != search.hExcept && strcmp(szClass, "#32770") == 0 && ::IsWindowVisible(hWnd)) {
        search.hFound = hWnd;
        // FALSE ends the enumeration, so the first match is the one kept.
        return FALSE;
    }
    return TRUE;
}

// A visible common dialog of this thread, other than the settings dialog.
HWND FindCommonDialog(HWND hExcept) {
    // hFound starts as NULL and stays so when no window matches. The result of EnumThreadWindows
    // says nothing here, since it is also FALSE when the callback stopped early.
    DialogSearch search = {hExcept, NULL};
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

// Takes the length from the CString, so a zero byte inside the text would show up in a comparison
// instead of ending it.
std::string Str(const CString& str) {
    return std::string(static_cast<LPCSTR>(str), str.GetLength());
}

// Holds one dialog object and one settings file for each test. A test loads the settings, changes
// members if it needs to, then calls Run. What depends on live windows must be read inside a step;
// members and the file can be checked after Run.
class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts on across the tests of the process, so no two of them share a settings file; the
        // process id in the name keeps parallel runs apart.
        static int s_nFile = 0;
        char szDir[MAX_PATH];
        GetTempPathA(MAX_PATH, szDir);
        m_strPath = std::string(szDir) + "vexilo_dialog_" +
                    std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++s_nFile) +
                    ".ini";
        g_strSettingsPath = m_strPath.c_str();
        // The answer is looked up when a box is shown, not now, so a step can change m_nBoxAnswer
        // between two boxes of the same run.
        m_boxes.onShow = [this](const std::string&) { return m_nBoxAnswer; };
    }
    void TearDown() override { DeleteFileA(m_strPath.c_str()); }

    // Runs the dialog with the steps; a last step presses nEndButton.
    INT_PTR Run(std::vector<Step> steps, int nEndButton = IDOK) {
        // DoModal returns only once something ends the dialog, so the closing click is itself a
        // step. It comes after the test's own steps and waits, like them, until the dialog is up.
        steps.push_back([this, nEndButton] { return Click(nEndButton); });
        // Whatever stays open after the steps is cancelled, so that a test never hangs.
        steps.push_back([this] { return Click(IDCANCEL); });
        // The steps and the index must be in place before the timer starts, as the first tick
        // already uses them.
        g_steps = steps;
        g_nNextStep = 0;
        // A timer without a window is served by whichever message loop is running on this thread.
        // That is why the steps go on inside a colour dialog, a font dialog or a menu opened by an
        // earlier step. The returned id is the only handle for killing it.
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 20, RunNextStep);
        const INT_PTR nResult = m_dlg.DoModal();
        ::KillTimer(NULL, nTimer);
        // The steps hold references to local variables of the test, so they must not outlive the
        // run.
        g_steps.clear();
        return nResult;
    }

    HWND Item(int nID) const { return ::GetDlgItem(m_dlg.m_hWnd, nID); }
    // The handle is NULL before the dialog is created and after it is destroyed. Steps ask this
    // first and return false to be tried again.
    bool Up() const { return m_dlg.m_hWnd != NULL && ::IsWindowVisible(m_dlg.m_hWnd); }

    // Sends the command straight to the dialog, so its handler has finished when this returns.
    // When the handler opens a modal loop, the call returns only after a later step has ended that
    // loop. False means the dialog was not up and nothing was sent.
    bool Click(int nID) {
        if (!Up())
            return false;
        ::SendMessageA(m_dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(nID)));
        return true;
    }
    void SetText(int nID, const char* pszText) { ::SetWindowTextA(Item(nID), pszText); }
    // Gives at most 255 characters; an empty result also stands for a control that does not exist.
    std::string Text(int nID) const {
        char sz[256] = "";
        ::GetWindowTextA(Item(nID), sz, sizeof(sz));
        return sz;
    }
    // LB_SETCURSEL sends no notification, so LBN_SELCHANGE is sent by hand to make the dialog
    // react. The style number is used as the list row, which holds as long as the list keeps the
    // order of StyleIndex.
    void SelectStyle(int nStyle) {
        ::SendMessageA(Item(IDC_STYLE_LIST), LB_SETCURSEL, nStyle, 0);
        ::SendMessageA(m_dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_STYLE_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Item(IDC_STYLE_LIST)));
    }
    // Reads the list box itself, so it works only while the dialog is open.
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int i = 0; i < m_dlg.m_lbWords.GetCount(); i++) {
            CString str;
            m_dlg.m_lbWords.GetText(i, str);
            words.push_back(Str(str));
        }
        return words;
    }
    // A file that does not exist reads as an empty string.
    std::string ReadFile() const {
        std::ifstream in(m_strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The line breaks on both sides make this a match of a whole line: "TabWidth=4" is not found
    // in "TabWidth=48". A line at the very start of the file, or a last line without a break, is
    // not found either.
    bool FileHas(const std::string& strLine) const {
        return ReadFile().find("\r\n" + strLine + "\r\n") != std::string::npos;
    }
    // The sample box's text colour and face, and its background.
    CHARFORMAT SampleFormat() const {
        // Everything is selected first because SCF_SELECTION reports on the selection only. The
        // structure size must be set before the call, since the control tells the format's version
        // by it.
        CHARFORMAT cf = {};
        cf.cbSize = sizeof(cf);
        ::SendMessageA(Item(IDC_STYLE_SAMPLE), EM_SETSEL, 0, -1);
        ::SendMessageA(Item(IDC_STYLE_SAMPLE), EM_GETCHARFORMAT, SCF_SELECTION,
                       reinterpret_cast<LPARAM>(&cf));
        return cf;
    }
    // The control has no message that only reads its background. Setting a colour returns the one
    // before, so black is set for a moment and the old colour is then put back.
    COLORREF SampleBackground() const {
        const COLORREF cr = static_cast<COLORREF>(
            ::SendMessageA(Item(IDC_STYLE_SAMPLE), EM_SETBKGNDCOLOR, FALSE, 0));
        ::SendMessageA(Item(IDC_STYLE_SAMPLE), EM_SETBKGNDCOLOR, FALSE, cr);
        return cr;
    }

    // Once the colour dialog is up: the colour in its red, green and blue fields, OK.
    bool ChooseColour(const char* pszRed, const char* pszGreen, const char* pszBlue) {
        // Returns false until the colour dialog is visible, so it can be a step of its own. The OK
        // at the end closes that dialog, and the earlier step that opened it then gets control
        // back.
        HWND hColour = FindCommonDialog(m_dlg.m_hWnd);
        if (!hColour)
            return false;
        ::SetDlgItemTextA(hColour, 706, pszRed);
        ::SetDlgItemTextA(hColour, 707, pszGreen);
        ::SetDlgItemTextA(hColour, 708, pszBlue);
        ::SendMessageA(hColour, WM_COMMAND, IDOK, 0);
        return true;
    }

    std::string m_strPath;
    // One object serves all runs of a test, so members changed in one run are still there in the
    // next unless LoadSettings is called again.
    CSettingsDlg m_dlg;
    MessageBoxCapture m_boxes;
    // What the captured message boxes return; a test sets it to IDCANCEL to refuse a question.
    int m_nBoxAnswer = IDOK;
};

const char kBadWord[] = "Недопустимые символы в слове!";
const char kRestart[] = "Для изменения положения меню необходимо перезапустить конфигуратор.";

// Adds the words one after another in a single opening of the dialog. Blanks around a word are
// dropped, while a leading digit, a hyphen or a blank inside gets it refused. So does "ё", which
// in Windows-1251 lies at 0xB8, apart from "а" to "я" at 0xE0 to 0xFF.
TEST_F(SettingsDialog, WordRules) {
    struct Case {
        const char* pszWord;
        bool bAccepted;
    };
    const Case cases[] = {
        {"_слово1", true},   {"  spr_номенклатура  ", true}, {"1слово", false},
        {"до-после", false}, {"два слова", false},            {"ёлка", false},
        {"   ", false},      {"_слово1", true},  // the same word again: a second item
    };
    m_dlg.LoadSettings();
    std::vector<std::string> words;
    std::vector<Step> steps;
    for (const Case& c : cases) {
        steps.push_back([this, c] {
            if (!Up())
                return false;
            // Boxes add up over the whole run, so a new one is seen by comparing the count before
            // and after the click.
            const size_t nBoxes = m_boxes.Texts().size();
            SetText(IDC_WORD_EDIT, c.pszWord);
            Click(IDC_WORD_ADD);
            const bool bMessage = m_boxes.Texts().size() > nBoxes;
            EXPECT_EQ(!c.bAccepted, bMessage) << c.pszWord;
            if (bMessage) {
                EXPECT_EQ(kBadWord, m_boxes.Texts().back());
            }
            // The field keeps the word, selected, with the focus.
            EXPECT_EQ(c.pszWord, Text(IDC_WORD_EDIT));
            EXPECT_EQ(Item(IDC_WORD_EDIT), ::GetFocus());
            return true;
        });
    }
    // The words are copied out here because the list box is gone once Run returns.
    steps.push_back([&] {
        words = Words();
        return true;
    });
    Run(steps, IDCANCEL);
    EXPECT_EQ((std::vector<std::string>{"_слово1", "spr_номенклатура", "_слово1"}), words);
    EXPECT_EQ("", Str(m_dlg.CustomKeyWords));  // Cancel takes nothing
}

TEST_F(SettingsDialog, WordListFromAndToTheSetting) {
    // Loading comes first, as it would overwrite the words set below.
    m_dlg.LoadSettings();
    // Two blanks between, one after; a word that is not one is dropped.
    m_dlg.CustomKeyWords = "a  1x b ";
    std::vector<std::string> words;
    Run({[&] {
        if (!Up())
            return false;
        words = Words();
        return true;
    }});
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), words);
    // The member ends each word with a blank, but the line in the file has none at its end: "a  1x
    // b " becomes "a b " in memory and "CustomKeyWords=a b" on disk.
    EXPECT_EQ("a b ", Str(m_dlg.CustomKeyWords));
    EXPECT_TRUE(FileHas("CustomKeyWords=a b"));
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(SettingsDialog, RemovingSelectsTheNeighbour) {
    m_dlg.LoadSettings();
    m_dlg.CustomKeyWords = "a b c ";
    // -2 is neither a row nor LB_ERR, which is -1, so a step that did not run cannot pass for a
    // result.
    int nAfterLast = -2, nAfterFirst = -2, nAfterAll = -2;
    Run({[&] {
        if (!Up())
            return false;
        Click(IDC_WORD_REMOVE);  // nothing selected: nothing happens
        EXPECT_EQ(3, m_dlg.m_lbWords.GetCount());
        // Row 2 of a, b, c is removed and the selection moves up to row 1. Removing row 0 of a, b
        // then leaves b selected as row 0, and removing b leaves no selection at all.
        m_dlg.m_lbWords.SetCurSel(2);
        Click(IDC_WORD_REMOVE);
        nAfterLast = m_dlg.m_lbWords.GetCurSel();
        m_dlg.m_lbWords.SetCurSel(0);
        Click(IDC_WORD_REMOVE);
        nAfterFirst = m_dlg.m_lbWords.GetCurSel();
        EXPECT_EQ((std::vector<std::string>{"b"}), Words());
        Click(IDC_WORD_REMOVE);
        nAfterAll = m_dlg.m_lbWords.GetCurSel();
        return true;
    }});
    EXPECT_EQ(1, nAfterLast);
    EXPECT_EQ(0, nAfterFirst);
    EXPECT_EQ(LB_ERR, nAfterAll);
    EXPECT_EQ("", Str(m_dlg.CustomKeyWords));
}

TEST_F(SettingsDialog, OkReplacesWhatTheEditorCannotTake) {
    m_dlg.LoadSettings();
    Run({[&] {
        if (!Up())
            return false;
        SetText(IDC_CARET_WIDTH, "0");
        SetText(IDC_TAB_WIDTH, "0");
        SetText(IDC_OPEN_FOLD_WORDS, "");
        SetText(IDC_CLOSE_FOLD_WORDS, "//}");
        SetText(IDC_LINE_NUMBERS_RANGE, "0");
        SetText(IDC_LIMIT_LINE_POS, "0");
        SetText(IDC_ZOOM, "-3");
        ::SendMessageA(Item(IDC_FOLD_LOOPS), BM_SETCHECK, BST_UNCHECKED, 0);
        return true;
    }});
    // Zero is replaced for the caret (1), the tab (4) and the line limit (110), and empty opening
    // words get their default. The closing words were changed but not emptied, so they stay as
    // typed.
    EXPECT_EQ(1, m_dlg.CaretWidth);
    EXPECT_EQ(4u, m_dlg.TabWidth);
    EXPECT_EQ(110u, m_dlg.LimitLinePos);
    EXPECT_EQ("{ #region -->>", Str(m_dlg.OpenFoldKeyWords));
    EXPECT_EQ("//}", Str(m_dlg.CloseFoldKeyWords));
    // Unlike the widths above, a range of 0 is taken as typed, and so is the negative zoom.
    EXPECT_EQ(0u, m_dlg.LineNumbersRange);
    EXPECT_EQ(-3, m_dlg.Zoom);
    EXPECT_EQ(0, m_dlg.FoldLoops);
    for (const char* pszLine : {"CaretWidth=1", "TabWidth=4", "OpenFoldKeyWords={ #region -->>",
                                "LineNumbersRange=0", "Zoom=-3", "FoldLoops=0"})
        EXPECT_TRUE(FileHas(pszLine)) << pszLine;
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(SettingsDialog, RestartMessageOnlyWhenTheMenuPlaceChanged) {
    // One click leaves the box different from what was loaded; two clicks bring it back, so there
    // is nothing to restart for.
    for (int nToggles : {1, 2}) {
        m_boxes.Clear();
        // Loaded anew for each round, so that the second is compared with its own starting value
        // and not with that of the first.
        m_dlg.LoadSettings();
        Run({[&] {
            if (!Up())
                return false;
            for (int i = 0; i < nToggles; i++)
                ::SendMessageA(Item(IDC_EMBED_MENU), BM_CLICK, 0, 0);
            return true;
        }});
        if (nToggles == 1)
            EXPECT_EQ(std::vector<std::string>{kRestart}, m_boxes.Texts());
        else
            EXPECT_TRUE(m_boxes.Texts().empty());
    }
}

TEST_F(SettingsDialog, DefaultsThenCancelKeepTheReset) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(m_strPath, std::ios::binary)
        << "[Settings]\r\nTabWidth=8\r\nEmbedMenu=1\r\n[Styles]\r\nKeyWord=Arial;1;2;0;0;9;0;\r\n";
    m_dlg.LoadSettings();
    ASSERT_EQ(8u, m_dlg.TabWidth);
    std::string strTabField;
    Run({[&] {
             if (!Up())
                 return false;
             // The same button is pressed twice, with the question refused and then confirmed. Tab
             // width 8 must survive the first and give way to 4 after the second.
             m_nBoxAnswer = IDCANCEL;  // asked, and not confirmed: nothing happens
             Click(IDC_DEFAULTS);
             EXPECT_EQ(8u, m_dlg.TabWidth);
             m_nBoxAnswer = IDOK;
             Click(IDC_DEFAULTS);
             strTabField = Text(IDC_TAB_WIDTH);
             // The menu place is compared with its default now: unchanged.
             EXPECT_EQ(0, m_dlg.m_nEmbedMenuAtLoad);
             return true;
         }},
        IDCANCEL);
    ASSERT_EQ(2u, m_boxes.Texts().size());
    EXPECT_EQ("Все настройки будут сброшены в первоначальные. Продолжить?", m_boxes.Texts()[0]);
    EXPECT_EQ("4", strTabField);
    // The reset deletes the file, and Cancel does not write a new one.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(m_strPath.c_str()));
    EXPECT_EQ(4u, m_dlg.TabWidth);
    // A COLORREF holds red in its lowest byte, so 0xFF is pure red.
    EXPECT_EQ(0xFFu, m_dlg.KeyWord.m_crFore);
    EXPECT_EQ("Courier", Str(m_dlg.KeyWord.m_strFont));
}

// Binding 29 of the exchange fails: 21 (TabWidth) has been taken, 39
// (FoldHintLinesCount) has not, and the file is written all the same.
TEST_F(SettingsDialog, BadNumberStopsTheExchangeAtItsField) {
    m_dlg.LoadSettings();
    bool bStillOpen = false;
    HWND hFocus = NULL, hField = NULL;
    // OK is pressed inside the step, not left to Run, so that the dialog which refused to close
    // can still be examined. Run then ends it with Cancel.
    Run({[&] {
             if (!Up())
                 return false;
             SetText(IDC_TAB_WIDTH, "7");
             SetText(IDC_FOLD_HINT_LINES, "9");
             SetText(IDC_FOLD_COUNT_LIMIT, "abc");
             Click(IDOK);
             bStillOpen = Up();
             hFocus = ::GetFocus();
             hField = Item(IDC_FOLD_COUNT_LIMIT);
             return true;
         }},
        IDCANCEL);
    EXPECT_TRUE(bStillOpen);
    EXPECT_EQ(hField, hFocus);
    ASSERT_EQ(1u, m_boxes.Texts().size());
    EXPECT_EQ(7u, m_dlg.TabWidth);
    // The 9 typed into this later field was not read, so member and file both keep 30.
    EXPECT_EQ(30u, m_dlg.FoldHintLinesCount);
    EXPECT_TRUE(FileHas("TabWidth=7"));
    EXPECT_TRUE(FileHas("FoldHintLinesCount=30"));
}

TEST_F(SettingsDialog, OpeningAddsTipsAndTheDescriptionLook) {
    m_dlg.LoadSettings();
    int nTools = 0, nInitial = 0, nAutoPop = 0;
    HWND hFirstTool = NULL, hLastTool = NULL;
    LOGFONT lf = {};
    LRESULT hBrush = 0;
    COLORREF crText = 0;
    Run({[&] {
        if (!Up())
            return false;
        CToolTipCtrl* pTip = m_dlg.m_pToolTip;
        EXPECT_NE(nullptr, pTip);
        // Returning true here ends the step after the failed check; false would repeat it on each
        // tick and the dialog would stay open.
        if (!pTip)
            return true;
        nTools = pTip->GetToolCount();
        nInitial = pTip->GetDelayTime(TTDT_INITIAL);
        nAutoPop = pTip->GetDelayTime(TTDT_AUTOPOP);
        TOOLINFOA ti = {};
        // The size of the structure's first version is used because older common controls refuse
        // the larger one.
        ti.cbSize = TTTOOLINFOA_V1_SIZE;
        ::SendMessageA(pTip->m_hWnd, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&ti));
        hFirstTool = reinterpret_cast<HWND>(ti.uId);
        ::SendMessageA(pTip->m_hWnd, TTM_ENUMTOOLSA, nTools - 1, reinterpret_cast<LPARAM>(&ti));
        hLastTool = reinterpret_cast<HWND>(ti.uId);
        HFONT hFont = reinterpret_cast<HFONT>(::SendMessageA(Item(IDC_STYLE_DESCRIPTION), WM_GETFONT, 0, 0));
        ::GetObjectA(hFont, sizeof(lf), &lf);
        HDC hDC = ::GetDC(Item(IDC_STYLE_DESCRIPTION));
        // The message is sent by hand with a device context of our own. The handler leaves its
        // text colour in that context, where it must be read before the context is released.
        hBrush = ::SendMessageA(m_dlg.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC),
                                reinterpret_cast<LPARAM>(Item(IDC_STYLE_DESCRIPTION)));
        crText = ::GetTextColor(hDC);
        ::ReleaseDC(Item(IDC_STYLE_DESCRIPTION), hDC);
        // Compared here, while the controls exist. A tool that is not the expected one becomes
        // NULL, which is all the checks after the run need to see.
        hFirstTool = hFirstTool == Item(IDC_SHOW_CURRENT_LINE) ? hFirstTool : NULL;
        hLastTool = hLastTool == Item(IDC_WORDS_AS_CLASSES) ? hLastTool : NULL;
        return true;
    }}, IDCANCEL);
    EXPECT_EQ(17, nTools);
    EXPECT_EQ(100, nInitial);
    EXPECT_EQ(10000, nAutoPop);
    EXPECT_NE(nullptr, hFirstTool) << "the current-line box comes first";
    EXPECT_NE(nullptr, hLastTool) << "the words-as-objects box comes last";
    EXPECT_EQ(nullptr, m_dlg.m_pToolTip) << "gone with the dialog";
    EXPECT_STREQ("Tahoma", lf.lfFaceName);
    // The height is negative because it gives the size of the characters without internal leading:
    // 7 points at 96 dpi are 9.33 pixels, so -9.
    EXPECT_EQ(-MulDiv(7, ScreenPixelsPerInch(), 72), lf.lfHeight);
    EXPECT_EQ(RUSSIAN_CHARSET, lf.lfCharSet);
    EXPECT_EQ(reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH)), hBrush);
    EXPECT_EQ(0x5A5A5Au, crText);
}

TEST_F(SettingsDialog, FirstOpeningShowsKeyWord) {
    m_dlg.LoadSettings();
    std::string strSample, strDescription;
    CHARFORMAT cf = {};
    COLORREF crBack = 0;
    bool bButtons = false;
    Run({[&] {
        if (!Up())
            return false;
        strSample = Text(IDC_STYLE_SAMPLE);
        strDescription = Text(IDC_STYLE_DESCRIPTION);
        cf = SampleFormat();
        crBack = SampleBackground();
        bButtons = ::IsWindowEnabled(Item(IDC_STYLE_FONT)) &&
                   ::IsWindowEnabled(Item(IDC_STYLE_FORE)) &&
                   ::IsWindowEnabled(Item(IDC_STYLE_BACK));
        EXPECT_EQ(0, m_dlg.m_lbStyles.GetCurSel());
        EXPECT_EQ(27, m_dlg.m_lbStyles.GetCount());
        return true;
    }});
    EXPECT_EQ("Если", strSample);
    EXPECT_EQ("Ключевые слова Если, Тогда, Для, Процедура, ...", strDescription);
    EXPECT_EQ(0x0000FFu, cf.crTextColor);
    EXPECT_STREQ("Courier", cf.szFaceName);
    // The height goes through whole pixels, so at 96 dpi it is 195 twips and not the exact 200 of
    // 10 points.
    EXPECT_EQ(PointsToTwips(10, ScreenPixelsPerInch()), cf.yHeight);
    EXPECT_EQ(0u, cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE));
    EXPECT_EQ(0xFFFFFFu, crBack);
    EXPECT_TRUE(bButtons);
    // The pointer leads to a member of the dialog object and not to a window, so it can still be
    // compared after closing.
    EXPECT_EQ(&m_dlg.KeyWord, m_dlg.m_pCurStyle);
}

TEST_F(SettingsDialog, StylesEnableTheirButtonsAndShowTheirSamples) {
    struct Case {
        int nStyle;
        bool bFont, bFore, bBack;
        const char* pszSample;
    };
    const Case cases[] = {
        {StyleIndex::BackGround, true, false, true, ""},
        {StyleIndex::Unknown, false, true, false, "\\ { ["},
        {StyleIndex::Caret, false, false, true, ""},
        {StyleIndex::FoldMarkers, false, true, true, "+ - |"},
        {StyleIndex::Brace, true, true, true, "( )"},
        {StyleIndex::UserKeyWords, true, true, true, "глФункция"},
    };
    m_dlg.LoadSettings();
    Run({[&] {
        if (!Up())
            return false;
        for (const Case& c : cases) {
            SelectStyle(c.nStyle);
            // The double negation turns the BOOL into a bool, since any number but 0 means
            // enabled.
            EXPECT_EQ(c.bFont, !!::IsWindowEnabled(Item(IDC_STYLE_FONT))) << c.nStyle;
            EXPECT_EQ(c.bFore, !!::IsWindowEnabled(Item(IDC_STYLE_FORE))) << c.nStyle;
            EXPECT_EQ(c.bBack, !!::IsWindowEnabled(Item(IDC_STYLE_BACK))) << c.nStyle;
            EXPECT_EQ(c.pszSample, Text(IDC_STYLE_SAMPLE)) << c.nStyle;
            EXPECT_EQ(&m_dlg.Style(c.nStyle), m_dlg.m_pCurStyle);
        }
        // The first word of the list stands for the additional keywords.
        SetText(IDC_WORD_EDIT, "спрноменклатура");
        Click(IDC_WORD_ADD);
        // This style is already selected from the loop; selecting it again makes the dialog work
        // out the sample with the new word.
        SelectStyle(StyleIndex::UserKeyWords);
        EXPECT_EQ("спрноменклатура", Text(IDC_STYLE_SAMPLE));
        return true;
    }}, IDCANCEL);
    // The style selected last is where the next opening starts.
    EXPECT_EQ(StyleIndex::UserKeyWords, m_dlg.m_nCurStyle);
}

// Where the sample's first letter sits in its box and how far its text reaches, in
// the style's own font: the box shows it whole when both lie inside.
struct SampleReach {
    // Pixels inside the sample box: where its first letter starts, where the text ends, and the
    // width of the box.
    LONG nLeft, nRight, nWidth;
};

SampleReach MeasureSample(HWND hSample, const StyleEntry& style) {
    // The position is relative to the box and turns negative when the text has scrolled to the
    // left, which hides its start.
    POINTL pt = {};
    ::SendMessageA(hSample, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&pt), 0);
    RECT rc;
    ::GetClientRect(hSample, &rc);
    char szText[256] = "";
    ::GetWindowTextA(hSample, szText, sizeof(szText));
    HDC hDC = ::GetDC(hSample);
    HFONT hFont = ::CreateFontA(-MulDiv(style.m_nSize, ScreenPixelsPerInch(), 72), 0, 0, 0,
                                style.m_bBold ? FW_BOLD : FW_NORMAL, style.m_bItalic, style.m_bUnderline,
                                FALSE, RUSSIAN_CHARSET, 0, 0, 0, 0, style.m_strFont);
    // The previous font is kept because the new one has to be taken out of the context before it
    // can be deleted.
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE size = {};
    ::GetTextExtentPoint32A(hDC, szText, lstrlenA(szText), &size);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::ReleaseDC(hSample, hDC);
    // Right end is start plus measured width: a text 60 pixels wide starting at 4 ends at 64.
    return {pt.x, pt.x + size.cx, rc.right};
}

// Every style's sample shows whole at its default font; one too wide for the box still
// shows its start.
TEST_F(SettingsDialog, SamplesShowWholeAtTheirDefaultFont) {
    m_dlg.LoadSettings();
    std::vector<std::string> cut;
    SampleReach big = {};
    Run({[&] {
        if (!Up())
            return false;
        for (int nStyle = 0; nStyle < StyleIndex::Count; nStyle++) {
            SelectStyle(nStyle);
            // Styles without a sample text have nothing to measure.
            if (Text(IDC_STYLE_SAMPLE).empty())
                continue;
            const SampleReach reach = MeasureSample(Item(IDC_STYLE_SAMPLE), m_dlg.Style(nStyle));
            // Samples that do not fit are collected instead of failing at once, so that one run
            // names them all with their numbers.
            if (reach.nLeft < 0 || reach.nRight > reach.nWidth)
                cut.push_back(Text(IDC_STYLE_SAMPLE) + " from " + std::to_string(reach.nLeft) + " to " +
                              std::to_string(reach.nRight) + " in " + std::to_string(reach.nWidth));
        }
        // A long first word of the list stands for the additional keywords.
        SetText(IDC_WORD_EDIT, "обработкапроведениядокументаприходнаянакладная");
        Click(IDC_WORD_ADD);
        SelectStyle(StyleIndex::UserKeyWords);
        big = MeasureSample(Item(IDC_STYLE_SAMPLE), m_dlg.UserKeyWords);
        return true;
    }}, IDCANCEL);
    EXPECT_EQ(std::vector<std::string>(), cut);
    // Guards the check below: if the word did fit, seeing its first letter would prove nothing
    // about texts too wide for the box.
    EXPECT_GT(big.nRight, big.nWidth) << "the long word is too wide for the box";
    EXPECT_GE(big.nLeft, 0) << "the sample starts at its first letter";
}

TEST_F(SettingsDialog, DateSampleIsTodayAsALiteral) {
    const CDate day(2007, 3, 5);
    // The override holds for the whole process, so it is lifted right after the run; otherwise
    // later tests would see this date.
    CDate::OverrideCurrentDate(&day);
    m_dlg.LoadSettings();
    std::string strSample;
    Run({[&] {
        if (!Up())
            return false;
        SelectStyle(StyleIndex::Date);
        strSample = Text(IDC_STYLE_SAMPLE);
        return true;
    }}, IDCANCEL);
    CDate::OverrideCurrentDate(NULL);
    // Day and month come without leading zeros.
    EXPECT_EQ("'5.3.2007'", strSample);
}

TEST_F(SettingsDialog, SelectionColourMenu) {
    m_dlg.LoadSettings();
    bool bMenuShown = false;
    CHARFORMAT keep = {};
    Run({[&] {
             if (!Up())
                 return false;
             SelectStyle(StyleIndex::SelText);
             Click(IDC_STYLE_FORE);  // runs the menu's own loop until the next step ends it
             return true;
         },
         [&] {
             // "#32768" is the window class of popup menus. The search is repeated on later ticks
             // until the menu is visible.
             HWND hMenu = ::FindWindowA("#32768", NULL);
             if (!hMenu || !::IsWindowVisible(hMenu))
                 return false;
             // The menu is closed without a choice. The next step sends the menu commands
             // directly, so no mouse or key has to be imitated.
             bMenuShown = true;
             ::EndMenu();
             return true;
         },
         [&] {
             ::SendMessageA(m_dlg.m_hWnd, WM_COMMAND, ID_SELFORE_KEEP, 0);
             EXPECT_EQ(0, m_dlg.InvertSelection);
             EXPECT_EQ(0xFE0000u, m_dlg.SelText.m_crFore);
             keep = SampleFormat();
             ::SendMessageA(m_dlg.m_hWnd, WM_COMMAND, ID_SELFORE_INVERT, 0);
             // Inverting sets the flag and also replaces the text colour, 0xFE0000 before and
             // 0x00FFFF after. Choosing an own colour below clears the flag again.
             EXPECT_EQ(1, m_dlg.InvertSelection);
             EXPECT_EQ(0x00FFFFu, m_dlg.SelText.m_crFore);
             // A colour of its own: the colour dialog runs until the next step.
             ::SendMessageA(m_dlg.m_hWnd, WM_COMMAND, ID_SELFORE_CHOOSE, 0);
             return true;
         },
         [&] { return ChooseColour("10", "20", "30"); }},
        IDCANCEL);
    EXPECT_TRUE(bMenuShown);
    EXPECT_EQ(0xFE0000u, keep.crTextColor);
    // Changes of the style area stay after Cancel.
    EXPECT_EQ(0, m_dlg.InvertSelection);
    EXPECT_EQ(RGB(10, 20, 30), m_dlg.SelText.m_crFore);
}

TEST_F(SettingsDialog, EditorBackgroundCarriesTheStylesThatShareIt) {
    m_dlg.LoadSettings();
    // These two are given the editor's background, and Comment a different one, so that the
    // outcome does not hang on their defaults.
    m_dlg.UserKeyWords.m_crBack = 0xFFFFFF;
    m_dlg.Bracket.m_crBack = 0xFFFFFF;
    m_dlg.Comment.m_crBack = 0x123456;
    Run({[&] {
             if (!Up())
                 return false;
             SelectStyle(StyleIndex::BackGround);
             Click(IDC_STYLE_BACK);
             return true;
         },
         [&] { return ChooseColour("0", "0", "0"); }},
        IDCANCEL);
    EXPECT_EQ(0u, m_dlg.BackGround.m_crBack);
    // These styles had the old background and follow it to black.
    for (int nStyle : {StyleIndex::KeyWord, StyleIndex::Number, StyleIndex::String,
                       StyleIndex::Identifier, StyleIndex::Operator, StyleIndex::UserKeyWords,
                       StyleIndex::Bracket})
        EXPECT_EQ(0u, m_dlg.Style(nStyle).m_crBack) << nStyle;
    EXPECT_EQ(0x123456u, m_dlg.Comment.m_crBack);  // it had a colour of its own
    // Having the same colour is not enough: Date and GlobalMethods are white too, yet keep their
    // own background.
    EXPECT_EQ(0xFFFFFFu, m_dlg.Date.m_crBack);
    EXPECT_EQ(0xFFFFFFu, m_dlg.GlobalMethods.m_crBack);
}

TEST_F(SettingsDialog, FontDialogHasNoColourAndNoStrikeoutAndTheCyrillicScript) {
    const int kScriptBox = 1140;
    m_dlg.LoadSettings();
    std::vector<int> visible;
    int nScript = -1;
    bool bOpened = false;
    // A copy by value, to compare with after the font dialog has written to the style.
    const StyleEntry before = m_dlg.KeyWord;
    Run({[&] {
             if (!Up())
                 return false;
             Click(IDC_STYLE_FONT);
             return true;
         },
         [&] {
             HWND hFont = FindCommonDialog(m_dlg.m_hWnd);
             if (!hFont)
                 return false;
             bOpened = true;
             for (int nControl : {1139, 1040, 1091, 1041}) {
                 // A control that does not exist gives a NULL window and so counts as not visible.
                 if (::IsWindowVisible(::GetDlgItem(hFont, nControl)))
                     visible.push_back(nControl);
             }
             HWND hScript = ::GetDlgItem(hFont, kScriptBox);
             // The item data of the selected script is its character set number.
             nScript = static_cast<int>(
                 ::SendMessageA(hScript, CB_GETITEMDATA, ::SendMessageA(hScript, CB_GETCURSEL, 0, 0), 0));
             ::SendMessageA(hFont, WM_COMMAND, IDOK, 0);
             return true;
         }},
        IDCANCEL);
    // Without this check a font dialog that was not found would show only as odd values below.
    EXPECT_TRUE(bOpened);
    EXPECT_EQ(std::vector<int>{1041}, visible);  // underline stays
    EXPECT_EQ(RUSSIAN_CHARSET, nScript) << "the script of the editor's texts";
    // OK on the font it started with gives the style back as it was.
    EXPECT_EQ(Str(before.m_strFont), Str(m_dlg.KeyWord.m_strFont));
    EXPECT_EQ(before.m_nSize, m_dlg.KeyWord.m_nSize);
    EXPECT_EQ(0, m_dlg.KeyWord.m_bBold);
    EXPECT_EQ(0, m_dlg.KeyWord.m_bItalic);
}

TEST(StyleFont, ChosenFontGivesTheStyle) {
    struct Case {
        LONG lfHeight, lfWeight;
        BYTE bItalic, bUnderline;
        int nPixelsPerInch;
        int nSize;
        BOOL bBold;
    };
    // Sizes are pixels times 72 over dpi, rounded: 13 at 96 gives 9.75, so 10; 16 at 120 gives
    // 9.6, so 10; 11 at 96 gives 8.25, so 8. Only a weight of exactly 700 counts as bold; 600 and
    // 800 do not.
    const Case cases[] = {
        {-13, 700, 0, 0, 96, 10, 1}, {-13, 600, 0, 0, 96, 10, 0}, {-13, 400, 1, 1, 96, 10, 0},
        {-16, 800, 0, 0, 120, 10, 0}, {-11, 700, 0, 0, 96, 8, 1},
    };
    for (const Case& c : cases) {
        LOGFONT lf = {};
        lf.lfHeight = c.lfHeight;
        lf.lfWeight = c.lfWeight;
        lf.lfItalic = c.bItalic;
        lf.lfUnderline = c.bUnderline;
        strcpy(lf.lfFaceName, "Tahoma");
        StyleEntry style = {};
        TakeChosenFont(lf, c.nPixelsPerInch, style);
        EXPECT_EQ(c.nSize, style.m_nSize) << c.lfHeight << " at " << c.nPixelsPerInch;
        EXPECT_EQ(c.bBold, style.m_bBold) << c.lfWeight;
        EXPECT_EQ(c.bItalic ? 1 : 0, style.m_bItalic);
        EXPECT_EQ(c.bUnderline ? 1 : 0, style.m_bUnderline);
        EXPECT_EQ("Tahoma", Str(style.m_strFont));
    }
    // Points to twips through whole pixels: 10 pt at 96 dpi is 13 pixels.
    EXPECT_EQ(195, PointsToTwips(10, 96));
    // 10 points at 120 dpi are 16.67 pixels, rounded to 17; at 1440 twips to the inch that is 17 *
    // 1440 / 120 = 204.
    EXPECT_EQ(204, PointsToTwips(10, 120));  // 17 pixels
}

}  // namespace
