// The text editor: its window, painting, scrolling and caret.
#include "text_editor.h"

#include "common/patchable.h"
#include "editor_access.h"

#include <algorithm>

using txtedt::Selection;
using txtedt::TextLines;
using txtedt::TextPoint;

namespace {

const COLORREF colourText = RGB(0, 0, 0);
const COLORREF colourBack = RGB(255, 255, 255);
const COLORREF colourSelText = RGB(255, 255, 255);
const COLORREF colourSelBack = RGB(0, 0, 128);
const COLORREF colourMargin = RGB(236, 236, 236);
const COLORREF colourBookmark = RGB(0, 96, 192);

// Stands in for the text of an editor without a text document. It is static because callers keep
// the reference after the call.
const TextLines& EmptyText() {
    static const TextLines empty;
    return empty;
}

}  // namespace

const TextLines& CTextEditorAccess::Text(const CTextEditor* pEditor) {
    CTextDocument* pDoc = pEditor->GetTextDocument();
    return pDoc ? CTextDocumentAccess::Text(pDoc) : EmptyText();
}

// The editor stores two ends in either order and a flag for the caret's side. With ends at columns
// 2 and 7 of a line, a set flag gives anchor 2 and caret 7, a cleared one anchor 7 and caret 2.
Selection CTextEditorAccess::Selection(const CTextEditor* pEditor) {
    TextPoint a = ToTextPoint(pEditor->m_ptSelStart);
    TextPoint b = ToTextPoint(pEditor->m_ptSelEnd);
    if (b < a)
        std::swap(a, b);
    // The namespace is spelled out because inside this class the plain name means the method.
    if (pEditor->m_bCaretAtEnd)
        return txtedt::Selection{a, b};
    return txtedt::Selection{b, a};
}

// The caret's side is worked out here from the order of the two points, so that Selection gives
// back the same anchor and caret. SetShowCaret comes second because it scrolls to the caret just
// stored.
void CTextEditorAccess::Select(CTextEditor* pEditor, TextPoint anchor, TextPoint caret) {
    pEditor->MoveCaret(ToCPoint(anchor), ToCPoint(caret), !(caret < anchor));
    pEditor->SetShowCaret(TRUE);
}

// Returns TRUE if the replacement was handed to the document. A read-only document answers with a
// beep, but a replacement that changes nothing is dropped silently.
BOOL CTextEditorAccess::Apply(CTextEditor* pEditor, const txtedt::Replacement& r) {
    CTextDocument* pDoc = pEditor->GetTextDocument();
    if (!r.bChange || !pDoc)
        return FALSE;
    if (pDoc->IsReadOnly()) {
        ::MessageBeep(MB_OK);
        return FALSE;
    }
    // The document replaces its own selection, so the range has to be set there first.
    pDoc->SetSel(ToCPoint(r.from), ToCPoint(r.to));
    pDoc->Replace(r.text.c_str());
    // These positions belong to the new text. Set before the replacement, they could be clamped to
    // the old one.
    Select(pEditor, r.after.anchor, r.after.caret);
    return TRUE;
}

// A tab runs to the next multiple of nTabWidth, and columns past the line's end count one each.
// With a width of 4, in a line of "a", tab and "b", column 2 is shown at 4 and column 5 at 5 + 2 =
// 7.
int CTextEditorAccess::DisplayColumn(const std::string& line, int nColumn) {
    int nDisplay = 0;
    for (int i = 0; i < nColumn && i < static_cast<int>(line.size()); i++)
        nDisplay = line[i] == '\t' ? (nDisplay / nTabWidth + 1) * nTabWidth : nDisplay + 1;
    return nDisplay + std::max(0, nColumn - static_cast<int>(line.size()));
}

// The way back from DisplayColumn, choosing the nearer side of a wide tab. For a tab covering
// display columns 1 to 3 the limit is (1 + 4 + 1) / 2 = 3, so 1 and 2 give the tab itself and 3
// the character after it. Beyond the line the result is its length.
int CTextEditorAccess::CharColumn(const std::string& line, int nDisplayColumn) {
    int nDisplay = 0;
    for (int i = 0; i < static_cast<int>(line.size()); i++) {
        int nNext = line[i] == '\t' ? (nDisplay / nTabWidth + 1) * nTabWidth : nDisplay + 1;
        if (nDisplayColumn < (nDisplay + nNext + 1) / 2)
            return i;
        nDisplay = nNext;
    }
    return static_cast<int>(line.size());
}

