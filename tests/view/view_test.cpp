// Opening documents in the editor view: text, language, menu, read-only look and
// the list of open views.
#include <gtest/gtest.h>

#include <set>

#include "../support/pump.h"
#include "view/keyword_lists.h"
#include "view_fixture.h"

namespace {

// "wend" is a VBScript keyword only, "var" a JavaScript and a built-in one.
const char szProbe[] = "wend var";
// "wend" takes bytes 0 to 3 and the blank byte 4, so 5 is the first letter of "var". Changing the
// probe text means changing this offset too.
const int nPosVar = 5;

// Adds nothing to the fixture; it only gives these tests their suite name. Each Open() first
// closes the frame of the one before, so a test that opens several documents has a single view
// alive at a time.
class EditorView : public ViewFixture {};

// Runs without the fixture, so no frame or settings are prepared: the view is only constructed.
// The host's name is carried by a record of its own, whose base is the host's class, so the two
// records share a name and differ by address, which is what IsKindOf compares.
TEST(EditorViewRecord, CarriesTheHostNameAndCreatesTheView) {
    const CRuntimeClass *pClass = RUNTIME_CLASS(CVexiloView);
    EXPECT_STREQ(pClass->m_lpszClassName, "CBodyTextView");
    EXPECT_EQ(pClass->m_nObjectSize, static_cast<int>(sizeof(CVexiloView)));
    // The value MFC's macros give to a class that can be created dynamically but not serialized.
    EXPECT_EQ(pClass->m_wSchema, 0xFFFFu);
    EXPECT_EQ(pClass->GetBaseClass(), RUNTIME_CLASS(CBodyTextView));
    EXPECT_NE(pClass, RUNTIME_CLASS(CBodyTextView));

    // CreateObject is not a const member, hence the cast.
    CObject *pObject = const_cast<CRuntimeClass *>(pClass)->CreateObject();
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetRuntimeClass(), pClass);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CTextEditor)));
    CVexiloView *pView = static_cast<CVexiloView *>(pObject);
    EXPECT_TRUE(pView->IsSyncIdle());
    EXPECT_FALSE(pView->SkipsNextSelection());
    EXPECT_FALSE(pView->m_bModuleDoc || pView->m_bColourised || pView->m_bAllowHostScroll ||
                 pView->LastReplaceDeleted() || pView->m_bTextLoaded);
    EXPECT_EQ(pView->GetEditorWnd(), nullptr);
    // Deleted directly because no window was ever created; a view with a window is deleted by MFC
    // when that window is destroyed.
    delete pObject;
}

// Without a window there is no editor component to call, so the wrapper must report the message
// number and return 0. The boxes are cleared by hand because no fixture SetUp does it here.
TEST(EditorViewUncreated, SendSciMessageNamesTheMessageAndAnswersZero) {
    MessageBoxes().Clear();
    CVexiloView *pView =
        static_cast<CVexiloView *>(RUNTIME_CLASS(CVexiloView)->CreateObject());
    EXPECT_EQ(pView->SendSciMessage(SCI_GETCURRENTPOS, 0, 0), 0);
    ASSERT_EQ(MessageBoxes().Texts().size(), 1u);
    EXPECT_EQ(MessageBoxes().Texts()[0],
              "SendSciMessage: pDirectFunction or pDirectPointer is NULL while sending msg 2008");
    delete pView;
}

// The text is given with a bare LF and comes back from both the editor and the document with CR
// LF, while the document stays unmodified: loading text into the component must not count as an
// edit.
TEST_F(EditorView, OpensTheDocumentTextWithoutTouchingTheDocument) {
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>("Процедура Тест()\nКонецПроцедуры", "C:\\t.txt");
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetEditorWnd(), &pView->m_wndEditor);
    EXPECT_EQ(pView->m_wndEditor.GetDlgCtrlID(), 10017);
    // The component keeps the host's CR LF lines.
    EXPECT_EQ(EditorText(pView), "Процедура Тест()\r\nКонецПроцедуры");
    EXPECT_TRUE(pView->m_bTextLoaded && pView->m_bColourised && pView->IsSyncIdle());
    EXPECT_FALSE(pView->m_bModuleDoc);
    EXPECT_EQ(pView->m_strModuleKey, "C:\\t.txt");
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetText(), "Процедура Тест()\r\nКонецПроцедуры");
    EXPECT_TRUE(MessageBoxes().Texts().empty());
}

