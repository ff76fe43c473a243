// The editor view's class, its window messages and its channel to the component.
#include "view/editor_view.h"

#include <new>

#include "resource.h"
#include "view/recovery.h"

CPtrList g_listViews;

// The record carries the host's class name; a failed allocation gives the host a
// null view instead of an exception thrown into its code.
CObject *PASCAL CVexiloView::CreateObject() {
    return new (std::nothrow) CVexiloView;
}

IMPLEMENT_RUNTIMECLASS_NAMED(CVexiloView, CBodyTextView, 0xFFFF, CVexiloView::CreateObject,
                             "CBodyTextView")

BEGIN_MESSAGE_MAP(CVexiloView, CBodyTextView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND_RANGE(ID_EDITOR_EXPAND_ALL, ID_EDITOR_REVERT_BLOCK, OnEditorCommand)
    ON_UPDATE_COMMAND_UI(ID_EDITOR_READ_ONLY, OnUpdateReadOnly)
    ON_COMMAND_RANGE(ID_EDITOR_PROCEDURE_LIST, ID_EDITOR_FIND_REFERENCES, OnNavigationCommand)
    ON_COMMAND_RANGE(ID_EDITOR_NEXT_FAULT, ID_EDITOR_PREV_FAULT, OnBlockFaultCommand)
    ON_COMMAND(ID_EDITOR_COMPLETE, OnComplete)
END_MESSAGE_MAP()

CVexiloView::CVexiloView()
    : m_nDelStart(0), m_nDelEnd(0), m_nDelLength(0), m_bModuleDoc(0), m_bColourised(0),
      m_bAllowHostScroll(0), m_bSelToHost(1),
      m_bSelToEditor(1), m_bTextToHost(1), m_bTextToEditor(1), m_bForwardFocus(1),
      m_bBookmarkToEditor(1), m_bBookmarkToHost(1), m_bLastReplaceDeleted(0),
      m_bTextLoaded(0) {
}

CVexiloView::~CVexiloView() {
}

void CVexiloView::OnDraw(CDC *) {
    // The component covers the whole client area and paints it.
}

CScintillaWnd *CVexiloView::GetEditorWnd() {
    if (m_wndEditor.GetSafeHwnd() && m_wndEditor.pDirectFunction && m_wndEditor.pDirectPointer)
        return &m_wndEditor;
    return NULL;
}

LRESULT CVexiloView::SendSciMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_wndEditor.SendSciMessage(message, wParam, lParam);
}

void CVexiloView::OnSize(UINT nType, int cx, int cy) {
    CTextEditor::OnSize(nType, cx, cy);
    // The host sizes the view before it is opened; the component exists only after.
    // Its border lies outside the view's client area.
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.MoveWindow(-2, -2, cx + 4, cy + 4, TRUE);
}

void CVexiloView::OnSetFocus(CWnd *) {
    if (m_bForwardFocus && m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetFocus();
}

void CVexiloView::FocusHostEditor() {
    CFlagClear forwardFocus(m_bForwardFocus);
    SetFocus();
}

void CVexiloView::OnDestroy() {
    g_recovery.OnViewClosing(*this);
    StoreModuleState();
    POSITION pos = g_listViews.Find(this);
    if (pos)
        g_listViews.RemoveAt(pos);
    CBodyTextView::OnDestroy();
}
