// The editor view that stands in for the host's module text view. It is a host
// view underneath, so the host's document, caret, bookmarks and commands keep
// working, but its client area is covered by the editing component.
#pragma once

#include <config_cont.h>
#include <text_editor.h>

#include "editor/scintilla_wnd.h"
#include "plugin/host.h"
#include "view/block_lines.h"
#include "view/completion.h"
#include "view/refused_edits.h"

struct KeptState;
struct SCNotification;

// Clears one direction flag for the life of the guard: the copy made meanwhile does
// not come back the other way.
class CFlagClear {
public:
    explicit CFlagClear(BYTE &bFlag) : m_bFlag(bFlag) { m_bFlag = 0; }
    ~CFlagClear() { m_bFlag = 1; }

private:
    CFlagClear(const CFlagClear &) = delete;
    CFlagClear &operator=(const CFlagClear &) = delete;
    BYTE &m_bFlag;
};

class CVexiloView : public CBodyTextView, public CEditorOwner {
    // Dynamic creation under the host's own class name "CBodyTextView": host code
    // that identifies views by name takes this one for its own, while the plug-in
    // recognises it by the address of the record.
    DECLARE_DYNCREATE(CVexiloView)

public:
    CVexiloView();
    virtual ~CVexiloView();

    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT *pResult);
    // Commands on their way to the host's editor or the editor commands: the selection
    // that some of them make is the user's (view/editor_commands.cpp).
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra, AFX_CMDHANDLERINFO *pHandlerInfo);
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC *pDC);
    virtual void ScrollToPosition(CPoint pt);
    virtual void SetShowCaret(BOOL bShow);
    // The plug-in's own keys, before the host's accelerators see them.
    virtual BOOL PreTranslateMessage(MSG *pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    CScintillaWnd *GetEditorWnd();
    LRESULT SendSciMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void ApplyReadOnlyAppearance();

    // What host code did to a document, shown by each of its editor views whose
    // direction allows it (view/text_sync.cpp). A replacement is applied before the
    // host makes it, while the document's selection is still the range it replaces;
    // the lines it went over are the ones whose bookmarks the views read again once
    // the host has made it.
    static LineSpan ApplyHostReplace(CTextDocument *pDoc, LPCSTR pszText);
    static void FollowHostBookmarks(CTextDocument *pDoc, const LineSpan &lines);
    static void ApplyHostText(CTextDocument *pDoc, LPCSTR pszText);
    static void ApplyHostBookmark(CTextDocument *pDoc, int nLine, BOOL bSet);
    // The host editor moved its caret: an editor view shows the new selection.
    static void ApplyHostCaret(CTextEditor *pEditor);

    // Text and selection between the component and the host (view/text_sync.cpp).
    void CopyEditToHost(const SCNotification &scn);
    void SyncSelectionToHost();
    virtual void SyncSelectionToEditor(BOOL bScroll);
    // The component shows the host's selection, scrolled to the caret, without the
    // change coming back as a selection of the component's own.
    void FollowHostSelection();
    // The component takes the host's text; nothing of it goes back.
    void TakeHostText(LPCSTR pszText);
    // Both sides put the caret at pt, each moved here, so neither copies the move
    // to the other.
    void PlaceCaret(CPoint pt);
    void SelectBlock(int nPos);
    // The host selects the lines whole, and the component shows it.
    void SelectLines(const LineSpan &lines);
    virtual BOOL HostHasSelection();
    void ScrollHostToSelection();
    // The host's editor takes the focus for a host command, which the view keeps
    // instead of passing it on to the component.
    void FocusHostEditor();
    void MarkModifiedLinesSaved();
    // The changed block at the line back as it was saved (view/editor_commands.cpp).
    void RevertSavedBlockAt(int nLine);
    // No copy between the two sides is under way: every flag that a copy clears for
    // the length of its call is set.
    BOOL IsSyncIdle() const;
    // The component's next selection report stays in the component: it is the
    // selection just copied from the host.
    BOOL SkipsNextSelection() const { return !m_bSelToHost; }
    // The host's last replacement was a deletion, after which the host's caret is
    // shown without unfolding.
    BOOL LastReplaceDeleted() const { return m_bLastReplaceDeleted; }
    // Block faults (view/block_faults.cpp).
    void ShowBlockFaultAtCaret();
    void ShowBlockFaultTip(int nPos);
    void ReportBlockFaultCount();

    // What the component window asks of its owner.
    virtual void SetTextToHost(BOOL bCopy);
    virtual void SetSelToHost(BOOL bCopy);
    virtual void BeginComponentEdit();
    virtual void EndComponentEdit();
    virtual void AfterHostKey(UINT nChar);

    // The module's state across its views (view/module_state.cpp).
    void RestoreModuleState();
    void StoreModuleState();
    // The margin shows the host's bookmarks.
    void ShowHostBookmarks();
    // Where the module was left by its last window, in this run or an earlier one
    // (view/kept_state.cpp): the record to open with, or null; the folds, markers and
    // bookmarks it brings back, FALSE when they belong to another text; the caret and
    // scroll it brings back, kept within the text; and the record taken at closing.
    const KeptState *KeptStateToRestore();
    BOOL ApplyKeptState(const KeptState &kept);
    void PlaceAsKept(const KeptState &kept);
    void KeepState();

    int m_nDelStart;
    int m_nDelEnd;
    int m_nDelLength;
    CPoint m_ptDelStart;
    CPoint m_ptDelEnd;
    CString m_strModuleKey;
    BYTE m_bModuleDoc;
    BYTE m_bColourised;
    BYTE m_bAllowHostScroll;
    // The component, reached through its direct function only.
    CScintillaWnd m_wndEditor;

private:
    // Which way changes may travel between the component and the host: each path
    // that copies one side to the other clears the flag of the way back around its
    // own call; with them whether focus goes on to the component, and whether the
    // host's last replacement deleted. Changed by the view only, and through
    // SetTextToHost and SetSelToHost by the input routing of the component window.
    BYTE m_bSelToHost;
    BYTE m_bSelToEditor;
    BYTE m_bTextToHost;
    BYTE m_bTextToEditor;
    BYTE m_bForwardFocus;
    BYTE m_bBookmarkToEditor;
    BYTE m_bBookmarkToHost;
    BYTE m_bLastReplaceDeleted;

public:
    BYTE m_bTextLoaded;
    // The opening gave the component the host's text byte for byte: no line end of it
    // needed converting.
    BYTE m_bTextAsHost = 0;
    // Component edits that did not reach the host (view/refused_edits.cpp).
    CRefusedEdits m_refusedEdits;
    // The block fault message last written for the caret's line.
    CString m_strFaultShown;
    int m_nFaultLine = -1;  // the line m_strFaultShown is of
    // The completion list and the parameter tip (view/completion.cpp).
    CCompletionState m_completion;
    // Marks the other occurrences of the word at the caret on the visible lines; nUpdated
    // is what the caret's move changed (SC_UPDATE_*).
    void MarkOccurrences(int nUpdated);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd *pOldWnd);
    afx_msg void OnDestroy();
    // Keys the component hands to the host editor (view/text_sync.cpp).
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The host's Edit commands (view/edit_commands.cpp).
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditUndo();
    // The editor commands (view/editor_commands.cpp).
    afx_msg void OnEditorCommand(UINT nID);
    afx_msg void OnUpdateReadOnly(CCmdUI *pCmdUI);
    // The procedure list, go to definition and back (view/navigation.cpp).
    afx_msg void OnNavigationCommand(UINT nID);
    afx_msg void OnBlockFaultCommand(UINT nID);
    // The completion list asked for (Ctrl+Space).
    afx_msg void OnComplete();
    DECLARE_MESSAGE_MAP()

