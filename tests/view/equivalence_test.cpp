// One document in one to three editor views, changed at random from every side the
// user and the host have, switched read-only and back, its views closed and opened
// beside the others: after every step the host text equals each component's text byte
// for byte, each view's host selection equals its component's, its margin shows the
// host's bookmarks, and every view shows the document's read-only flag. Copy on
// selection is on: the clipboard changes only when the user selects, to what was
// selected. Odd seeds take a module text, even seeds a form's module, whose state
// outlives its views.
//
// VEXILO_SYNC_SEEDS=N runs seeds 1..N (default 3), from VEXILO_SYNC_FIRST_SEED on if
// set; VEXILO_SYNC_STEPS the steps of each (default 2000). A failure names the seed,
// the step and the last operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "resource.h"
#include "sync_fixture.h"

namespace {

// Drives the exchange between one host document and two component windows with a repeatable stream
// of random operations. RunSeed seeds the generator, makes the document from this text and opens
// both views on it, then calls Step, Pump and Check in that order for each step. Step draws one
// operation and logs it before carrying it out, so that Context can name it when an assertion
// fails. A fatal assertion leaves only its own function, so RunSeed and the test ask
// HasFatalFailure before going on.
const char szStart[] =
    "Процедура Проверка(Знач А)\r\n"
    "\tЕсли А = 1 Тогда\r\n"
    "\t\tСообщить(\"Один\");\r\n"
    "\tИначе\r\n"
    "\t\tA = A + 1; // латиница\r\n"
    "\tКонецЕсли;\r\n"
    "КонецПроцедуры\r\n";

// Pieces of inserted text: Cyrillic and Latin words, tabs, blanks, line ends.
const char *const apszPieces[] = {"Я", "ж", "Ёлка", "x", "Abc", "\t", "\t\t", " ", ";",
                                  ")", "(", "\r\n", "\r\n\t", "// к", "Если", "1"};
// Characters typed into the component: some go to the host editor, some not.
const BYTE abTyped[] = {'a', 'Z', '5', ' ', '.', '(', ';', ')', '/', '[', 0xC0, 0xFF,
                        0xE6, 0xA8, 13, 9};
// Keys that select with Shift held.
const UINT anSelectingKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};

// Unset or empty gives the default. Text that is not a number becomes 0 through atoi, and a count
// of 0 runs no seed or no step at all.
int EnvInt(const char *pszName, int nDefault) {
    const char *psz = std::getenv(pszName);
    return psz && *psz ? std::atoi(psz) : nDefault;
}

class Equivalence : public SyncFixture {
protected:
    std::mt19937 m_rng;
    CTextDocument *m_pDoc = nullptr;
    std::vector<CVexiloView *> m_views;
    std::vector<std::string> m_names;
    int m_nViewsOpened = 0;
    // Host code switched the flag by itself, which the views do not hear of until the
    // next switch of their own.
    bool m_bHostSwitchedReadOnly = false;
    std::deque<std::string> m_log;
    // Copy on selection is on: the clipboard may change only in a step where the user
    // selects, and then to what that view selected.
    DWORD m_nClipboard = 0;
    CVexiloView *m_pUserSelected = nullptr;

    // Gives 0 to nBelow - 1; nBelow must be above 0, as it is the divisor. The standard fixes the
    // sequence of mt19937, so a seed draws the same numbers with any library.
    int Rand(int nBelow) { return static_cast<int>(m_rng() % static_cast<unsigned>(nBelow)); }
    void Log(const std::string &str) {
        m_log.push_back(str);
        if (m_log.size() > 12)
            m_log.pop_front();
    }

