// A module opens where its last window left it: the record taken when a window closes
// and given back when the module's first window opens again, in this run or the next.
#include <cstdlib>
#include <cstring>
#include <utility>

#include "plugin/plugin.h"
#include "settings/settings.h"
#include "view/editor_view.h"
#include "view/kept_states.h"
#include "view/module_state.h"

namespace {

int Clamp(int nValue, int nLow, int nHigh) {
    return nValue < nLow ? nLow : (nValue > nHigh ? nHigh : nValue);
}

std::uint64_t TextHash(CTextDocument &doc) {
    const CString strText = doc.GetText();
    return HashText(strText, static_cast<size_t>(strText.GetLength()));
}

// The same for the text just opened: the component's own buffer when it holds the host's
// bytes, rather than another copy of a text that may be megabytes long.
std::uint64_t OpenedTextHash(CVexiloView &view, CTextDocument &doc) {
    if (view.m_bTextAsHost) {
        const char *pText = reinterpret_cast<const char *>(view.SendSciMessage(SCI_GETCHARACTERPOINTER, 0, 0));
        if (pText)
            return HashText(pText, static_cast<size_t>(view.SendSciMessage(SCI_GETLENGTH, 0, 0)));
    }
    return TextHash(doc);
}

// The host's bookmarks; it wraps around to its first one, where the walk stops.
std::vector<int> HostBookmarks(CTextDocument &doc) {
    std::vector<int> lines;
    for (int nLine = doc.GetNextBookMark(-1); nLine >= 0; nLine = doc.GetNextBookMark(nLine)) {
        if (!lines.empty() && nLine <= lines.back())
            break;
        lines.push_back(nLine);
    }
    return lines;
}

// A point of the text that may have changed since: on a line of it, within the line.
CPoint InText(CTextDocument &doc, int nLine, int nColumn) {
    const int nLines = doc.GetLineCount();
    if (nLines <= 0)
        return CPoint(0, 0);
    nLine = Clamp(nLine, 0, nLines - 1);
    return CPoint(Clamp(nColumn, 0, doc.GetLineLength(nLine)), nLine);
}

}  // namespace

const KeptState *CVexiloView::KeptStateToRestore() {
    CTextDocument *pDoc = GetDocument();
    // A further view of an open document starts where the open one is.
    if (!g_pSettings->KeepModuleState || !pDoc || m_strModuleKey.IsEmpty() || !GetEditorWnd() ||
        HasOtherView(pDoc, this))
        return NULL;
    return g_keptStates.Find(m_strModuleKey);
}

BOOL CVexiloView::ApplyKeptState(const KeptState &kept) {
    CTextDocument *pDoc = GetDocument();
    const int nLines = pDoc ? pDoc->GetLineCount() : 0;
    if (!pDoc || kept.nLineCount != nLines || kept.nTextHash != OpenedTextHash(*this, *pDoc))
        return FALSE;
    // In one call, not three messages a block: a module may be left with thousands.
    if (!kept.folded.empty())
        SendSciMessage(SCI_FOLDLINES, kept.folded.size(), reinterpret_cast<LPARAM>(kept.folded.data()));
    if (kept.bThisRun && kept.marks.size() == static_cast<size_t>(nLines) && nLines > 0) {
        // The component reads the block no further than its allocation, so it must be
        // a heap block of its own size; the component copies it.
        void *pMarks = std::malloc(kept.marks.size());
        if (pMarks) {
            std::memcpy(pMarks, kept.marks.data(), kept.marks.size());
            SendSciMessage(SCI_SETMODMARKS, reinterpret_cast<WPARAM>(pMarks), 0);
            std::free(pMarks);
        }
    } else if (nLines > 0) {
        SendSciMessage(SCI_RESETMODMARKS, 0, 0);
    }
    if (kept.bThisRun && kept.bOvertype)
        SendSciMessage(SCI_SETOVERTYPE, 1, 0);
    // The host's own bookmarks, where it kept them, are the truth.
    if (pDoc->GetNextBookMark(-1) < 0) {
        for (const int nLine : kept.bookmarks)
            pDoc->SetBookMark(nLine, TRUE);
    }
    return TRUE;
}

