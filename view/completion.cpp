// The completion list, the parameter tips and the marks on the occurrences of the word at
// the caret, on an editor view of the built-in language. The words come from the
// language, the global module and the module itself (view/completion_words.h); a word
// taken from the list reaches the host as one step of the user's.
#include "view/completion.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/cp1251.h"
#include "settings/settings.h"
#include "view/completion_words.h"
#include "view/editor_view.h"
#include "view/global_methods.h"
#include "view/keyword_lists.h"

namespace {

// Lines between a call's "(" and the caret that a tip still follows.
const int nMaxTipLines = 32;
// Comment lines above a header that a tip shows at most.
const int nMaxDescriptionLines = 16;

struct FetchedText {
    std::string text;
    std::string styles;
    StyledText Styled() const { return StyledText{text, styles}; }
};

FetchedText Fetch(CScintillaWnd &wnd, int nStart, int nEnd) {
    FetchedText fetched;
    if (nEnd <= nStart)
        return fetched;
    std::string cells(static_cast<size_t>(nEnd - nStart) * 2 + 2, '\0');
    Sci_TextRange range = {{nStart, nEnd}, &cells[0]};
    wnd.SendSciMessage(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<LPARAM>(&range));
    const size_t nLength = static_cast<size_t>(nEnd - nStart);
    fetched.text.resize(nLength);
    fetched.styles.resize(nLength);
    for (size_t i = 0; i < nLength; i++) {
        fetched.text[i] = cells[2 * i];
        fetched.styles[i] = cells[2 * i + 1];
    }
    return fetched;
}

bool IsWordAt(CScintillaWnd &wnd, int nPos) {
    return IsWordChar1251(static_cast<unsigned char>(wnd.SendSciMessage(SCI_GETCHARAT, nPos)));
}

int WordStart(CScintillaWnd &wnd, int nPos) {
    while (nPos > 0 && IsWordAt(wnd, nPos - 1))
        nPos--;
    return nPos;
}

int WordEnd(CScintillaWnd &wnd, int nPos) {
    const int nLength = static_cast<int>(wnd.SendSciMessage(SCI_GETLENGTH));
    while (nPos < nLength && IsWordAt(wnd, nPos))
        nPos++;
    return nPos;
}

bool IsCodeStyle(int nStyle) {
    return nStyle != SCE_1C_COMMENT && nStyle != SCE_1C_STRING && nStyle != SCE_1C_DATE;
}

// The procedure whose header is the nearest above the line, or null.
const ProcedureInfo *ProcedureAbove(const std::vector<ProcedureInfo> &procedures, int nLine) {
    const ProcedureInfo *pFound = nullptr;
    for (const ProcedureInfo &info : procedures) {
        if (info.nLine > nLine)
            break;
        pFound = &info;
    }
    return pFound;
}

}  // namespace

