// TxtEdt.dll: the text editor of a module window and the module view.
//
// CTextEditor is a working editor over its CTextDocument: it paints the text in a
// fixed font with scroll bars, takes the keyboard and the mouse, and carries out the
// main frame's text commands (host_commands.h). Every change goes through the
// document's Replace; after each change and caret move the editor calls MoveCaret
// and then SetShowCaret(TRUE). MoveCaret and UpdateBars are separate routines reached
// at their entries by every caller; ScrollToPosition and SetShowCaret are virtual and
// always called as such.
//
// Typing rules: WM_CHAR puts a character at the caret or over the selection (over the
// next character in overtype mode); Backspace deletes on WM_KEYDOWN and its WM_CHAR
// (8) is ignored, so it deletes once when both arrive; Delete deletes on WM_KEYDOWN
// (Shift+Delete cuts); Enter (WM_CHAR 13) puts in CR LF and the blanks that begin the
// current line; Tab (WM_CHAR 9) indents the selected lines when the selection spans
// lines (Shift+Tab outdents) and puts in a tab otherwise; Insert alone switches
// overtype; arrows, Home, End, Page Up/Down (with Ctrl and Shift) move the caret;
// Ctrl+Z (and ID_EDIT_UNDO) takes the last change back.
// Key-up messages and Escape change nothing. A read-only document refuses changes
// with a beep.
#pragma once

#include <afxwin.h>

#include "host_api.h"
#include "host_commands.h"
#include "text_document.h"

class TXTEDT_API CTextEditor : public CView {
    DECLARE_DYNCREATE(CTextEditor)
public:
    CTextEditor();
    ~CTextEditor();

    // Makes pt (x = column, y = line) the first visible column and line; values
    // outside the text are moved into it. The editor scrolls only through here.
    virtual void ScrollToPosition(CPoint pt);
    // TRUE: scrolls the caret into view (ScrollToPosition) and shows it when the
    // editor has the focus; FALSE: hides it.
    virtual void SetShowCaret(BOOL bShow);

    // The selection from ptFrom to ptTo (either order; moved into the text when
    // outside); the caret is at the later point when bCaretAtEnd is set, else at
    // the earlier one. The document's selection follows.
    void MoveCaret(CPoint ptFrom, CPoint ptTo, BOOL bCaretAtEnd);
    CString GetSelText();
    CTextDocument* GetTextDocument() const;

    // Comment and uncomment the selected lines (from the first selected line to the
    // last, not counting a last line reached only at column 0) with "//" at column 0.
    afx_msg void OnCommSection();
    afx_msg void OnUncommSection();
    afx_msg void OnSize(UINT nType, int cx, int cy);

    // Searching, as the find commands do it. FindNext looks for m_strFind from the
    // selection on (wrapping around) and selects what it finds; FALSE, with a
    // message box, when the text does not hold it.
    BOOL FindNext(BOOL bForward);
    // Replaces the selection by m_strReplace when it is m_strFind, then finds the next.
    BOOL ReplaceNext();
    // Replaces every m_strFind in the text by m_strReplace; returns how many.
    int ReplaceAll();
    // Caret to the start of nLine (from 0), scrolled into view.
    void GoToLine(int nLine);

    virtual void OnDraw(CDC* pDC);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    // The selection: two points (x = column in characters, y = line, from 0) in either
    // order, and where the caret is: at the later point when m_bCaretAtEnd is set.
    CPoint m_ptSelStart;
    CPoint m_ptSelEnd;
    BOOL m_bCaretAtEnd;
    BOOL m_bOvertype;
    // First visible line (y) and display column (x).
    CPoint m_ptScroll;

    // What the find and replace commands look for.
    CString m_strFind;
    CString m_strReplace;
    BOOL m_bMatchCase;
    BOOL m_bWholeWord;

protected:
    // Sets the scroll bars from the text and the window size. The argument is kept
    // for the host's callers; its value does not matter here.
    void UpdateBars(int nReason);

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg UINT OnGetDlgCode();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    afx_msg void OnFind();
    afx_msg void OnReplace();
    afx_msg void OnGoToLine();
    afx_msg void OnFindNext();
    afx_msg void OnFindPrev();
    afx_msg void OnFindWord();
    afx_msg void OnNextBookmark();
    afx_msg void OnPrevBookmark();
    afx_msg void OnToggleBookmark();
    afx_msg void OnFileSave();
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnEditSelectAll();
    afx_msg void OnEditUndo();

    DECLARE_MESSAGE_MAP()

private:
    HFONT m_hFont;
    int m_cxChar;
    int m_cyChar;
    BOOL m_bCaretCreated;
    BOOL m_bDragging;

    friend struct CTextEditorAccess;
};

// The module text view of the Configurator: a text editor in a module window.
class TXTEDT_API CBodyTextView : public CTextEditor {
    DECLARE_DYNCREATE(CBodyTextView)
public:
    CBodyTextView();
    ~CBodyTextView();

    CTextDocument* GetDocument() const;
    virtual void OnInitialUpdate();

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
