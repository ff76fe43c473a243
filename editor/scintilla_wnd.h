// The child window over one editing component and the operations the plug-in
// drives it with. After creation every message goes through the component's
// direct function, never through the window message queue.
#pragma once

#include <afxwin.h>

#include "Scintilla.h"
#include "component_ext.h"
#include "editor/editor_owner.h"

// The indicator of the other occurrences of the word at the caret.
const int nOccurrenceIndicator = 21;

class CScintillaWnd : public CWnd {
public:
    CScintillaWnd();
    virtual ~CScintillaWnd();

    BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect, CWnd *pParentWnd,
                UINT nID);
    // A component no one sees, for lexing a text no editor shows; FALSE, and no message,
    // when there is no component.
    BOOL CreateHidden();
    LRESULT SendSciMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Host points (x = characters from the line start, y = line) and component
    // positions: one measure both ways, the host's.
    int PositionAt(int nCol, int nLine);
    CPoint PointAt(int nPos);

    void SetText(LPCSTR pszText);
    void ShowLineNumbers(BOOL bShow);
    int GetCurrentPos();
    int GetCurrentLine();
    void Colourise(int nEnd);
    // Styles the lines not styled yet, to the end of the text.
    void StyleToEnd();
    void SetLexer(int nLexer);
    void SetBookmarkMarker(int nLine, BOOL bSet);
    // The host's one range: a rectangle or several selections the component shows
    // are left for it.
    void SetSelection(int nCol1, int nLine1, int nCol2, int nLine2, BOOL bScroll,
                      BOOL bCaretAtSecond);
    // A rectangle (of any size, zero width too) or more than one selection: a form
    // the host's editor, which has one range from one point to another, cannot hold.
    // The component edits it itself, and the host takes each of its changes.
    BOOL HasMultipleSelection();
    // A rectangle's lines that lie in folded blocks are shown: it edits them too. Done
    // when the selection is reported and again before a key edits it, since a key
    // typed at once can come before the report.
    void ShowRectangleLines();
    // The host's changes, made whatever the component's own read-only flag.
    void ReplaceRange(int nCol1, int nLine1, int nCol2, int nLine2, LPCSTR pszText);
    // nLength characters at nPos replaced, the selection left where it is.
    void ReplaceAt(int nPos, int nLength, LPCSTR pszText);
    // The selection just set is one the user asked for (select all, select the block):
    // the component copies on selection only what is selected in it with the keys and
    // the mouse, so this one is copied here.
    void CopyUserSelection();
    void UpdatePairHighlight();
    void CollapseAll();
    void ExpandAll();
    void FoldOnOpen();
    // Opens the block headed at nPos's line (or, with bEnclosing, the one around it and
    // every block that hides the line); TRUE when a block was opened.
    BOOL ExpandBlockAt(int nPos, BOOL bEnclosing);
    void ToggleBlockAt(int nPos, BOOL bWithInner);

    // Appearance from the settings (editor/appearance.cpp).
    void ApplySettings();
    // The text's lone CRs and LFs become CR LF; FALSE when it had none, so that the
    // component's text is still the one it was given, byte for byte.
    BOOL ConvertLineEnds();
    void ApplyBuiltinStyles();
    void ApplyVBScriptStyles();
    void ApplyJavaScriptStyles();

    // The editor view the window lies in, as far as input needs it.
    CEditorOwner *m_pView;
    SciFnDirect pDirectFunction;
    void *pDirectPointer;
    // The missing direct channel has been reported: a view without a component would
    // otherwise bring up a message box for each of the hundreds of messages it sends.
    BOOL m_bNoChannelReported;
    // Copy on selection, as the settings had it when the editor was set up.
    BOOL m_bCopyOnSelection;
    // A click made with Alt held (a rectangle drawn with the mouse): letting Alt go
    // afterwards is not a press of Alt alone, which would open the menu bar.
    BOOL m_bAltClicked;
    // The character of a key that took the word of the completion list or closed it:
    // the character the key then gives does not reach the host as a line break, a tab
    // or an escape.
    UINT m_nListKeyChar;

protected:
    // Keyboard and mouse input (editor/input_routing.cpp).
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar *pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar *pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    int BraceMatchNear(int nPos);
    void TakeDirectChannel();
    void ClearHostKeyBindings();
    BOOL IsRectangular();
    void DropMultipleSelection();
    // A character the component types itself.
    void TypeInComponent(UINT nChar);
    // Enter and Tab take the list's word, Escape closes the list or the tip.
    BOOL ListTakesKey(UINT nChar);
    void ForwardToView(UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags);
    void NoticeMoved();
    int MarginWidthForLineNumbers();
    void ApplyCallTipTabs(int nStyle);
};