// Small pictures of the list, 12 by 12: a keyword a blue square, a procedure a purple
// diamond, a function an orange circle, a variable a green bar.
void PrepareCompletionList(const std::function<LRESULT(UINT, WPARAM, LPARAM)> &send) {
    const int nSize = 12;
    send(SCI_RGBAIMAGESETWIDTH, nSize, 0);
    send(SCI_RGBAIMAGESETHEIGHT, nSize, 0);
    struct Picture {
        WordKind kind;
        COLORREF colour;
    };
    const Picture pictures[] = {
        {WordKind::keyword, RGB(0x20, 0x40, 0xC0)},
        {WordKind::procedure, RGB(0x80, 0x20, 0xA0)},
        {WordKind::function, RGB(0xE0, 0x80, 0x10)},
        {WordKind::variable, RGB(0x20, 0x90, 0x40)},
    };
    for (const Picture &picture : pictures) {
        std::vector<unsigned char> pixels(nSize * nSize * 4, 0);
        for (int y = 0; y < nSize; y++) {
            for (int x = 0; x < nSize; x++) {
                const int dx = 2 * x + 1 - nSize;
                const int dy = 2 * y + 1 - nSize;
                bool bIn = false;
                switch (picture.kind) {
                case WordKind::keyword:
                    bIn = x >= 1 && x <= 10 && y >= 1 && y <= 10;
                    break;
                case WordKind::procedure:
                    bIn = std::abs(dx) + std::abs(dy) <= nSize;
                    break;
                case WordKind::function:
                    bIn = dx * dx + dy * dy <= nSize * nSize;
                    break;
                case WordKind::variable:
                    bIn = y >= 4 && y <= 7 && x >= 1 && x <= 10;
                    break;
                }
                if (!bIn)
                    continue;
                unsigned char *pPixel = &pixels[(y * nSize + x) * 4];
                pPixel[0] = GetRValue(picture.colour);
                pPixel[1] = GetGValue(picture.colour);
                pPixel[2] = GetBValue(picture.colour);
                pPixel[3] = 0xFF;
            }
        }
        send(SCI_REGISTERRGBAIMAGE, static_cast<int>(picture.kind), reinterpret_cast<LPARAM>(pixels.data()));
    }
    send(SCI_AUTOCSETIGNORECASE, 1, 0);
    send(SCI_AUTOCSETORDER, SC_ORDER_PERFORMSORT, 0);
    send(SCI_AUTOCSETMAXHEIGHT, 12, 0);
}

std::string CompletionListText(const std::vector<CompletionWord> &words) {
    std::string list;
    for (const CompletionWord &word : words) {
        if (!list.empty())
            list += ' ';
        list += word.strWord + '?' + std::to_string(static_cast<int>(word.kind));
    }
    return list;
}

namespace {

// The lines of a text from line nFirst up to, not including, nLine.
std::vector<std::string> LinesOfText(const char *pszText, int nFirst, int nLine) {
    std::vector<std::string> lines;
    int nAt = 0;
    for (const char *p = pszText; *p && nAt < nLine;) {
        const char *pEnd = p;
        while (*pEnd && *pEnd != '\n')
            pEnd++;
        if (nAt >= nFirst)
            lines.emplace_back(p, pEnd);
        nAt++;
        p = *pEnd ? pEnd + 1 : pEnd;
    }
    return lines;
}

}  // namespace

CCompletionWords CompletionWordsAt(CScintillaWnd &wnd, int nCaret, const std::string &prefix,
                                   const std::vector<ProcedureInfo> &procedures,
                                   const std::vector<ProcedureInfo> &globalMethods) {
    CCompletionWords words(prefix);
    const int nLine = static_cast<int>(wnd.SendSciMessage(SCI_LINEFROMPOSITION, nCaret));
    // Module variables are declared before the first procedure.
    const int nHeadEnd = procedures.empty()
                             ? nCaret
                             : std::min(nCaret, static_cast<int>(wnd.SendSciMessage(
                                                    SCI_POSITIONFROMLINE, procedures[0].nLine)));
    const FetchedText head = Fetch(wnd, 0, nHeadEnd);
    words.AddVariables(head.Styled());
    words.CountSpellings(head.Styled());
    const ProcedureInfo *pProcedure = ProcedureAbove(procedures, nLine);
    if (pProcedure) {
        const FetchedText body = Fetch(
            wnd, static_cast<int>(wnd.SendSciMessage(SCI_POSITIONFROMLINE, pProcedure->nLine)),
            nCaret);
        words.CountSpellings(body.Styled());
        if (!HasProcedureEnd(body.Styled())) {
            words.AddParameters(pProcedure->strParams);
            words.AddVariables(body.Styled());
        }
    }
    words.AddProcedures(procedures);
    words.AddProcedures(globalMethods);
    words.AddKeywords(g_szBuiltinKeyWords);
    return words;
}

BOOL CVexiloView::OffersWords() {
    CTextDocument *pDoc = GetDocument();
    return GetEditorWnd() && SendSciMessage(SCI_GETLEXER) == SCLEX_1C &&
           !SendSciMessage(SCI_GETREADONLY) && !(pDoc && pDoc->IsReadOnly());
}