    std::string RandomText() {
        std::string text;
        const int nPieces = 1 + Rand(4);
        for (int i = 0; i < nPieces; ++i)
            text += apszPieces[Rand(sizeof(apszPieces) / sizeof(apszPieces[0]))];
        return text;
    }
    CPoint RandomPoint() {
        const int nLine = Rand(m_pDoc->GetLineCount());
        return CPoint(Rand(m_pDoc->GetLineLength(nLine) + 1), nLine);
    }
    int RandomPos(CVexiloView *pView) {
        const CPoint pt = RandomPoint();
        return Pos(pView, pt.x, pt.y);
    }
    static std::string Describe(CPoint pt) {
        return "(" + std::to_string(pt.x) + "," + std::to_string(pt.y) + ")";
    }
    std::string NameOf(CVexiloView *pView) const {
        for (size_t i = 0; i < m_views.size(); ++i) {
            if (m_views[i] == pView)
                return m_names[i];
        }
        return "?";
    }
    void OpenOneMore() {
        CVexiloView *pView = OpenView(m_pDoc);
        ASSERT_NE(pView, nullptr);
        m_views.push_back(pView);
        m_names.push_back(std::string(1, static_cast<char>('A' + m_nViewsOpened++ % 26)));
    }
    // Closes a view; the last one goes too, and another opens on the document left
    // without views.
    void CloseOne(size_t nView) {
        CloseView(m_views[nView]);
        m_views.erase(m_views.begin() + static_cast<long>(nView));
        m_names.erase(m_names.begin() + static_cast<long>(nView));
        if (m_views.empty())
            OpenOneMore();
    }

    static void SetShift(bool bDown) {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = bDown ? 0x80 : 0;
        SetKeyboardState(state);
    }
    // The user selects: Shift and a key in the component, or select all from the menu.
    void UserSelects(CVexiloView *pView, const std::string &strView) {
        const LRESULT nStart = pView->SendSciMessage(SCI_GETSELECTIONSTART);
        const LRESULT nEnd = pView->SendSciMessage(SCI_GETSELECTIONEND);
        const bool bAll = Rand(4) == 0;
        if (bAll) {
            Log(strView + " selects all");
            pView->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
        } else {
            const UINT nKey = anSelectingKeys[Rand(sizeof(anSelectingKeys) / sizeof(anSelectingKeys[0]))];
            Log(strView + " Shift+key " + std::to_string(nKey));
            SetShift(true);
            pView->m_wndEditor.SendMessage(WM_KEYDOWN, nKey, 1);
            pView->m_wndEditor.SendMessage(WM_KEYUP, nKey, 1);
            SetShift(false);
        }
        // A selection the same as before is not copied again; select all always is.
        if (bAll || pView->SendSciMessage(SCI_GETSELECTIONSTART) != nStart ||
            pView->SendSciMessage(SCI_GETSELECTIONEND) != nEnd)
            m_pUserSelected = pView;
    }
    void CheckClipboard(int nSeed, int nStep) {
        const DWORD nClipboard = GetClipboardSequenceNumber();
        CVexiloView *pSelected = m_pUserSelected;
        m_pUserSelected = nullptr;
        HWND hOwner = GetClipboardOwner();
        bool bOurs = false;
        for (CVexiloView *pView : m_views)
            bOurs = bOurs || (hOwner && hOwner == pView->m_wndEditor.GetSafeHwnd());
        const bool bChanged = nClipboard != m_nClipboard;
        m_nClipboard = nClipboard;
        if (bChanged && !bOurs)
            return;   // another program's copy
        const int nStart = pSelected ? static_cast<int>(pSelected->SendSciMessage(SCI_GETSELECTIONSTART)) : 0;
        const int nEnd = pSelected ? static_cast<int>(pSelected->SendSciMessage(SCI_GETSELECTIONEND)) : 0;
        if (nStart == nEnd) {
            ASSERT_FALSE(bChanged) << "the clipboard took a selection the user did not make"
                                   << Context(nSeed, nStep, m_views[0]);
            return;
        }
        ASSERT_TRUE(bChanged) << "the user's selection was not copied" << Context(nSeed, nStep, pSelected);
        ASSERT_EQ(ClipboardText(), EditorText(pSelected).substr(static_cast<size_t>(nStart),
                                                               static_cast<size_t>(nEnd - nStart)))
            << Context(nSeed, nStep, pSelected);
    }

    // A rectangle grown from a caret by the commands of Alt+Shift and the arrows, of
    // zero width when it only goes up and down.
    void SelectRectangle(CVexiloView *pView, const std::string &strView) {
        CScintillaWnd &editor = pView->m_wndEditor;
        const CPoint ptFrom = RandomPoint();
        const int nFrom = Pos(pView, ptFrom.x, ptFrom.y);
        editor.SendSciMessage(SCI_SETSEL, nFrom, nFrom);
        const UINT anKeys[] = {SCI_LINEDOWNRECTEXTEND, SCI_LINEUPRECTEXTEND, SCI_CHARRIGHTRECTEXTEND,
                               SCI_CHARLEFTRECTEXTEND};
        const char *const apszKeys[] = {"down", "up", "right", "left"};
        const int nKinds = Rand(3) ? 4 : 2;
        std::string strKeys;
        for (int nKeys = 1 + Rand(4); nKeys > 0; --nKeys) {
            const int nKey = Rand(nKinds);
            editor.SendSciMessage(anKeys[nKey]);
            strKeys += std::string(" ") + apszKeys[nKey];
        }
        Log(strView + " selects a rectangle from " + Describe(ptFrom) + strKeys);
    }