TEST_F(EditorView, ComponentCoversTheClientAreaWithItsBorderOutside) {
    CVexiloView *pView = Open(NewDoc<CBodyTextDoc>("x", "C:\\t.txt"));
    ASSERT_NE(pView, nullptr);
    // Resizing sends WM_SIZE before MoveWindow returns, so the editor's rectangle can be read at
    // once, without pumping messages.
    pView->MoveWindow(0, 0, 300, 200, TRUE);
    CRect rcClient, rcEditor;
    pView->GetClientRect(&rcClient);
    pView->m_wndEditor.GetWindowRect(&rcEditor);
    // GetWindowRect answers in screen coordinates; both corners are brought into the view's client
    // coordinates to be comparable with rcClient.
    pView->ScreenToClient(&rcEditor.TopLeft());
    pView->ScreenToClient(&rcEditor.BottomRight());
    // The editor is two pixels larger on each side: a client area of 300 by 200 gives (-2, -2,
    // 302, 202), and the view clips the border away.
    EXPECT_EQ(rcEditor, CRect(-2, -2, rcClient.right + 2, rcClient.bottom + 2));
}

TEST_F(EditorView, ChoosesTheLanguageByTheExtension) {
    // Style numbers belong to a lexer, so the same number can mean different things: 3 is a
    // keyword for VBScript and for the built-in language, 7 an identifier. Two words are probed
    // because the pair of styles tells the three languages apart. The upper-case ".VBS" also holds
    // the choice to ignoring case.
    const struct {
        LPCSTR pszPath;
        int nStyleWend;  // the probe's styles under the lexer chosen
        int nStyleVar;
    } cases[] = {
        {"C:\\ext\\Backup.VBS", 3, 7},  // VBScript: keyword, identifier
        {"C:\\ext\\Export.js", 11, 5},  // JavaScript: identifier, word
        {".vbs", 7, 3},                 // a leading dot names no extension: built-in
        {"Module", 7, 3},               // no extension: built-in
        {"C:\\ext.d\\Module", 7, 3},    // a dot before the last one is no extension either
    };
    for (const auto &c : cases) {
        CVexiloView *pView = Open(NewDoc<CBodyTextDoc>(szProbe, c.pszPath));
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(StyleAt(pView, 0), c.nStyleWend) << c.pszPath;
        EXPECT_EQ(StyleAt(pView, nPosVar), c.nStyleVar) << c.pszPath;
    }
}

// The user's word is stored in lower case with a trailing blank and must still match the
// mixed-case spelling in the text. Style 8 sets it apart from the built-in keywords, which get 3,
// and from plain identifiers, which get 7.
TEST_F(EditorView, BuiltinLanguageGetsTheUsersWordsAsItsSecondSet) {
    Settings().CustomKeyWords = "глфункция ";
    CVexiloView *pView = Open(NewDoc<CBodyTextDoc>("ГлФункция(1);", "C:\\m.txt"));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(StyleAt(pView, 0), 8);
}

// Splits at every blank and keeps empty pieces, so that stray blanks can be detected: "a  b" gives
// "a", "", "b". The terminating null also ends a word, so an empty list gives one empty word and
// front() and back() are valid for any list.
std::vector<std::string> Words(const char *pszList) {
    std::vector<std::string> words;
    std::string word;
    for (const char *p = pszList;; ++p) {
        if (*p == ' ' || *p == '\0') {
            words.push_back(word);
            word.clear();
            if (*p == '\0')
                break;
        } else {
            word += *p;
        }
    }
    return words;
}