// Uses the same tab stops as DisplayColumn, so display columns index straight into the result.
// OnDraw relies on this when it cuts out the selected part.
std::string CTextEditorAccess::Expand(const std::string& line) {
    std::string shown;
    for (char ch : line) {
        if (ch == '\t')
            shown.append(nTabWidth - shown.size() % nTabWidth, ' ');
        else
            shown += ch;
    }
    return shown;
}

// Counts whole lines, so a height of 100 with lines of 16 gives 6. A window lower than one line
// still counts as 1, which keeps paging moving.
int CTextEditorAccess::PageLines(const CTextEditor* pEditor) {
    CRect rect;
    pEditor->GetClientRect(&rect);
    return std::max(1, rect.Height() / std::max(1, pEditor->m_cyChar));
}

// Turns a point in the window into a place in the text. Points above the window count as its top
// row, points left of the text as its first visible column, and points below the last line as that
// line.
TextPoint CTextEditorAccess::HitTest(const CTextEditor* pEditor, CPoint point) {
    const TextLines& text = Text(pEditor);
    int nLine = pEditor->m_ptScroll.y + std::max(0L, point.y) / std::max(1, pEditor->m_cyChar);
    // Relies on a text having at least one line, even if it is empty; with none the index would be
    // -1.
    nLine = std::min(nLine, text.LineCount() - 1);
    // Half a character is added so that the nearer column boundary wins. With characters 8 wide,
    // 11 pixels into the text gives 15 / 8 = 1, and 13 gives 17 / 8 = 2.
    int nDisplay = pEditor->m_ptScroll.x +
                   (std::max(0L, point.x - MarginWidth(pEditor)) + pEditor->m_cxChar / 2) /
                       std::max(1, pEditor->m_cxChar);
    return TextPoint{CharColumn(text.Line(nLine), nDisplay), nLine};
}

IMPLEMENT_DYNCREATE(CTextEditor, CView)

BEGIN_MESSAGE_MAP(CTextEditor, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_TEXT_FIND, OnFind)
    ON_COMMAND(ID_TEXT_REPLACE, OnReplace)
    ON_COMMAND(ID_TEXT_GOTO_LINE, OnGoToLine)
    ON_COMMAND(ID_TEXT_FIND_NEXT, OnFindNext)
    ON_COMMAND(ID_TEXT_FIND_PREV, OnFindPrev)
    ON_COMMAND(ID_TEXT_FIND_WORD, OnFindWord)
    ON_COMMAND(ID_TEXT_NEXT_BOOKMARK, OnNextBookmark)
    ON_COMMAND(ID_TEXT_PREV_BOOKMARK, OnPrevBookmark)
    ON_COMMAND(ID_TEXT_TOGGLE_BOOKMARK, OnToggleBookmark)
    ON_COMMAND(ID_TEXT_COMMENT, OnCommSection)
    ON_COMMAND(ID_TEXT_UNCOMMENT, OnUncommSection)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
END_MESSAGE_MAP()

CTextEditor::CTextEditor()
    : m_bCaretAtEnd(FALSE),
      m_bOvertype(FALSE),
      m_bMatchCase(FALSE),
      m_bWholeWord(FALSE),
      m_hFont(NULL),
      m_cxChar(8),
      m_cyChar(16),
      m_bCaretCreated(FALSE),
      m_bDragging(FALSE) {
}

CTextEditor::~CTextEditor() {
    if (m_hFont)
        ::DeleteObject(m_hFont);
}

// Gives NULL without a document or with one of another class. The class check is what makes the
// cast below valid.
CTextDocument* CTextEditor::GetTextDocument() const {
    CDocument* pDoc = CView::GetDocument();
    if (pDoc && pDoc->IsKindOf(RUNTIME_CLASS(CTextDocument)))
        return static_cast<CTextDocument*>(pDoc);
    return NULL;
}