    void Step() {
        const size_t nView = static_cast<size_t>(Rand(static_cast<int>(m_views.size())));
        CVexiloView *pView = m_views[nView];
        const std::string strView = m_names[nView];
        CScintillaWnd &editor = pView->m_wndEditor;
        // A text that has grown long is cut back by deleting a random range, so steps
        // stay quick.
        const int nOpDeleteRange = 50;
        const int nOp = m_pDoc->GetText().GetLength() > 3000 ? nOpDeleteRange : Rand(110);
        if (nOp != nOpDeleteRange && Rand(100) < 6) {
            CommentStep(pView, strView);
        } else if (nOp != nOpDeleteRange && Rand(100) < 4) {
            CompletionStep(pView, strView);
        } else if (nOp < 30) {
            const BYTE bChar = abTyped[Rand(sizeof(abTyped))];
            Log(strView + " types " + std::to_string(bChar));
            editor.SendMessage(WM_CHAR, bChar, 1);
        } else if (nOp < 38) {
            const UINT nKey = Rand(2) ? VK_BACK : VK_DELETE;
            Log(strView + (nKey == VK_BACK ? " backspace" : " delete"));
            editor.SendMessage(WM_KEYDOWN, nKey, 1);
            if (nKey == VK_BACK)
                editor.SendMessage(WM_CHAR, 8, 1);
        } else if (nOp < 42) {
            const std::string text = RandomText();
            Log(strView + " pastes \"" + text + "\"");
            editor.SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(text.c_str()));
        } else if (nOp < 46) {
            const UINT anCommands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_PASTE};
            const UINT nCommand = anCommands[Rand(4)];
            Log(strView + (nCommand == ID_EDIT_CUT ? " cuts" : nCommand == ID_EDIT_COPY ? " copies" : " pastes"));
            pView->SendMessage(WM_COMMAND, nCommand, 0);
            // The clipboard took what the user copied, not a selection.
            m_nClipboard = GetClipboardSequenceNumber();
        } else if (nOp < 54) {
            const int nFrom = RandomPos(pView);
            const int nTo = RandomPos(pView);
            Log(strView + " deletes " + std::to_string(nFrom) + ".." + std::to_string(nTo));
            editor.SendSciMessage(SCI_SETSEL, nFrom, nTo);
            editor.SendSciMessage(SCI_CLEAR);
        } else if (nOp < 60) {
            UserSelects(pView, strView);
        } else if (nOp < 63) {
            SelectRectangle(pView, strView);
        } else if (nOp < 66) {
            const int nAnchor = RandomPos(pView);
            const int nCaret = Rand(3) ? RandomPos(pView) : nAnchor;
            Log(strView + " selects " + std::to_string(nAnchor) + ".." + std::to_string(nCaret));
            editor.SendSciMessage(SCI_SETSEL, nAnchor, nCaret);
        } else if (nOp < 74) {
            const CPoint pt1 = RandomPoint();
            const CPoint pt2 = Rand(2) ? RandomPoint() : pt1;
            const std::string text = Rand(4) ? RandomText() : std::string();
            Log("host replaces " + Describe(pt1) + Describe(pt2) + " by \"" + text + "\"");
            m_pDoc->SetSel(pt1, pt2);
            m_pDoc->Replace(text.c_str());
        } else if (nOp < 82) {
            const CPoint pt1 = RandomPoint();
            const CPoint pt2 = Rand(2) ? RandomPoint() : pt1;
            Log(strView + " host caret " + Describe(pt1) + Describe(pt2));
            pView->MoveCaret(pt1, pt2, Rand(2));
            pView->SetShowCaret(TRUE);
        } else if (nOp < 88) {
            if (Rand(4) == 0) {
                Log(strView + " puts the block at the caret back as saved");
                pView->SendMessage(WM_COMMAND, ID_EDITOR_REVERT_BLOCK, 0);
            } else {
                Log(strView + " undo");
                pView->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
            }
        } else if (nOp < 94) {
            const int nLine = Rand(m_pDoc->GetLineCount());
            const BOOL bSet = Rand(2);
            Log("host bookmark " + std::to_string(nLine) + " " + std::to_string(bSet));
            m_pDoc->SetBookMark(nLine, bSet);
            for (CVexiloView *p : m_views)
                ASSERT_EQ((p->SendSciMessage(SCI_MARKERGET, nLine) & 1) != 0, bSet != 0) << nLine;
        } else if (nOp < 97) {
            Log(strView + " folds all / block / goes to a block fault");
            const int nWhat = Rand(3);
            if (nWhat == 0)
                pView->SendSciMessage(SCI_FOLDALL, SC_FOLDACTION_CONTRACT);
            else if (nWhat == 1)
                pView->SelectBlock(RandomPos(pView));
            else
                pView->SendMessage(WM_COMMAND, Rand(2) ? ID_EDITOR_NEXT_FAULT : ID_EDITOR_PREV_FAULT, 0);
        } else if (nOp < 100) {
            std::string text = szStart;
            text += RandomText();
            Log("host sets the text");
            m_pDoc->SetText(text.c_str());
        } else if (nOp < 103) {
            Log(strView + " switches read-only");
            pView->SendMessage(WM_COMMAND, ID_EDITOR_READ_ONLY, 0);
            m_bHostSwitchedReadOnly = false;
        } else if (nOp < 104) {
            Log("host switches read-only by itself");
            m_pDoc->SetReadOnly(!m_pDoc->IsReadOnly());
            m_bHostSwitchedReadOnly = true;
        } else if (nOp < 107) {
            if (m_views.size() < 3) {
                OpenOneMore();
                Log("opens view " + m_names.back());
            }
        } else {
            Log(strView + " closes");
            CloseOne(nView);
        }
    }

    // The completion list asked for at the caret, a word taken from it with Enter or Tab
    // (now and then after Down), or the list closed with Escape; the key's character follows
    // as it does from the keyboard.
    void CompletionStep(CVexiloView *pView, const std::string &strView) {
        CScintillaWnd &editor = pView->m_wndEditor;
        pView->SendMessage(WM_COMMAND, ID_EDITOR_COMPLETE, 0);
        if (!editor.SendSciMessage(SCI_AUTOCACTIVE)) {
            Log(strView + " asks for words, none");
            return;
        }
        if (Rand(2))
            editor.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
        const struct {
            UINT nKey;
            UINT nChar;
            const char *pszName;
        } keys[] = {{VK_RETURN, 13, "Enter"}, {VK_TAB, 9, "Tab"}, {VK_ESCAPE, 27, "Escape"}};
        const auto &key = keys[Rand(3)];
        Log(strView + " asks for words, " + key.pszName);
        editor.SendMessage(WM_KEYDOWN, key.nKey, 1);
        editor.SendMessage(WM_CHAR, key.nChar, 1);
    }

    // Blocks commented and uncommented by Shift and Ctrl+Shift with a click, now and
    // then with a comment put right above first; a block commented and uncommented
    // again at the same line, now and then with a line put in above it between the two,
    // gives its text back.
    void CommentStep(CVexiloView *pView, const std::string &strView) {
        int nLine = Rand(m_pDoc->GetLineCount());
        if (Rand(3) == 0) {
            Log("host puts a comment above line " + std::to_string(nLine));
            m_pDoc->SetSel(CPoint(0, nLine), CPoint(0, nLine));
            m_pDoc->Replace(Rand(2) ? "// Если описание\r\n" : "// описание\r\n");
            Pump();
            nLine++;
        }
        if (Rand(2)) {
            Log(strView + " uncomments at line " + std::to_string(nLine));
            ClickFoldMargin(pView, nLine, SCMOD_SHIFT | SCMOD_CTRL);
            return;
        }
        Log(strView + " comments at line " + std::to_string(nLine));
        std::string strBefore = HostText(m_pDoc);
        ClickFoldMargin(pView, nLine, SCMOD_SHIFT);
        if (Rand(2)) {
            if (Rand(3) == 0) {
                Log("host puts a line in at the top");
                const std::string strCommented = HostText(m_pDoc);
                m_pDoc->SetSel(CPoint(0, 0), CPoint(0, 0));
                m_pDoc->Replace("Перем Б;\r\n");
                Pump();
                // A read-only document refuses it.
                if (HostText(m_pDoc) != strCommented) {
                    strBefore = "Перем Б;\r\n" + strBefore;
                    nLine++;
                }
            }
            Log(strView + " uncomments there again");
            ClickFoldMargin(pView, nLine, SCMOD_SHIFT | SCMOD_CTRL);
            ASSERT_EQ(HostText(m_pDoc), strBefore) << "the uncomment did not give the text back";
        }
    }

    void Check(int nSeed, int nStep) {
        CheckClipboard(nSeed, nStep);
        if (HasFatalFailure())
            return;
        const std::string strHost = HostText(m_pDoc);
        for (CVexiloView *pView : m_views) {
            ASSERT_EQ(EditorText(pView), strHost) << Context(nSeed, nStep, pView);
            ASSERT_EQ(MarginBookmarks(pView), HostBookmarks(m_pDoc)) << "bookmarks in [" << strHost << "]" << Context(nSeed, nStep, pView);
            CPoint ptHost1, ptHost2, ptEd1, ptEd2;
            Selections(pView, ptHost1, ptHost2, ptEd1, ptEd2);
            ASSERT_TRUE(ptHost1 == ptEd1 && ptHost2 == ptEd2)
                << "host " << Describe(ptHost1) << Describe(ptHost2) << " component "
                << Describe(ptEd1) << Describe(ptEd2) << Context(nSeed, nStep, pView);
            ASSERT_TRUE(pView->IsSyncIdle()) << Context(nSeed, nStep, pView);
            if (!m_bHostSwitchedReadOnly) {
                ASSERT_EQ(pView->SendSciMessage(SCI_GETREADONLY) != 0, m_pDoc->IsReadOnly() != 0)
                    << "read-only" << Context(nSeed, nStep, pView);
            }
        }
    }
    std::string Context(int nSeed, int nStep, CVexiloView *pView) {
        std::ostringstream out;
        out << "\nseed " << nSeed << ", step " << nStep << ", view " << NameOf(pView)
            << "; last operations:";
        for (const std::string &str : m_log)
            out << "\n  " << str;
        return out.str();
    }

    void RunSeed(int nSeed, int nSteps) {
        m_rng.seed(static_cast<unsigned>(nSeed));
        m_log.clear();
        if (nSeed % 2)
            m_pDoc = NewDoc<CBodyTextDoc>(szStart, "C:\\equivalence.txt");
        else
            m_pDoc = NewDoc<CWBModuleDoc>(
                szStart, ("C:\\equivalence_form" + std::to_string(nSeed) + ".txt").c_str());
        g_pSettings->CopyOnSelection = TRUE;
        // A view opened on the document left without views starts where the last one
        // was left; each seed starts with nothing kept.
        g_pSettings->KeepModuleState = TRUE;
        g_keptStates.Reset();
        m_views.clear();
        m_names.clear();
        m_nViewsOpened = 0;
        m_bHostSwitchedReadOnly = false;
        OpenOneMore();
        OpenOneMore();
        if (HasFatalFailure())
            return;
        m_nClipboard = GetClipboardSequenceNumber();
        for (int nStep = 0; nStep < nSteps; ++nStep) {
            Step();
            if (HasFatalFailure()) {
                ADD_FAILURE() << Context(nSeed, nStep, m_views.empty() ? nullptr : m_views[0]);
                return;
            }
            Pump();
            Check(nSeed, nStep);
            if (HasFatalFailure())
                return;
        }
        CloseViews();
        m_views.clear();
    }
};

TEST_F(Equivalence, HostAndComponentsStayEqualThroughRandomEdits) {
    const int nSeeds = EnvInt("VEXILO_SYNC_SEEDS", 3);
    const int nSteps = EnvInt("VEXILO_SYNC_STEPS", 2000);
    for (int nSeed = EnvInt("VEXILO_SYNC_FIRST_SEED", 1); nSeed <= nSeeds && !HasFatalFailure(); ++nSeed)
        RunSeed(nSeed, nSteps);
    MessageBoxes().Clear();
}

}  // namespace