void CVexiloView::PrepareCompletion() {
    if (m_completion.bImages)
        return;
    m_completion.bImages = true;
    PrepareCompletionList(
        [this](UINT nMsg, WPARAM wParam, LPARAM lParam) { return SendSciMessage(nMsg, wParam, lParam); });
}

void CVexiloView::ShowCompletion(BOOL bAsked) {
    m_completion.bListDue = false;
    if (!OffersWords())
        return;
    PrepareCompletion();
    const int nCaret = m_wndEditor.GetCurrentPos();
    const int nStart = WordStart(m_wndEditor, nCaret);
    const std::string prefix = Fetch(m_wndEditor, nStart, nCaret).text;
    if (!bAsked && prefix.size() < 3)
        return;
    const std::vector<CompletionWord> words =
        CompletionWordsAt(m_wndEditor, nCaret, prefix, m_completion.procedures.Procedures(m_wndEditor),
                          g_globalMethods.Procedures())
            .Matching(prefix);
    if (words.empty()) {
        SendSciMessage(SCI_AUTOCCANCEL);
        return;
    }
    SendSciMessage(SCI_AUTOCSHOW, prefix.size(), reinterpret_cast<LPARAM>(CompletionListText(words).c_str()));
}

void CVexiloView::OnComplete() {
    ShowCompletion(TRUE);
}

void CVexiloView::AfterHostKey(UINT nChar) {
    if (!OffersWords())
        return;
    const BOOL bWordChar = IsWordChar1251(static_cast<unsigned char>(nChar));
    if (SendSciMessage(SCI_AUTOCACTIVE)) {
        // Typing on filters the list; anything else closes it.
        const int nCaret = m_wndEditor.GetCurrentPos();
        if ((bWordChar || nChar == 8) && WordStart(m_wndEditor, nCaret) < nCaret)
            ShowCompletion(TRUE);
        else
            SendSciMessage(SCI_AUTOCCANCEL);
    } else if (bWordChar && !(nChar >= '0' && nChar <= '9') && g_pSettings->AutoCompletion) {
        if (g_pSettings->CompletionDelay == 0) {
            ShowCompletion(FALSE);
        } else {
            m_completion.bListDue = true;
            m_completion.nListDueAt = m_wndEditor.GetCurrentPos();
            SetTimer(nCompletionTimer, g_pSettings->CompletionDelay, NULL);
        }
    }
    if (nChar == '(' && g_pSettings->ParameterTips)
        ShowParameterTip(m_wndEditor.GetCurrentPos() - 1);
}

void CVexiloView::OnCompletionTimer() {
    KillTimer(nCompletionTimer);
    // A click or a key that moved the caret meanwhile took the user away from the word.
    if (m_completion.bListDue && m_wndEditor.GetCurrentPos() == m_completion.nListDueAt)
        ShowCompletion(FALSE);
    m_completion.bListDue = false;
}

// Reading every header of a long module takes milliseconds: it is done at the first idle
// moment after the view has shown (a timer's message comes after input and paints), so
// that the first list does not wait for it; later edits read only the lines they touch.
void CVexiloView::ReadNamesAhead() {
    if (m_completion.bNamesDue || !OffersWords())
        return;
    m_completion.bNamesDue = true;
    SetTimer(nNamesTimer, USER_TIMER_MINIMUM, NULL);
}

void CVexiloView::OnNamesTimer() {
    KillTimer(nNamesTimer);
    if (OffersWords())
        m_completion.procedures.Procedures(m_wndEditor);
}

void CVexiloView::OnSciAutoCSelection(const SCNotification &scn) {
    // The view puts the word in itself, so that the host gets one change.
    SendSciMessage(SCI_AUTOCCANCEL);
    if (!scn.text || !OffersWords())
        return;
    const int nStart = static_cast<int>(scn.position);
    const int nCaret = m_wndEditor.GetCurrentPos();
    if (nStart > nCaret)
        return;
    const std::string typed = Fetch(m_wndEditor, nStart, nCaret).text;
    const std::string word = scn.text;
    // What is typed as the word spells it stays; the rest is replaced.
    size_t nSame = 0;
    while (nSame < typed.size() && nSame < word.size() && typed[nSame] == word[nSame])
        nSame++;
    BeginComponentEdit();
    SendSciMessage(SCI_SETSEL, nStart + static_cast<int>(nSame), nCaret);
    SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(word.c_str() + nSame));
    EndComponentEdit();
}