int CTextEditor::OnCreate(LPCREATESTRUCT lpcs) {
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    // The negative height asks for characters of 13 units rather than cells of 13. The pitch has
    // to be fixed, since positions are computed as column times m_cxChar.
    m_hFont = ::CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            FIXED_PITCH | FF_MODERN, "Courier New");
    HDC hdc = ::GetDC(m_hWnd);
    // The same fallback as in OnDraw, so that the measured cell fits the font that is painted.
    HGDIOBJ hOld = ::SelectObject(hdc, m_hFont ? (HGDIOBJ)m_hFont : ::GetStockObject(ANSI_FIXED_FONT));
    TEXTMETRICA tm;
    if (::GetTextMetricsA(hdc, &tm)) {
        // Both sizes are kept at 1 or more because they serve as divisors, in UpdateBars for
        // example without a further check.
        m_cxChar = std::max(1L, tm.tmAveCharWidth);
        m_cyChar = std::max(1L, tm.tmHeight);
    }
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(m_hWnd, hdc);
    return 0;
}

void CTextEditor::OnDestroy() {
    if (m_bCaretCreated) {
        ::DestroyCaret();
        m_bCaretCreated = FALSE;
    }
    CView::OnDestroy();
}

// The base class calls OnUpdate, which sets the scroll bars from m_ptScroll, so the position is
// reset before that.
void CTextEditor::OnInitialUpdate() {
    MoveCaret(CPoint(0, 0), CPoint(0, 0), FALSE);
    m_ptScroll = CPoint(0, 0);
    CView::OnInitialUpdate();
}

// Handles a change of the document whatever the hint says. The selection is not shifted along with
// the text, just clamped to it, so that later calls do not index a line that is gone.
void CTextEditor::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    (void)pSender;
    (void)lHint;
    (void)pHint;
    const TextLines& text = CTextEditorAccess::Text(this);
    m_ptSelStart = ToCPoint(text.Clamp(ToTextPoint(m_ptSelStart)));
    m_ptSelEnd = ToCPoint(text.Clamp(ToTextPoint(m_ptSelEnd)));
    if (m_ptScroll.y >= text.LineCount())
        m_ptScroll.y = text.LineCount() - 1;
    if (m_hWnd) {
        UpdateBars(0);
        Invalidate(FALSE);
    }
}

BOOL CTextEditor::OnEraseBkgnd(CDC* pDC) {
    (void)pDC;
    return TRUE;  // OnDraw paints every pixel
}