// The counts pin the lists exactly. The built-in one has 367 entries but 360 distinct words, so
// seven entries are repeats; a new word raises both numbers, a further repeat only the first.
TEST(KeywordLists, HoldEveryWordOnceSeparatedBySingleBlanks) {
    const struct {
        const char *pszList;
        size_t nWords, nDistinct;
        const char *pszFirst, *pszLast;
    } lists[] = {
        {g_szBuiltinKeyWords, 367, 360, "процедура", "raise"},
        {g_szVBScriptKeyWords, 151, 151, "addhandler", "xor"},
        {g_szJavaScriptKeyWords, 59, 59, "abstract", "false"},
    };
    for (const auto &list : lists) {
        const auto words = Words(list.pszList);
        EXPECT_EQ(words.size(), list.nWords) << list.pszFirst;
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), list.nDistinct)
            << list.pszFirst;
        EXPECT_EQ(words.front(), list.pszFirst);
        EXPECT_EQ(words.back(), list.pszLast);
        for (const std::string &word : words)
            EXPECT_FALSE(word.empty()) << list.pszFirst;  // no double or edge blanks
    }
}

// A word spelt partly in Latin and partly in Cyrillic letters that look the same
// can never match what a user types.
TEST(KeywordLists, SpellEachWordInOneAlphabet) {
    for (const char *pszList : {g_szBuiltinKeyWords, g_szVBScriptKeyWords, g_szJavaScriptKeyWords}) {
        for (const std::string &word : Words(pszList)) {
            bool bLatin = false, bCyrillic = false;
            // The bytes are taken as unsigned, since with a signed char no Cyrillic byte would
            // reach 0x80. Digits and underscores set neither flag and may appear in any word.
            for (unsigned char ch : word) {
                bLatin = bLatin || (ch >= 'a' && ch <= 'z');
                bCyrillic = bCyrillic || ch >= 0x80;
            }
            EXPECT_FALSE(bLatin && bCyrillic) << word;
        }
    }
}

// Covers both ways a help text is known to the configuration: by its kind with a real ID, and as a
// description document with ID -1, for which AddToConfig registers no metadata object. Skipped
// texts keep style 0; otherwise "var" gets 3, the built-in keyword style.
TEST_F(EditorView, HelpTextsStayPlainOnlyWhenDescriptionsAreSkipped) {
    for (BOOL bSkip : {TRUE, FALSE}) {
        Settings().SkipDescriptions = bSkip;
        CBodyTextDoc *pHelp = NewDoc<CBodyTextDoc>(szProbe);
        AddToConfig(pHelp, 7, "UserHelp", "Справка.Счет", "Help\\Invoice.txt");
        CMDDescriptionDoc *pDescr = NewDoc<CMDDescriptionDoc>(szProbe);
        AddToConfig(pDescr, -1, "Description", "Описание", "Descriptions\\Receipt.txt");
        // The casts give both pointers one type, without which the braced list cannot be deduced.
        for (CDocument *pDoc : {static_cast<CDocument *>(pHelp), static_cast<CDocument *>(pDescr)}) {
            CVexiloView *pView = Open(pDoc);
            ASSERT_NE(pView, nullptr);
            EXPECT_EQ(StyleAt(pView, nPosVar), bSkip ? 0 : 3)
                << pView->m_strModuleKey << " skip " << bSkip;
        }
    }
}

// A configuration document is keyed by its full name, not by its path, and its view is in
// g_listViews just as long as its window lives. A document opened from a plain file never enters
// the list.
TEST_F(EditorView, ModuleDocumentsOfTheConfigurationJoinTheListOfViews) {
    CWBModuleDoc *pModule = NewDoc<CWBModuleDoc>("Перем А;");
    AddToConfig(pModule, 12, "Module", "Документ.Счет.Модуль", "Documents\\Invoice.txt");
    CVexiloView *pView = Open(pModule);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->m_bModuleDoc);
    EXPECT_EQ(pView->m_strModuleKey, "Документ.Счет.Модуль");
    EXPECT_EQ(GetDocumentID(pModule), 12);
    ASSERT_EQ(g_listViews.GetCount(), 1);
    EXPECT_EQ(g_listViews.GetHead(), pView);
    Close();
    EXPECT_EQ(g_listViews.GetCount(), 0);

    CVexiloView *pFileView = Open(NewDoc<CBodyTextDoc>("x", "C:\\file.txt"));
    ASSERT_NE(pFileView, nullptr);
    EXPECT_EQ(g_listViews.GetCount(), 0);
}