void CVexiloView::ShowParameterTip(int nBracket) {
    if (SendSciMessage(SCI_GETCHARAT, nBracket) != '(')
        return;
    int nNameEnd = nBracket;
    while (nNameEnd > 0 && (SendSciMessage(SCI_GETCHARAT, nNameEnd - 1) == ' ' ||
                            SendSciMessage(SCI_GETCHARAT, nNameEnd - 1) == '\t'))
        nNameEnd--;
    const int nNameStart = WordStart(m_wndEditor, nNameEnd);
    if (nNameStart == nNameEnd ||
        !IsCodeStyle(static_cast<int>(SendSciMessage(SCI_GETSTYLEAT, nNameStart))))
        return;
    // A member of an object ("Объект.Имя(") is none of the module's.
    if (nNameStart > 0 && SendSciMessage(SCI_GETCHARAT, nNameStart - 1) == '.')
        return;
    const std::string name = Fetch(m_wndEditor, nNameStart, nNameEnd).text;

    std::vector<std::string> linesAbove;
    const ProcedureInfo *pInfo =
        FindProcedure(m_completion.procedures.Procedures(m_wndEditor), name);
    if (pInfo) {
        for (int nLine = std::max(0, pInfo->nLine - nMaxDescriptionLines); nLine < pInfo->nLine;
             nLine++) {
            const int nStart = static_cast<int>(SendSciMessage(SCI_POSITIONFROMLINE, nLine));
            const int nEnd = static_cast<int>(SendSciMessage(SCI_GETLINEENDPOSITION, nLine));
            linesAbove.push_back(Fetch(m_wndEditor, nStart, nEnd).text);
        }
    } else {
        pInfo = FindProcedure(g_globalMethods.Procedures(), name);
        CTextDocument *pGlobal = CGlobalMethods::Document();
        if (!pInfo || !pGlobal)
            return;
        const CString strText = pGlobal->GetText();
        linesAbove = LinesOfText(strText, pInfo->nLine - nMaxDescriptionLines, pInfo->nLine);
    }
    const std::string description = DescriptionAbove(linesAbove);
    std::string tip = pInfo->strName + '(';
    m_completion.nTipParamsAt = static_cast<int>(tip.size());
    m_completion.strTipParams = pInfo->strParams;
    tip += pInfo->strParams + ')';
    if (!description.empty())
        tip += '\n' + description;
    m_completion.nTipBracket = nBracket;
    m_completion.nTipArg = -1;
    SendSciMessage(SCI_CALLTIPSHOW, nBracket, reinterpret_cast<LPARAM>(tip.c_str()));
    FollowParameterTip();
}

void CVexiloView::FollowParameterTip() {
    const int nBracket = m_completion.nTipBracket;
    if (nBracket < 0)
        return;
    const int nCaret = m_wndEditor.GetCurrentPos();
    const int nArg =
        SendSciMessage(SCI_CALLTIPACTIVE) && nCaret > nBracket &&
                SendSciMessage(SCI_GETCHARAT, nBracket) == '(' &&
                m_wndEditor.SendSciMessage(SCI_LINEFROMPOSITION, nCaret) -
                        m_wndEditor.SendSciMessage(SCI_LINEFROMPOSITION, nBracket) <=
                    nMaxTipLines
            ? ArgumentAt(Fetch(m_wndEditor, nBracket + 1, nCaret).Styled())
            : -1;
    if (nArg < 0) {
        m_completion.nTipBracket = -1;
        SendSciMessage(SCI_CALLTIPCANCEL);
        return;
    }
    if (nArg == m_completion.nTipArg)
        return;
    m_completion.nTipArg = nArg;
    const TextSpan span = ParameterSpan(m_completion.strTipParams, nArg);
    SendSciMessage(SCI_CALLTIPSETHLT, m_completion.nTipParamsAt + span.start,
                   m_completion.nTipParamsAt + span.end);
}