// Paints row by row: first the margin and background, then the bookmark, then the text in up to
// three pieces around the selection. Since nothing is erased beforehand, rows below the last line
// are filled too.
void CTextEditor::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    const TextLines& text = CTextEditorAccess::Text(this);
    const Selection sel = CTextEditorAccess::Selection(this);
    const TextPoint first = sel.First();
    const TextPoint last = sel.Last();
    const int nMargin = CTextEditorAccess::MarginWidth(this);
    CTextDocument* pDoc = GetTextDocument();

    HGDIOBJ hOldFont = pDC->SelectObject(m_hFont ? (HGDIOBJ)m_hFont : ::GetStockObject(ANSI_FIXED_FONT));
    pDC->SetBkMode(OPAQUE);
    // Goes on while a row's top is inside the window, so a partly visible last row is painted as
    // well. A height of 100 with lines of 16 gives 7 rows, though PageLines counts 6.
    for (int nRow = 0; nRow * m_cyChar < client.bottom; nRow++) {
        const int y = nRow * m_cyChar;
        const int nLine = m_ptScroll.y + nRow;
        pDC->FillSolidRect(0, y, nMargin, m_cyChar, colourMargin);
        pDC->FillSolidRect(nMargin, y, client.right - nMargin, m_cyChar, colourBack);
        if (nLine >= text.LineCount())
            continue;
        if (pDoc && pDoc->IsSetBookMark(nLine))
            pDC->FillSolidRect(2, y + 2, nMargin - 4, m_cyChar - 4, colourBookmark);
        const std::string& line = text.Line(nLine);
        const std::string shown = CTextEditorAccess::Expand(line);
        // The selected part of this line, in display columns; a selected line end
        // shows as one selected blank.
        int nSelFrom = 0, nSelTo = 0;
        if (!sel.Empty() && nLine >= first.y && nLine <= last.y) {
            nSelFrom = nLine == first.y ? CTextEditorAccess::DisplayColumn(line, first.x) : 0;
            nSelTo = nLine == last.y ? CTextEditorAccess::DisplayColumn(line, last.x)
                                     : static_cast<int>(shown.size()) + 1;
        }
        // Draws display columns nFrom up to but not including nTo. Columns beyond the text come
        // out as blanks, which is how a selected line end becomes visible.
        auto draw = [&](int nFrom, int nTo, bool bSelected) {
            if (nTo <= nFrom)
                return;
            // The check comes first because substr throws when its start lies beyond the string.
            std::string piece = nFrom < static_cast<int>(shown.size()) ? shown.substr(nFrom, nTo - nFrom) : "";
            piece.resize(nTo - nFrom, ' ');
            pDC->SetTextColor(bSelected ? colourSelText : colourText);
            pDC->SetBkColor(bSelected ? colourSelBack : colourBack);
            pDC->TextOut(nMargin + (nFrom - m_ptScroll.x) * m_cxChar, y, piece.c_str(),
                         static_cast<int>(piece.size()));
        };
        const int nShown = static_cast<int>(shown.size());
        // For 10 shown columns with the selection running from 4 into the next line, this draws 0
        // to 4 plain and 4 to 11 selected; the third call gets 11 to 10 and draws nothing.
        if (nSelTo > nSelFrom) {
            draw(0, std::min(nSelFrom, nShown), false);
            draw(nSelFrom, nSelTo, true);
            draw(nSelTo, nShown, false);
        } else {
            draw(0, nShown, false);
        }
    }
    // The editor's font must not stay selected in the device context, as it is deleted with the
    // editor.
    pDC->SelectObject(hOldFont);
}

void CTextEditor::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars(0);
}

// Measures the whole text to find the widest line, so its cost grows with the text; it runs on
// document changes and on resizing.
HOST_PATCHABLE void CTextEditor::UpdateBars(int nReason) {
    (void)nReason;
    const TextLines& text = CTextEditorAccess::Text(this);
    int nWidest = 0;
    for (int nLine = 0; nLine < text.LineCount(); nLine++)
        nWidest = std::max(nWidest, CTextEditorAccess::DisplayColumn(text.Line(nLine), text.LineLength(nLine)));
    CRect client;
    GetClientRect(&client);
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    // Bars with nothing to scroll are shown disabled instead of vanishing, which would change the
    // client area.
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // A scroll bar stops at nMax - nPage + 1, so a page is added to let the last line reach the
    // top. With 100 lines and a page of 20, nMax is 118 and the last position 99.
    si.nMax = text.LineCount() - 1 + CTextEditorAccess::PageLines(this) - 1;
    si.nPage = CTextEditorAccess::PageLines(this);
    si.nPos = m_ptScroll.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    // The extra columns leave room for a caret standing behind the widest line. Mask and minimum
    // are still those set for the vertical bar.
    si.nMax = nWidest + 1;
    si.nPage = std::max(1, static_cast<int>(client.Width() - CTextEditorAccess::MarginWidth(this)) / m_cxChar);
    si.nPos = m_ptScroll.x;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
}

// Scroll messages and the caret both move the view through here, so callers may pass positions out
// of range. The line is held within the text, while the column has a lower limit but no upper one.
// An unchanged position causes no repaint.
void CTextEditor::ScrollToPosition(CPoint pt) {
    const TextLines& text = CTextEditorAccess::Text(this);
    pt.y = std::max(0L, std::min(pt.y, static_cast<LONG>(text.LineCount() - 1)));
    pt.x = std::max(0L, pt.x);
    if (pt == m_ptScroll)
        return;
    m_ptScroll = pt;
    if (!m_hWnd)
        return;
    // A window whose bars were taken away keeps them away.
    if (GetStyle() & WS_VSCROLL)
        SetScrollPos(SB_VERT, m_ptScroll.y);
    if (GetStyle() & WS_HSCROLL)
        SetScrollPos(SB_HORZ, m_ptScroll.x);
    Invalidate(FALSE);
    if (m_bCaretCreated)
        SetShowCaret(TRUE);
}

