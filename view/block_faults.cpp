#include "view/block_faults.h"

#include "plugin/plugin.h"
#include "resource.h"
#include "settings/settings.h"
#include "view/editor_view.h"
#include "view/navigation.h"

namespace {

LRESULT Sci(CScintillaWnd &wnd, UINT msg, WPARAM w = 0, LPARAM l = 0) {
    return wnd.SendSciMessage(msg, w, l);
}

CString TextRange(CScintillaWnd &wnd, int nStart, int nEnd) {
    CString strText;
    if (nEnd <= nStart)
        return strText;
    Sci_TextRange range;
    range.chrg.cpMin = nStart;
    range.chrg.cpMax = nEnd;
    range.lpstrText = strText.GetBuffer(nEnd - nStart + 1);
    Sci(wnd, SCI_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    strText.ReleaseBuffer(nEnd - nStart);
    return strText;
}

// The word that starts at the position, as the user wrote it.
CString WordAt(CScintillaWnd &wnd, int nPos) {
    return TextRange(wnd, nPos, static_cast<int>(Sci(wnd, SCI_WORDENDPOSITION, nPos, TRUE)));
}

int LineNumberOf(CScintillaWnd &wnd, int nPos) {
    return static_cast<int>(Sci(wnd, SCI_LINEFROMPOSITION, nPos)) + 1;
}

// The word a block of the kind opens with, in the language's Russian words.
LPCSTR OpeningWord(int nBlock) {
    switch (nBlock) {
    case SC_BLOCK_CONDITION:
        return "Если";
    case SC_BLOCK_LOOP:
        return "Цикл";
    case SC_BLOCK_TRY:
        return "Попытка";
    case SC_BLOCK_FUNCTION:
        return "Функция";
    default:
        return "Процедура";
    }
}

bool IsFunctionWord(const CString &strWord) {
    return strWord.CompareNoCase("Функция") == 0 || strWord.CompareNoCase("Function") == 0;
}

// The view's module is coloured by the built-in language's lexer, whose check is on.
bool ChecksBlocks(CScintillaWnd &wnd) {
    return g_pSettings && g_pSettings->CheckBlocks && Sci(wnd, SCI_GETLEXER) == SCLEX_1C;
}

// Faults are known for the lines styled: a block left open is found where it ends.
void StyleWholeText(CScintillaWnd &wnd) {
    Sci(wnd, SCI_COLOURISE, Sci(wnd, SCI_GETENDSTYLED), -1);
}

}  // namespace

CString BlockFaultMessage(CScintillaWnd &wnd, const Sci_BlockFault &fault) {
    const CString strWord = WordAt(wnd, static_cast<int>(fault.position));
    const int nLine = LineNumberOf(wnd, static_cast<int>(fault.position));
    CString strText;
    switch (fault.kind) {
    case SC_BLOCKFAULT_NOOPEN:
        strText.Format("Нет открытой конструкции «%s» для «%s»", OpeningWord(fault.block),
                       static_cast<LPCSTR>(strWord));
        if (fault.related >= 0) {
            CString strOpen;
            strOpen.Format(": не закрыта «%s» из строки %d",
                           static_cast<LPCSTR>(WordAt(wnd, static_cast<int>(fault.related))),
                           LineNumberOf(wnd, static_cast<int>(fault.related)));
            strText += strOpen;
        }
        break;
    case SC_BLOCKFAULT_UNCLOSED:
        strText.Format("Не закрыта конструкция «%s» из строки %d", static_cast<LPCSTR>(strWord), nLine);
        if (fault.related >= 0) {
            CString strEnd;
            strEnd.Format(" до «%s» в строке %d",
                          static_cast<LPCSTR>(WordAt(wnd, static_cast<int>(fault.related))),
                          LineNumberOf(wnd, static_cast<int>(fault.related)));
            strText += strEnd;
        } else {
            strText += " до конца модуля";
        }
        break;
    case SC_BLOCKFAULT_OUTSIDE:
        strText.Format("«%s» вне конструкции «%s»", static_cast<LPCSTR>(strWord), OpeningWord(fault.block));
        break;
    case SC_BLOCKFAULT_NESTED: {
        const CString strOuter = WordAt(wnd, static_cast<int>(fault.related));
        strText.Format("«%s» внутри «%s» из строки %d: нет «%s»", static_cast<LPCSTR>(strWord),
                       static_cast<LPCSTR>(strOuter), LineNumberOf(wnd, static_cast<int>(fault.related)),
                       IsFunctionWord(strOuter) ? "КонецФункции" : "КонецПроцедуры");
        break;
    }
    }
    return strText;
}

bool FindBlockFault(CScintillaWnd &wnd, int nLine, int nPos, Sci_BlockFault &fault) {
    const int nCount = static_cast<int>(Sci(wnd, SCI_GETBLOCKFAULT));
    for (int i = 0; i < nCount; i++) {
        Sci(wnd, SCI_GETBLOCKFAULT, i, reinterpret_cast<LPARAM>(&fault));
        const int nFaultLine = static_cast<int>(Sci(wnd, SCI_LINEFROMPOSITION, fault.position));
        if (nFaultLine > nLine)
            break;
        if (nFaultLine == nLine &&
            (nPos < 0 || (nPos >= fault.position && nPos <= fault.position + fault.length)))
            return true;
    }
    return false;
}

// Once for each fault the caret comes to: the message line keeps what others write too,
// also when the caret leaves the fault's line. A fault mended on the caret's line takes
// its message with it.
void CVexiloView::ShowBlockFaultAtCaret() {
    if (!GetEditorWnd() || !ChecksBlocks(m_wndEditor))
        return;
    const int nCaret = static_cast<int>(SendSciMessage(SCI_GETCURRENTPOS));
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nCaret));
    Sci_BlockFault fault;
    if (!FindBlockFault(m_wndEditor, nLine, -1, fault)) {
        if (!m_strFaultShown.IsEmpty() && nLine == m_nFaultLine)
            WriteMessageLine("");
        m_strFaultShown.Empty();
        return;
    }
    const CString strText = BlockFaultMessage(m_wndEditor, fault);
    m_nFaultLine = nLine;
    if (strText == m_strFaultShown)
        return;
    m_strFaultShown = strText;
    WriteMessageLine(strText);
}