private:
    // One handler per component notification (view/editor_notify.cpp).
    void OnSciUpdateUI(const SCNotification &scn);
    void OnSciModified(const SCNotification &scn);
    void OnSciMarginClick(const SCNotification &scn);
    void OnSciCancelCallTip(const SCNotification &scn);
    // A tip that is not the parameter tip (view/editor_notify.cpp).
    void ShowOtherTip(int nPos, LPCSTR pszText);
    void OnSciZoom(const SCNotification &scn);
    void OnSciFoldHint(const SCNotification &scn);
    void OnSciDwellStart(const SCNotification &scn);
    void OnSciBlockFaults(const SCNotification &scn);
    void OnSciPainted(const SCNotification &scn);
    void OnSciAutoCSelection(const SCNotification &scn);
    // The completion list, the parameter tip and the occurrences (view/completion.cpp).
    BOOL OffersWords();
    void PrepareCompletion();
    void ShowCompletion(BOOL bAsked);
    void OnCompletionTimer();
    void ReadNamesAhead();
    void OnNamesTimer();
    void ShowParameterTip(int nBracket);
    void FollowParameterTip();
    // Notes that marking is due, posted to come after the paint (view/completion.cpp).
    void MarkOccurrencesLater(int nUpdated);
    void OnMarkOccurrences();
    void ToggleBookmarkAt(int nPos);
    // With bDue, the follow-up of refused edits is posted to come once the component
    // has finished its change (view/refused_edits.cpp).
    void FollowUpLater(BOOL bDue);
    void OnFollowUpRefusedEdits();
    void OnSciModifyAttemptRO(const SCNotification &scn);
    void ComponentClipboardCommand(UINT nMessage);
    void CommentBlockAt(int nPos, BOOL bComment);

    void EmbedMenu();
    void ChooseLanguage(CTextDocument *pDoc);
    void LoadText();
};

// The open editor views whose document has a configuration ID.
extern CPtrList g_listViews;

// "CBodyTextDoc", "CMDDescriptionDoc" or "CWBModuleDoc": the documents whose text
// the editor views show.
BOOL IsTextDocumentClass(const CObject *pDoc);
CString GetModuleKey(CDocument *pDoc);
long GetDocumentID(CDocument *pDoc);

// Read-only mode (view/read_only.cpp): the document's flag, shown by every editor view
// of the document at once.
void SetDocumentReadOnly(CTextDocument *pDoc, BOOL bReadOnly);
// TRUE when the document has a view besides pView: a view that opens then finds the
// document's state as the open views have it.
BOOL HasOtherView(CDocument *pDoc, CView *pView);
