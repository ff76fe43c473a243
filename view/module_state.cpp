// A module's editor state at opening and closing of its views: what the component
// held and the host document does not (folds, modified lines, scroll, overtype)
// outlives the view while the module's document stays open.
#include "view/module_state.h"

#include <cstdlib>
#include <cstring>

#include "intercept/close_hook.h"
#include "view/editor_view.h"
#include "view/editor_views.h"
#include "view/kept_states.h"

CMapStringToPtr g_mapModuleStates;

namespace {

const size_t nFoldStateBlock = 32;

// Set once the document-close hook is in place, for the rest of the process.
BOOL g_bCloseHookInstalled = FALSE;

void *NewFoldStateBlock() {
    return std::calloc(1, nFoldStateBlock);
}

// The text the component's markers are against, in a block of the C heap, or null.
char *TakeSavedText(CVexiloView &view) {
    const size_t nLength = static_cast<size_t>(view.SendSciMessage(SCI_GETSAVEDTEXT, 0, 0));
    char *pText = static_cast<char *>(std::malloc(nLength + 1));
    if (pText)
        view.SendSciMessage(SCI_GETSAVEDTEXT, 0, reinterpret_cast<LPARAM>(pText));
    return pText;
}

// The markers given back: against the saved text when there is one, else as they were.
void GiveModMarks(CVexiloView &view, void *pMarks, const char *pSavedText) {
    if (pSavedText)
        view.SendSciMessage(SCI_SETSAVEDTEXT, reinterpret_cast<WPARAM>(pMarks), reinterpret_cast<LPARAM>(pSavedText));
    else if (pMarks)
        view.SendSciMessage(SCI_SETMODMARKS, reinterpret_cast<WPARAM>(pMarks), 0);
}

// The fold state of one component handed to another through a fresh block.
void CopyFoldState(CVexiloView &from, CVexiloView &to) {
    void *pBlock = NewFoldStateBlock();
    if (!pBlock)
        return;
    void *pFilled = reinterpret_cast<void *>(
        from.SendSciMessage(SCI_GETFOLDSTATE, reinterpret_cast<WPARAM>(pBlock), 0));
    // The component may have moved the block; what it returns is the one to keep.
    if (!pFilled)
        pFilled = pBlock;
    to.SendSciMessage(SCI_SETFOLDSTATE, reinterpret_cast<WPARAM>(pFilled), 0);
    std::free(pFilled);
}

// Stored markers of lines modified since the last save become markers of lines
// modified before it.
void MarkStoredLinesSaved(ModuleState &state) {
    // The text saved now is the document's: the markers are against the unmarked lines.
    std::free(state.pSavedText);
    state.pSavedText = NULL;
    BYTE *pMarks = static_cast<BYTE *>(state.pLineMarks);
    if (!pMarks)
        return;
    for (int i = 0; i < state.nLineCount; ++i) {
        if (pMarks[i])
            pMarks[i] = 2;
    }
}

}  // namespace

// Sized by the larger of the two line counts, which should agree but need not.
void *TakeModMarks(CVexiloView &view, int nDocLines) {
    const int nEditorLines = static_cast<int>(view.SendSciMessage(SCI_GETLINECOUNT, 0, 0));
    const size_t nSize = static_cast<size_t>(nDocLines > nEditorLines ? nDocLines : nEditorLines);
    if (nSize == 0)
        return NULL;
    void *pBlock = std::calloc(1, nSize);
    if (!pBlock)
        return NULL;
    if (!view.SendSciMessage(SCI_GETMODMARKS, reinterpret_cast<WPARAM>(pBlock), 0)) {
        std::free(pBlock);
        return NULL;
    }
    return pBlock;
}

ModuleState *FindModuleState(const CString &strKey) {
    void *pState = NULL;
    if (!g_mapModuleStates.Lookup(strKey, pState))
        return NULL;
    return static_cast<ModuleState *>(pState);
}

void DropModuleState(const CString &strKey) {
    ModuleState *pState = FindModuleState(strKey);
    if (!pState)
        return;
    g_mapModuleStates.RemoveKey(strKey);
    std::free(pState->pFoldState);
    std::free(pState->pLineMarks);
    std::free(pState->pSavedText);
    std::free(pState);
}

void MarkDocumentSaved(CDocument *pDoc) {
    ForEachEditorView(pDoc, [](CVexiloView &view) { view.MarkModifiedLinesSaved(); });
}

void MarkWorkbookSaved(CWorkBookDoc *pWorkbook) {
    ModuleState *pState = FindModuleState(GetModuleKey(pWorkbook));
    if (!pState || !pState->bNoConfigID)
        return;
    if (pState->bStored)
        MarkStoredLinesSaved(*pState);
    else
        MarkDocumentSaved(pWorkbook->GetTextDocument());
}

void MarkConfigurationSaved() {
    for (POSITION pos = g_listViews.GetHeadPosition(); pos;) {
        if (CVexiloView *pView = static_cast<CVexiloView *>(g_listViews.GetNext(pos)))
            pView->MarkModifiedLinesSaved();
    }
    for (POSITION pos = g_mapModuleStates.GetStartPosition(); pos;) {
        CString strKey;
        void *pState = NULL;
        g_mapModuleStates.GetNextAssoc(pos, strKey, pState);
        ModuleState *pModule = static_cast<ModuleState *>(pState);
        if (pModule && pModule->bStored && !pModule->bNoConfigID)
            MarkStoredLinesSaved(*pModule);
    }
    g_keptStates.MarkSaved();
}