// The faults changed under a caret at rest: the whole text styled while the user waited,
// or a word typed that makes or mends one.
void CVexiloView::OnSciBlockFaults(const SCNotification &) {
    ShowBlockFaultAtCaret();
}

void CVexiloView::ShowBlockFaultTip(int nPos) {
    if (nPos < 0 || !GetEditorWnd() || !ChecksBlocks(m_wndEditor))
        return;
    Sci_BlockFault fault;
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos));
    if (!FindBlockFault(m_wndEditor, nLine, nPos, fault))
        return;
    const CString strText = BlockFaultMessage(m_wndEditor, fault);
    ShowOtherTip(static_cast<int>(fault.position), strText);
}

void CVexiloView::OnBlockFaultCommand(UINT nID) {
    if (!GetEditorWnd() || !ChecksBlocks(m_wndEditor))
        return;
    StyleWholeText(m_wndEditor);
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, SendSciMessage(SCI_GETCURRENTPOS)));
    const int nTarget = static_cast<int>(
        SendSciMessage(nID == ID_EDITOR_NEXT_FAULT ? SCI_NEXTBLOCKFAULT : SCI_PREVBLOCKFAULT, nLine));
    Sci_BlockFault fault;
    if (nTarget < 0 || !FindBlockFault(m_wndEditor, nTarget, -1, fault)) {
        WriteMessageLine("Непарных конструкций в модуле нет");
        return;
    }
    const int nColumn = static_cast<int>(fault.position - SendSciMessage(SCI_POSITIONFROMLINE, nTarget));
    JumpToPoint(*this, CPoint(nColumn, nTarget));
    m_strFaultShown.Empty();
    ShowBlockFaultAtCaret();
}

// After a save, in the view the user works in.
void CVexiloView::ReportBlockFaultCount() {
    if (!GetEditorWnd() || !ChecksBlocks(m_wndEditor) || ::GetFocus() != m_wndEditor.GetSafeHwnd())
        return;
    StyleWholeText(m_wndEditor);
    const int nCount = static_cast<int>(SendSciMessage(SCI_GETBLOCKFAULT));
    CString strText = "Непарных конструкций в модуле нет";
    if (nCount > 0)
        strText.Format("Непарных конструкций в модуле: %d", nCount);
    WriteMessageLine(strText);
    // The count stays until the caret comes to another fault's line: the screen updates
    // after the save must not write the caret line's fault over it.
}
