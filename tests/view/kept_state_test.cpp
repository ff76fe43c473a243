// Where a module was left, for modules of every kind: across the closing of its window,
// across a new start of the process (the record read back from the configuration's
// file), with the text changed meanwhile, and with two processes writing one file.
#include <gtest/gtest.h>

#include <string>

#include "kept_state_fixture.h"
#include "support/message_line.h"
#include "support/mod_mark_block.h"
#include "support/plugin_globals.h"

namespace {

// Sixty lines: a procedure (lines 0 to 3) and a condition (lines 40 to 42).
std::string ModuleText(const char *pszLine = "Г") {
    std::string text = "Процедура А()\r\n\tБ = 1;\r\n\tВ = 2;\r\nКонецПроцедуры\r\n";
    for (int i = 4; i < 40; ++i)
        text += std::string(pszLine) + " = " + std::to_string(i) + ";\r\n";
    text += "Если Г = 1 Тогда\r\n\tГ = 2;\r\nКонецЕсли;\r\n";
    for (int i = 43; i < 59; ++i)
        text += "Д = " + std::to_string(i) + ";\r\n";
    return text + "Е = 0;";
}

class KeptStates : public KeptStateFixture {
protected:
    void SetUp() override {
        KeptStateFixture::SetUp();
        Settings().FoldMethodsOnOpen = TRUE;
        Settings().FoldConditionsOnOpen = FALSE;
    }

    // The global module of the configuration, or an external file without an ID.
    CBodyTextDoc *NewModule(const std::string &text, bool bInConfig = true) {
        CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(text.c_str(), bInConfig ? "" : "C:\\ext\\Backup.txt");
        if (bInConfig)
            AddToConfig(pDoc, 1, "Global", "ГлобальныйМодуль", "Global.txt");
        return pDoc;
    }
    // What the user does before closing: the procedure unfolded, the condition folded,
    // the caret at line 59 column 4 (the host's selection), a bookmark, line 50 edited.
    void WorkIn(CVexiloView *pView, CTextDocument *pDoc) {
        pView->SendSciMessage(SCI_FOLDLINE, 0, SC_FOLDACTION_EXPAND);
        pView->SendSciMessage(SCI_FOLDLINE, 40, SC_FOLDACTION_CONTRACT);
        pView->SendSciMessage(SCI_INSERTTEXT, Pos(pView, 1, 50), reinterpret_cast<sptr_t>("y"));
        pDoc->SetBookMark(45, TRUE);
        pView->MoveCaret(CPoint(4, 59), CPoint(4, 59), TRUE);
        Pump();
    }
    static std::vector<int> ModifiedLines(CVexiloView *pView) {
        const int nLines = static_cast<int>(pView->SendSciMessage(SCI_GETLINECOUNT));
        ModMarkBlock marks(static_cast<size_t>(nLines));
        pView->SendSciMessage(SCI_GETMODMARKS, marks.Param());
        std::vector<int> lines;
        for (int i = 0; i < nLines; ++i) {
            if (marks[static_cast<size_t>(i)])
                lines.push_back(i);
        }
        return lines;
    }
    void ExpectAsLeft(CVexiloView *pView) {
        EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0)) << "the procedure stays unfolded";
        EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 40)) << "the condition stays folded";
        EXPECT_EQ(pView->m_ptSelEnd, CPoint(4, 59)) << "the host's caret";
        EXPECT_EQ(pView->m_wndEditor.PointAt(static_cast<int>(pView->SendSciMessage(SCI_GETCURRENTPOS))),
                  CPoint(4, 59))
            << "the component's caret";
        EXPECT_EQ(MarginBookmarks(pView), std::vector<int>{45});
    }

};

TEST_F(KeptStates, ModuleOpensAsLeftAfterItsWindowClosedAndAfterANewStart) {
    CBodyTextDoc *pDoc = NewModule(ModuleText());
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0)) << "folded on a first opening";
    WorkIn(pView, pDoc);
    CloseView(pView);
    EXPECT_NE(StateFile().find("ГлобальныйМодуль\t"), std::string::npos) << "written at the closing";

    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    ExpectAsLeft(pView);
    const std::vector<int> marked = ModifiedLines(pView);
    EXPECT_EQ(marked, std::vector<int>{50}) << "the markers are still true within the run";
    CloseView(pView);

    // A new start: the host knows nothing of the module but its saved text.
    const std::string strSaved = HostText(pDoc);
    g_keptStates.Reset();
    CBodyTextDoc *pAgain = NewModule(strSaved);
    pView = OpenView(pAgain);
    ASSERT_NE(pView, nullptr);
    ExpectAsLeft(pView);
    EXPECT_EQ(HostBookmarks(pAgain), std::vector<int>{45}) << "the bookmark is the host's again";
    EXPECT_TRUE(ModifiedLines(pView).empty()) << "the host forgot the changes";
    EXPECT_EQ(HostText(pAgain), strSaved);
}