TEST_F(EditorView, OpensFoldedUnmodifiedAndWithTheHostBookmarks) {
    Settings().FoldMethodsOnOpen = TRUE;
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(
        "Процедура А()\r\n\tБ = 1;\r\nКонецПроцедуры\r\n\r\nВ = 2;", "C:\\t.txt");
    pDoc->SetBookMark(1, TRUE);
    pDoc->SetBookMark(4, TRUE);
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0), 0);
    EXPECT_EQ(pView->SendSciMessage(SCI_NEXTMODLINE, static_cast<uptr_t>(-1)), -1);
    // SCI_MARKERGET returns a bit mask with one bit per marker number; the mask 1 looks at marker
    // 0 alone, so other markers on a line do not disturb the check.
    for (int nLine = 0; nLine < 5; ++nLine)
        EXPECT_EQ(pView->SendSciMessage(SCI_MARKERGET, nLine) & 1, nLine == 1 || nLine == 4)
            << nLine;
}

TEST(ModuleKey, NullDocument) {
    EXPECT_EQ(GetModuleKey(nullptr), "");
    EXPECT_EQ(GetDocumentID(nullptr), -1);
}

// The first list does not wait for every header of a long module: they are read at the
// first idle moment after the view showed, and not where no list can open.
TEST_F(EditorView, ProceduresReadOnceTheShownViewIsIdle) {
    for (const BOOL bReadOnly : {FALSE, TRUE}) {
        Settings().ReadOnlyMode = bReadOnly;
        CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>("Процедура А()\r\nКонецПроцедуры\r\n", "C:\\t.txt");
        CVexiloView *pView = Open(pDoc);
        ASSERT_NE(pView, nullptr);
        EXPECT_FALSE(pView->m_completion.procedures.IsRead());
        // The component's first paint, as the shown frame would have it.
        pView->m_wndEditor.SendMessage(WM_PAINT);
        // Waits at most 25 rounds of 20 ms, about half a second, and stops as soon as the headers
        // are read. In the read-only pass the loop runs to its end, which is what shows that they
        // stay unread.
        for (int i = 0; i < 25 && !pView->m_completion.procedures.IsRead(); i++) {
            Sleep(20);
            PumpMessages();
        }
        EXPECT_EQ(pView->m_completion.procedures.IsRead(), !bReadOnly) << bReadOnly;
        Close();
    }
}

// Four different colours make each answer name the setting it came from.
TEST_F(EditorView, ReadOnlyAppearanceFollowsTheDocument) {
    CSettingsDlg &s = Settings();
    s.LineNumbers.m_crFore = 0x111111;
    s.LineNumbers.m_crBack = 0x222222;
    s.LineNumbersRO.m_crFore = 0x333333;
    s.LineNumbersRO.m_crBack = 0x444444;
    s.ReadOnlyMode = TRUE;
    CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>("x", "C:\\t.txt");
    CVexiloView *pView = Open(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pDoc->IsReadOnly());
    EXPECT_EQ(pView->SendSciMessage(SCI_GETREADONLY), 1);
    EXPECT_EQ(pView->SendSciMessage(SCI_STYLEGETFORE, STYLE_LINENUMBER), 0x333333);
    EXPECT_EQ(pView->SendSciMessage(SCI_STYLEGETBACK, STYLE_LINENUMBER), 0x444444);

    // ReadOnlyMode is still TRUE here, yet the ordinary colours are expected: the appearance is
    // taken from the document's state, not from the setting that made it read-only on opening.
    pDoc->SetReadOnly(FALSE);
    pView->ApplyReadOnlyAppearance();
    EXPECT_EQ(pView->SendSciMessage(SCI_GETREADONLY), 0);
    EXPECT_EQ(pView->SendSciMessage(SCI_STYLEGETFORE, STYLE_LINENUMBER), 0x111111);
    EXPECT_EQ(pView->SendSciMessage(SCI_STYLEGETBACK, STYLE_LINENUMBER), 0x222222);

    // Without the numbers margin the digits take the margin's colour.
    s.ShowLineNumbersMargin = FALSE;
    pView->ApplyReadOnlyAppearance();
    EXPECT_EQ(pView->SendSciMessage(SCI_STYLEGETFORE, STYLE_LINENUMBER), 0x222222);
}