void CVexiloView::RestoreModuleState() {
    CTextDocument *pDoc = GetDocument();
    if (!pDoc)
        return;
    if (m_bModuleDoc && !g_bCloseHookInstalled) {
        PatchCloseDocument(pDoc);
        g_bCloseHookInstalled = TRUE;
    }
    const int nLines = pDoc->GetLineCount();
    ModuleState *pState = m_bModuleDoc ? FindModuleState(m_strModuleKey) : NULL;
    const KeptState *pKept = NULL;
    if (pState) {
        m_bSelToHost = 0;
        SyncSelectionToEditor(FALSE);
        ShowHostBookmarks();
        if (pState->nScrollPos != 0)
            SendSciMessage(SCI_LINESCROLL, 0, pState->nScrollPos);
        if (pState->bOvertype)
            SendSciMessage(SCI_SETOVERTYPE, 1, 0);
        // Beside an open view the flag is the one that view lives with; the stored one
        // is older.
        if (!HasOtherView(pDoc, this))
            pDoc->SetReadOnly(pState->bReadOnly);
        if (nLines != pState->nLineCount) {
            // Lines came or went meanwhile: the folds and markers belong to another text.
        } else if (pState->bClosed) {
            if (pState->pFoldState)
                SendSciMessage(SCI_SETFOLDSTATE, reinterpret_cast<WPARAM>(pState->pFoldState), 0);
            GiveModMarks(*this, pState->pLineMarks, pState->pSavedText);
        } else {
            m_wndEditor.FoldOnOpen();
            SendSciMessage(SCI_RESETMODMARKS, 0, 0);
        }
        pState->bStored = 0;
    } else {
        // Where the module was left, when that is known; else as at a first opening.
        pKept = KeptStateToRestore();
        if (!pKept || !ApplyKeptState(*pKept)) {
            m_wndEditor.FoldOnOpen();
            if (nLines > 0)
                SendSciMessage(SCI_RESETMODMARKS, 0, 0);
        }
        pState = m_bModuleDoc ? static_cast<ModuleState *>(std::calloc(1, sizeof(ModuleState))) : NULL;
        if (pState) {
            pState->nLineCount = nLines;
            pState->pFoldState = NewFoldStateBlock();
            pState->bNoConfigID = GetDocumentID(pDoc) == -1;
            g_mapModuleStates.SetAt(m_strModuleKey, pState);
        }
    }

    // A second view of the document starts where the first one is.
    POSITION pos = pDoc->GetFirstViewPosition();
    CView *pFirst = pos ? pDoc->GetNextView(pos) : NULL;
    if (pFirst && pFirst != this && pFirst->GetRuntimeClass() == RUNTIME_CLASS(CVexiloView)) {
        CVexiloView &first = *static_cast<CVexiloView *>(pFirst);
        void *pMarks = TakeModMarks(first, nLines);
        char *pSavedText = TakeSavedText(first);
        GiveModMarks(*this, pMarks, pSavedText);
        std::free(pMarks);
        std::free(pSavedText);
        CopyFoldState(first, *this);
    }
    ShowHostBookmarks();
    if (pKept)
        PlaceAsKept(*pKept);
}

void CVexiloView::StoreModuleState() {
    KeepState();
    ModuleState *pState = m_bModuleDoc ? FindModuleState(m_strModuleKey) : NULL;
    CTextDocument *pDoc = GetDocument();
    if (!pState || !pDoc)
        return;
    pState->nScrollPos = m_wndEditor.GetSafeHwnd() ? m_wndEditor.GetScrollPos(SB_VERT) : 0;
    void *pFolds = reinterpret_cast<void *>(
        SendSciMessage(SCI_GETFOLDSTATE, reinterpret_cast<WPARAM>(pState->pFoldState), 0));
    if (pFolds)
        pState->pFoldState = pFolds;
    pState->bOvertype = SendSciMessage(SCI_GETOVERTYPE, 0, 0) ? 1 : 0;
    pState->bReadOnly = pDoc->IsReadOnly() ? 1 : 0;
    std::free(pState->pLineMarks);
    pState->pLineMarks = NULL;
    const int nLines = pDoc->GetLineCount();
    std::free(pState->pSavedText);
    pState->pSavedText = NULL;
    if (nLines > 0) {
        pState->pLineMarks = TakeModMarks(*this, nLines);
        pState->pSavedText = TakeSavedText(*this);
    }
    pState->bStored = 1;
    pState->bClosed = 1;
    pState->nLineCount = nLines;
}

void CVexiloView::ShowHostBookmarks() {
    CTextDocument *pDoc = GetDocument();
    if (!pDoc)
        return;
    SendSciMessage(SCI_MARKERDELETEALL, 0, 0);
    // The host wraps around to its first bookmark; stop when the answer goes back.
    int nLine = pDoc->GetNextBookMark(-1);
    while (nLine >= 0) {
        m_wndEditor.SetBookmarkMarker(nLine, TRUE);
        const int nNext = pDoc->GetNextBookMark(nLine);
        if (nNext <= nLine)
            break;
        nLine = nNext;
    }
}