// The file edited between two runs: the caret and scroll come back within the new
// text, the folds and bookmarks of the old one do not.
TEST_F(KeptStates, TextChangedOutsideBringsBackOnlyTheCaretWithinTheText) {
    CBodyTextDoc *pDoc = NewModule(ModuleText());
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    WorkIn(pView, pDoc);
    CloseView(pView);
    const std::string strFile = StateFile();
    ASSERT_FALSE(strFile.empty());

    const struct {
        const char *pszName;
        std::string strText;
        CPoint ptCaret;
    } aCases[] = {
        {"same lines, one changed", ModuleText("Ж"), CPoint(4, 59)},
        {"cut to ten lines", ModuleText().substr(0, ModuleText().find("Г = 10;")), CPoint(0, 10)},
        {"line 59 shorter", ModuleText().substr(0, ModuleText().rfind("Е = 0;")) + "Е", CPoint(1, 59)},
    };
    for (const auto &c : aCases) {
        // Each case starts a new run from the record of the first text.
        g_keptStates.Reset();
        WriteStateFile(strFile);
        CBodyTextDoc *pOther = NewModule(c.strText);
        pView = OpenView(pOther);
        ASSERT_NE(pView, nullptr) << c.pszName;
        EXPECT_EQ(pView->m_ptSelEnd, c.ptCaret) << c.pszName;
        EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0)) << c.pszName << ": folded as on a first opening";
        EXPECT_TRUE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 40)) << c.pszName;
        EXPECT_TRUE(HostBookmarks(pOther).empty()) << c.pszName;
        EXPECT_EQ(HostText(pOther), c.strText) << c.pszName;
        CloseViews();
    }
}

TEST_F(KeptStates, ExternalFileAndSplitViewsAndTheSwitchOff) {
    CBodyTextDoc *pDoc = NewModule(ModuleText(), false);
    CVexiloView *pFirst = OpenView(pDoc);
    ASSERT_NE(pFirst, nullptr);
    WorkIn(pFirst, pDoc);
    // A second pane starts where the first one is, not where a closed window was.
    pFirst->SendSciMessage(SCI_FOLDLINE, 0, SC_FOLDACTION_CONTRACT);
    CVexiloView *pSecond = OpenView(pDoc);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_FALSE(pSecond->SendSciMessage(SCI_GETFOLDEXPANDED, 0));
    CloseView(pSecond);
    pFirst->SendSciMessage(SCI_FOLDLINE, 0, SC_FOLDACTION_EXPAND);
    CloseView(pFirst);

    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    ExpectAsLeft(pView);
    EXPECT_TRUE(ModifiedLines(pView).empty()) << "a file of its own may have been saved or given up";
    CloseView(pView);

    Settings().KeepModuleState = FALSE;
    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(pView->SendSciMessage(SCI_GETFOLDEXPANDED, 0)) << "switched off: as on a first opening";
    EXPECT_EQ(pView->m_ptSelEnd, CPoint(0, 0));
}

// A state file that cannot be written is told on the message line once a closing, with
// no box; the record is still the run's, and the next closing that can write keeps it.
TEST_F(KeptStates, AFailedWriteIsToldOnTheMessageLineWithoutABox) {
    // A folder where the file should be: nothing can take its place.
    ASSERT_TRUE(CreateDirectoryA(StatePath().c_str(), NULL));
    MessageLineCapture line;
    MessageBoxes().Clear();
    CBodyTextDoc *pDoc = NewModule(ModuleText());
    CVexiloView *pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    WorkIn(pView, pDoc);
    CloseView(pView);
    ASSERT_EQ(line.Lines().size(), 1u);
    EXPECT_EQ(line.Last().find("Не удалось записать положение в модулях"), 0u) << line.Last();
    EXPECT_NE(line.Last().find("VexiloState.dat"), std::string::npos) << line.Last();
    EXPECT_TRUE(MessageBoxes().Texts().empty());

    pView = OpenView(pDoc);
    ASSERT_NE(pView, nullptr);
    ExpectAsLeft(pView);
    RemoveDirectoryA(StatePath().c_str());
    CloseView(pView);
    EXPECT_EQ(line.Lines().size(), 1u) << line.Last();
    EXPECT_NE(StateFile().find("ГлобальныйМодуль\t"), std::string::npos);
}

// Two processes on one configuration: each keeps the other's modules, and for a module
// both had, the one that wrote later wins.
TEST_F(KeptStates, TwoProcessesKeepEachOthersModulesAndTheLaterWriteWins) {
    auto State = [](const char *pszKey, int nLine) {
        KeptState state;
        state.strKey = pszKey;
        state.nLineCount = 100;
        state.nCaretLine = nLine;
        return state;
    };
    CKeptStates first, second;
    ASSERT_EQ(first.Find("А"), nullptr);
    ASSERT_EQ(second.Find("А"), nullptr);
    first.Keep(State("А", 1));
    EXPECT_TRUE(first.Write());
    second.Keep(State("Б", 2));
    EXPECT_TRUE(second.Write());
    first.Keep(State("Б", 3));
    EXPECT_TRUE(first.Write());

    CKeptStates next;
    ASSERT_NE(next.Find("А"), nullptr);
    EXPECT_EQ(next.Find("А")->nCaretLine, 1);
    ASSERT_NE(next.Find("Б"), nullptr);
    EXPECT_EQ(next.Find("Б")->nCaretLine, 3);
}

// The file keeps the modules left most recently.
TEST_F(KeptStates, FileKeepsTheMostRecentModulesOnly) {
    CKeptStates states;
    for (size_t i = 0; i < nKeptStateLimit + 5; ++i) {
        KeptState state;
        state.strKey = "Модуль" + std::to_string(i);
        states.Keep(state);
    }
    ASSERT_TRUE(states.Write());
    CKeptStates next;
    EXPECT_EQ(next.Find("Модуль4"), nullptr);
    EXPECT_NE(next.Find("Модуль5"), nullptr);
    EXPECT_NE(next.Find(("Модуль" + std::to_string(nKeptStateLimit + 4)).c_str()), nullptr);
}

}  // namespace