// Showing the caret also scrolls its place into view. That part runs without the focus too, so a
// selection made from elsewhere becomes visible.
void CTextEditor::SetShowCaret(BOOL bShow) {
    if (!m_hWnd)
        return;
    if (!bShow) {
        if (m_bCaretCreated)
            HideCaret();
        return;
    }
    const TextLines& text = CTextEditorAccess::Text(this);
    const TextPoint caret = CTextEditorAccess::Caret(this);
    const int nDisplay = CTextEditorAccess::DisplayColumn(text.Line(caret.y), caret.x);
    const int nPage = CTextEditorAccess::PageLines(this);
    CRect client;
    GetClientRect(&client);
    const int nColumns = std::max(1, static_cast<int>(client.Width() - CTextEditorAccess::MarginWidth(this)) / m_cxChar);
    CPoint ptScroll = m_ptScroll;
    if (caret.y < ptScroll.y)
        ptScroll.y = caret.y;
    else if (caret.y >= ptScroll.y + nPage)
        ptScroll.y = caret.y - nPage + 1;
    // Sideways the view goes 4 columns further, so that typing does not scroll at each character.
    // With 80 columns at position 0, a caret at 80 scrolls to 4.
    if (nDisplay < ptScroll.x)
        ptScroll.x = std::max(0, nDisplay - 4);
    else if (nDisplay >= ptScroll.x + nColumns)
        ptScroll.x = nDisplay - nColumns + 4;
    if (ptScroll != m_ptScroll)
        ScrollToPosition(ptScroll);
    if (!m_bCaretCreated)
        return;
    ::SetCaretPos(CTextEditorAccess::MarginWidth(this) + (nDisplay - m_ptScroll.x) * m_cxChar,
                  (caret.y - m_ptScroll.y) * m_cyChar);
    ShowCaret();
}

// The ends may come in either order and are kept that way, clamped to the text. The view is not
// scrolled; Select adds that.
HOST_PATCHABLE void CTextEditor::MoveCaret(CPoint ptFrom, CPoint ptTo, BOOL bCaretAtEnd) {
    const TextLines& text = CTextEditorAccess::Text(this);
    m_ptSelStart = ToCPoint(text.Clamp(ToTextPoint(ptFrom)));
    m_ptSelEnd = ToCPoint(text.Clamp(ToTextPoint(ptTo)));
    m_bCaretAtEnd = bCaretAtEnd ? TRUE : FALSE;
    // The document gets a copy because its Replace works on its own selection, not on the
    // editor's.
    if (CTextDocument* pDoc = GetTextDocument())
        pDoc->SetSel(m_ptSelStart, m_ptSelEnd);
    if (m_hWnd)
        Invalidate(FALSE);
}

CString CTextEditor::GetSelText() {
    CTextDocument* pDoc = GetTextDocument();
    if (!pDoc)
        return CString();
    return pDoc->GetTextRange(m_ptSelStart, m_ptSelEnd);
}

// Windows gives a thread's message queue one caret, so it is made on gaining the focus and given
// up on losing it. A new caret starts hidden until SetShowCaret shows it.
void CTextEditor::OnSetFocus(CWnd* pOldWnd) {
    CView::OnSetFocus(pOldWnd);
    ::CreateCaret(m_hWnd, NULL, 2, m_cyChar);
    m_bCaretCreated = TRUE;
    SetShowCaret(TRUE);
}

void CTextEditor::OnKillFocus(CWnd* pNewWnd) {
    CView::OnKillFocus(pNewWnd);
    if (m_bCaretCreated) {
        ::DestroyCaret();
        // With the flag cleared, SetShowCaret no longer touches a caret that may belong to another
        // window.
        m_bCaretCreated = FALSE;
    }
}