TEST_F(EditorView, LineNumberMarginFitsTheFontOfTheReadOnlyNumbers) {
    Settings().LineNumbersRO.m_nSize = 24;
    Settings().ReadOnlyMode = TRUE;
    CVexiloView *pView = Open(NewDoc<CBodyTextDoc>("x", "C:\\t.txt"));
    ASSERT_NE(pView, nullptr);
    const int nDigit = static_cast<int>(
        pView->SendSciMessage(SCI_TEXTWIDTH, STYLE_LINENUMBER, reinterpret_cast<sptr_t>("9")));
    // Shows that the 24-point size has reached the line number style; otherwise the width below
    // could agree with a smaller font.
    EXPECT_GT(nDigit, 12);
    // Room for five digits and five pixels: a digit 20 pixels wide gives a margin of 105.
    EXPECT_EQ(pView->SendSciMessage(SCI_GETMARGINWIDTHN, 0), 5 * nDigit + 5);
}

// Lists a menu as pairs of command ID and text, in order. A separator comes out as ID 0 with an
// empty text, which is why szText is emptied on each pass.
std::vector<std::pair<UINT, std::string>> MenuItems(HMENU hMenu) {
    std::vector<std::pair<UINT, std::string>> items;
    for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
        char szText[256] = "";
        GetMenuStringA(hMenu, i, szText, sizeof(szText), MF_BYPOSITION);
        items.emplace_back(GetMenuItemID(hMenu, i), szText);
    }
    return items;
}

TEST_F(EditorView, EmbeddedMenuFollowsThePopupOfThePlugin) {
    HMENU hMenu = CreateMenu();
    HMENU hFile = CreatePopupMenu();
    HMENU hText = CreatePopupMenu();
    AppendMenuA(hText, MF_STRING, 33000, "Найти");
    AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "Файл");
    AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hText), "Текст");
    Settings().EmbedMenu = TRUE;
    MenuDoc *pDoc = NewDoc<MenuDoc>("x", "C:\\t.txt");
    pDoc->m_hMenu = hMenu;
    ASSERT_NE(Open(pDoc), nullptr);

    // Loads a fresh copy of the plug-in's menu resource, so the expected items come from the
    // resource and not from the menu under test.
    HMENU hPlugin = GetSubMenu(LoadMenuA(g_hInstance, MAKEINTRESOURCEA(105)), 0);
    ASSERT_NE(hPlugin, nullptr);
    auto expected = MenuItems(hPlugin);
    // Twelve commands and two separators, then the three of procedure navigation and
    // find references after a separator of their own, and the two of block faults after
    // another one.
    ASSERT_EQ(expected.size(), 22u);
    // Both inserts go to the front, so they are made in reverse: the result is the host's own
    // "Найти", a separator, then the plug-in's 22 items, 24 in all.
    expected.insert(expected.begin(), {0u, ""});
    expected.insert(expected.begin(), {33000u, "Найти"});
    EXPECT_EQ(MenuItems(hText), expected);
    EXPECT_EQ(GetMenuItemCount(hFile), 0);
    // A second module window on the same (shared) menu adds nothing.
    MenuDoc *pOther = NewDoc<MenuDoc>("y", "C:\\u.txt");
    pOther->m_hMenu = hMenu;
    // Open() closes the first window before creating the second, so the menu must hold the same 24
    // items after a closing and a new opening.
    ASSERT_NE(Open(pOther), nullptr);
    EXPECT_EQ(MenuItems(hText), expected);
    DestroyMenu(hMenu);
}

TEST_F(EditorView, NoMenuToEmbedIntoIsNoFailure) {
    Settings().EmbedMenu = TRUE;
    // The document's m_hMenu is left NULL, so GetDefaultMenu returns no menu although embedding is
    // on; the view must open without a message box.
    CVexiloView *pView = Open(NewDoc<MenuDoc>("x", "C:\\t.txt"));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(MessageBoxes().Texts().empty());
}

}  // namespace