void CVexiloView::PlaceAsKept(const KeptState &kept) {
    CTextDocument *pDoc = GetDocument();
    if (!pDoc)
        return;
    CPoint ptStart = InText(*pDoc, kept.nStartLine, kept.nStartColumn);
    CPoint ptCaret = InText(*pDoc, kept.nCaretLine, kept.nCaretColumn);
    const BOOL bCaretAtEnd = ptCaret.y > ptStart.y || (ptCaret.y == ptStart.y && ptCaret.x >= ptStart.x);
    if (!bCaretAtEnd)
        std::swap(ptStart, ptCaret);
    {
        CFlagClear selToEditor(m_bSelToEditor);
        MoveCaret(ptStart, ptCaret, bCaretAtEnd);
    }
    {
        CFlagClear selToHost(m_bSelToHost);
        SyncSelectionToEditor(FALSE);
    }
    const int nLines = static_cast<int>(SendSciMessage(SCI_GETLINECOUNT, 0, 0));
    const int nFirst = Clamp(kept.nFirstVisibleLine, 0, nLines > 0 ? nLines - 1 : 0);
    SendSciMessage(SCI_SETFIRSTVISIBLELINE, SendSciMessage(SCI_VISIBLEFROMDOCLINE, nFirst, 0), 0);
}

void CVexiloView::KeepState() {
    CTextDocument *pDoc = GetDocument();
    if (!g_pSettings->KeepModuleState || !pDoc || m_strModuleKey.IsEmpty() || !GetEditorWnd())
        return;
    KeptState kept;
    kept.strKey = static_cast<LPCSTR>(m_strModuleKey);
    kept.nTextHash = TextHash(*pDoc);
    kept.nLineCount = pDoc->GetLineCount();
    CPoint ptAnchor = m_ptSelStart;
    CPoint ptCaret = m_ptSelEnd;
    if (ptAnchor.y > ptCaret.y || (ptAnchor.y == ptCaret.y && ptAnchor.x > ptCaret.x))
        std::swap(ptAnchor, ptCaret);
    if (!m_bCaretAtEnd)
        std::swap(ptAnchor, ptCaret);
    kept.nStartLine = ptAnchor.y;
    kept.nStartColumn = ptAnchor.x;
    kept.nCaretLine = ptCaret.y;
    kept.nCaretColumn = ptCaret.x;
    kept.nFirstVisibleLine = static_cast<int>(
        SendSciMessage(SCI_DOCLINEFROMVISIBLE, SendSciMessage(SCI_GETFIRSTVISIBLELINE, 0, 0), 0));
    for (LRESULT nLine = SendSciMessage(SCI_CONTRACTEDFOLDNEXT, 0, 0);
         nLine >= 0 && nLine < kept.nLineCount;
         nLine = SendSciMessage(SCI_CONTRACTEDFOLDNEXT, nLine + 1, 0))
        kept.folded.push_back(static_cast<int>(nLine));
    kept.bookmarks = HostBookmarks(*pDoc);
    kept.bOvertype = SendSciMessage(SCI_GETOVERTYPE, 0, 0) != 0;
    // Markers only where a save of the configuration turns them into saved ones; a
    // module of its own may be saved or given up when its window closes.
    if (GetDocumentID(pDoc) != -1 && !m_bModuleDoc && kept.nLineCount > 0) {
        if (void *pMarks = TakeModMarks(*this, kept.nLineCount)) {
            const unsigned char *pBytes = static_cast<const unsigned char *>(pMarks);
            kept.marks.assign(pBytes, pBytes + kept.nLineCount);
            std::free(pMarks);
        }
    }
    g_keptStates.Keep(kept);
    // The record stays in the run's memory; only the next run would miss it. Told where
    // the recovery copies' failures are, since a box at every window's closing would be
    // in the way of the work. A configuration without the settings' folder has no place
    // for the file, as it has none for the copies: nothing to tell.
    DWORD dwError = 0;
    if (!g_keptStates.Write(&dwError) && dwError != ERROR_PATH_NOT_FOUND) {
        CString strText;
        strText.Format("Не удалось записать положение в модулях в %s (ошибка %lu)",
                       static_cast<LPCSTR>(CKeptStates::FilePath()), dwError);
        WriteMessageLine(strText);
    }
}
