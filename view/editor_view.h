// The editor view that stands in for the host's module text view. It is a host
// view underneath, so the host's document, caret, bookmarks and commands keep
// working, but its client area is covered by the editing component.
#pragma once

#include <config_cont.h>
#include <text_editor.h>

#include "editor/scintilla_wnd.h"
#include "plugin/host.h"

class CVexiloView : public CBodyTextView {
    // Dynamic creation under the host's own class name "CBodyTextView": host code
    // that identifies views by name takes this one for its own, while the plug-in
    // recognises it by the address of the record.
    DECLARE_DYNCREATE(CVexiloView)

public:
    CVexiloView();
    virtual ~CVexiloView();

    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT *pResult);
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC *pDC);
    virtual void ScrollToPosition(CPoint pt);
    virtual void SetShowCaret(BOOL bShow);

    CScintillaWnd *GetEditorWnd();
    LRESULT SendSciMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void ApplyReadOnlyAppearance();

    void RestoreModuleState();
    void StoreModuleState();
    void ShowHostBookmarks();

    int m_nDelStart;
    int m_nDelEnd;
    int m_nDelLength;
    CPoint m_ptDelStart;
    CPoint m_ptDelEnd;
    CString m_strModuleKey;
    BYTE m_bModuleDoc;
    BYTE m_bColourised;
    BYTE m_bAllowHostScroll;
    SciFnDirect pDirectFunction;
    void *pDirectPointer;
    CScintillaWnd m_wndEditor;
    BYTE m_bSelToHost;
    BYTE m_bSelToEditor;
    BYTE m_bTextToHost;
    BYTE m_bTextToEditor;
    BYTE m_bForwardFocus;
    BYTE m_bBookmarkToEditor;
    BYTE m_bBookmarkToHost;
    BYTE m_bLastReplaceDeleted;
    BYTE m_bTextLoaded;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd *pOldWnd);
    afx_msg void OnDestroy();
    // The editor commands (view/editor_commands.cpp).
    afx_msg void OnEditorCommand(UINT nID);
    afx_msg void OnUpdateReadOnly(CCmdUI *pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void EmbedMenu();
    void ChooseLanguage(CTextDocument *pDoc);
    void LoadText();
};

// The open editor views whose document has a configuration ID.
extern CPtrList g_listViews;

CString GetModuleKey(CDocument *pDoc);
long GetDocumentID(CDocument *pDoc);