UINT MarkOccurrencesMessage() {
    static const UINT nMessage = ::RegisterWindowMessageA("Vexilo.MarkOccurrences");
    return nMessage;
}

void CVexiloView::MarkOccurrencesLater(int nUpdated) {
    m_completion.nMarkUpdated |= nUpdated;
    // A view destroyed before the message comes takes its window along, and the
    // message with it.
    if (m_completion.nMarkUpdated && !m_completion.bMarkPosted && g_pSettings->MarkOccurrences)
        m_completion.bMarkPosted = PostMessage(MarkOccurrencesMessage(), 0, 0) != FALSE;
}

void CVexiloView::OnMarkOccurrences() {
    const int nUpdated = m_completion.nMarkUpdated;
    m_completion.nMarkUpdated = 0;
    m_completion.bMarkPosted = false;
    MarkOccurrences(nUpdated);
}

void CVexiloView::MarkOccurrences(int nUpdated) {
    if (!g_pSettings->MarkOccurrences || !GetEditorWnd() ||
        SendSciMessage(SCI_GETLEXER) != SCLEX_1C)
        return;
    PrepareCompletion();
    // The word at the caret, when it is a name: not a keyword, nor in a comment or string.
    const int nCaret = m_wndEditor.GetCurrentPos();
    const int nStart = WordStart(m_wndEditor, nCaret);
    const int nEnd = WordEnd(m_wndEditor, nCaret);
    std::string word;
    if (nEnd > nStart &&
        IsWordStart1251(static_cast<unsigned char>(SendSciMessage(SCI_GETCHARAT, nStart))) &&
        IsNameStyle(static_cast<int>(SendSciMessage(SCI_GETSTYLEAT, nStart))))
        word = Lowered1251(Fetch(m_wndEditor, nStart, nEnd).text);

    const int nFirstShown = static_cast<int>(SendSciMessage(SCI_GETFIRSTVISIBLELINE));
    const int nFirst = static_cast<int>(SendSciMessage(SCI_DOCLINEFROMVISIBLE, nFirstShown));
    const int nLast = static_cast<int>(SendSciMessage(
        SCI_DOCLINEFROMVISIBLE, nFirstShown + SendSciMessage(SCI_LINESONSCREEN) + 1));
    // The same word over the same lines of the same text keeps its marks.
    if (!(nUpdated & SC_UPDATE_CONTENT) && word == m_completion.strMarked &&
        (word.empty() || (nFirst == m_completion.nMarkedFirst && nLast == m_completion.nMarkedLast)))
        return;
    SendSciMessage(SCI_SETINDICATORCURRENT, nOccurrenceIndicator);
    if (m_completion.nMarkedLast >= m_completion.nMarkedFirst) {
        // Edits since may have moved the marks off the lines they were put on; cleared
        // over the whole text, which costs only the few runs of marks there are.
        SendSciMessage(SCI_INDICATORCLEARRANGE, 0, SendSciMessage(SCI_GETLENGTH));
        m_completion.nMarkedLast = -1;
    }
    m_completion.strMarked = word;
    if (word.empty())
        return;
    const int nFrom = static_cast<int>(SendSciMessage(SCI_POSITIONFROMLINE, nFirst));
    const int nTo = static_cast<int>(SendSciMessage(SCI_GETLINEENDPOSITION, nLast));
    const FetchedText shown = Fetch(m_wndEditor, nFrom, nTo);
    for (const TextSpan &span : Occurrences(shown.Styled(), word)) {
        const int nAt = nFrom + static_cast<int>(span.start);
        if (nAt != nStart)
            SendSciMessage(SCI_INDICATORFILLRANGE, nAt, span.end - span.start);
    }
    m_completion.nMarkedFirst = nFirst;
    m_completion.nMarkedLast = nLast;
}