void CTextEditor::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    (void)nPos;
    (void)pScrollBar;
    const int nPage = CTextEditorAccess::PageLines(this);
    CPoint pt = m_ptScroll;
    switch (nSBCode) {
    case SB_LINEUP: pt.y -= 1; break;
    case SB_LINEDOWN: pt.y += 1; break;
    case SB_PAGEUP: pt.y -= nPage; break;
    case SB_PAGEDOWN: pt.y += nPage; break;
    case SB_TOP: pt.y = 0; break;
    // One past the last line; ScrollToPosition brings it back to the last.
    case SB_BOTTOM: pt.y = CTextEditorAccess::Text(this).LineCount(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        // The position carried by the message has 16 bits and would wrap in a text of more than
        // 65,535 lines; the one asked for here has 32.
        si.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(m_hWnd, SB_VERT, &si);
        pt.y = si.nTrackPos;
        break;
    }
    default: return;
    }
    ScrollToPosition(pt);
}

void CTextEditor::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    (void)nPos;
    (void)pScrollBar;
    CPoint pt = m_ptScroll;
    switch (nSBCode) {
    case SB_LINELEFT: pt.x -= 1; break;
    case SB_LINERIGHT: pt.x += 1; break;
    // A sideways page is a fixed 8 columns, whatever the window's width.
    case SB_PAGELEFT: pt.x -= 8; break;
    case SB_PAGERIGHT: pt.x += 8; break;
    case SB_LEFT: pt.x = 0; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_TRACKPOS;
        ::GetScrollInfo(m_hWnd, SB_HORZ, &si);
        pt.x = si.nTrackPos;
        break;
    }
    default: return;
    }
    ScrollToPosition(pt);
}

BOOL CTextEditor::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    (void)nFlags;
    (void)pt;
    // Three lines a notch, upward for a positive delta. Multiplying first keeps part of a notch:
    // 60 gives 180 / 120 = 1 line, where dividing first would give 0.
    ScrollToPosition(CPoint(m_ptScroll.x, m_ptScroll.y - 3 * zDelta / WHEEL_DELTA));
    return TRUE;
}

void CTextEditor::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    TextPoint hit = CTextEditorAccess::HitTest(this, point);
    // With Shift held the old anchor stays and the caret alone moves, which extends the selection.
    TextPoint anchor = (nFlags & MK_SHIFT) ? CTextEditorAccess::Selection(this).anchor : hit;
    CTextEditorAccess::Select(this, anchor, hit);
    // Captured so that moves and the button's release still arrive when the pointer leaves the
    // window.
    SetCapture();
    m_bDragging = TRUE;
}

void CTextEditor::OnMouseMove(UINT nFlags, CPoint point) {
    // The button is checked as well, in case its release went to another window and left
    // m_bDragging set.
    if (!m_bDragging || !(nFlags & MK_LBUTTON))
        return;
    TextPoint hit = CTextEditorAccess::HitTest(this, point);
    Selection sel = CTextEditorAccess::Selection(this);
    // Movement within one character changes nothing and would just repaint the window.
    if (hit != sel.caret)
        CTextEditorAccess::Select(this, sel.anchor, hit);
}

void CTextEditor::OnLButtonUp(UINT nFlags, CPoint point) {
    (void)nFlags;
    (void)point;
    if (m_bDragging) {
        m_bDragging = FALSE;
        ::ReleaseCapture();
    }
}

void CTextEditor::OnLButtonDblClk(UINT nFlags, CPoint point) {
    (void)nFlags;
    Selection word;
    // WordAt fills word and returns the word's text; when that is empty, the selection from the
    // first click stays.
    if (!txtedt::WordAt(CTextEditorAccess::Text(this), CTextEditorAccess::HitTest(this, point), &word).empty())
        CTextEditorAccess::Select(this, word.anchor, word.caret);
}

// In a dialog, Tab, the arrows, Enter and Escape would otherwise go to moving between controls or
// closing it.
UINT CTextEditor::OnGetDlgCode() {
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
}

BOOL CTextEditor::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (nHitTest == HTCLIENT) {
        ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
        return TRUE;
    }
    return CView::OnSetCursor(pWnd, nHitTest, message);
}
