// The text editor's keyboard: typing and caret movement.
#include "text_editor.h"

#include "editor_access.h"

#include <algorithm>

using txtedt::Selection;
using txtedt::TextLines;
using txtedt::TextPoint;

namespace {

typedef CTextEditorAccess Access;

// GetKeyState sets the high bit for a key held down, which makes the value negative. The low bit,
// the toggle state, has no effect here.
bool KeyDown(int nVirtKey) {
    return ::GetKeyState(nVirtKey) < 0;
}

// The start of the word before pt (blanks before it skipped), for Ctrl+Left and
// Ctrl+Backspace.
TextPoint WordStartBefore(const TextLines& text, TextPoint pt) {
    // At column 0 the step is the line break itself, to the end of the line above; at the start of
    // the text the point stays.
    if (pt.x == 0)
        return pt.y > 0 ? TextPoint{text.LineLength(pt.y - 1), pt.y - 1} : pt;
    const std::string& line = text.Line(pt.y);
    int x = pt.x;
    // In "foo  bar", with two blanks, x = 5 first goes back over them to 3 and then over the word
    // to 0.
    while (x > 0 && (line[x - 1] == ' ' || line[x - 1] == '\t'))
        x--;
    if (x > 0 && txtedt::IsWordChar(line[x - 1])) {
        while (x > 0 && txtedt::IsWordChar(line[x - 1]))
            x--;
    } else if (x > 0) {
        // Other characters are passed one at a time: from the end of "a++" it takes two calls to
        // reach x = 1.
        x--;
    }
    return TextPoint{x, pt.y};
}

// The counterpart for Ctrl+Right: passes a word or one other character, then the blanks behind it.
// In "foo  bar", with two blanks, x = 0 goes to 3 and on to 5, and the next call goes to 8. At the
// end of a line it gives the start of the next one, and on the last line the same point.
TextPoint WordStartAfter(const TextLines& text, TextPoint pt) {
    const std::string& line = text.Line(pt.y);
    int x = pt.x;
    if (x >= static_cast<int>(line.size()))
        return pt.y < text.LineCount() - 1 ? TextPoint{0, pt.y + 1} : pt;
    if (txtedt::IsWordChar(line[x])) {
        while (x < static_cast<int>(line.size()) && txtedt::IsWordChar(line[x]))
            x++;
    } else {
        x++;
    }
    while (x < static_cast<int>(line.size()) && (line[x] == ' ' || line[x] == '\t'))
        x++;
    return TextPoint{x, pt.y};
}

// Same display column on another line.
TextPoint OnLine(const TextLines& text, TextPoint from, int nLine) {
    // Keeps Up on the first line and Page Down near the end inside the text.
    nLine = std::max(0, std::min(nLine, text.LineCount() - 1));
    // A tab is wider on the screen than in the string. With tabs of four columns, column 1 behind
    // a leading tab is display column 4, so on a long enough line without tabs the caret lands on
    // column 4.
    int nDisplay = Access::DisplayColumn(text.Line(from.y), from.x);
    return TextPoint{Access::CharColumn(text.Line(nLine), nDisplay), nLine};
}

// Where a movement key takes the caret; false for keys that are not movements.
bool Movement(const CTextEditor* pEditor, UINT nChar, bool bCtrl, TextPoint* pCaret) {
    const TextLines& text = Access::Text(pEditor);
    const Selection sel = Access::Selection(pEditor);
    const TextPoint caret = text.Clamp(sel.caret);
    const int nPage = Access::PageLines(pEditor);
    switch (nChar) {
    case VK_LEFT:
        if (bCtrl)
            *pCaret = WordStartBefore(text, caret);
        else if (caret.x > 0)
            *pCaret = TextPoint{caret.x - 1, caret.y};
        else
            *pCaret = caret.y > 0 ? TextPoint{text.LineLength(caret.y - 1), caret.y - 1} : caret;
        return true;
    case VK_RIGHT:
        if (bCtrl)
            *pCaret = WordStartAfter(text, caret);
        else if (caret.x < text.LineLength(caret.y))
            *pCaret = TextPoint{caret.x + 1, caret.y};
        else
            *pCaret = caret.y < text.LineCount() - 1 ? TextPoint{0, caret.y + 1} : caret;
        return true;
    case VK_UP:
        *pCaret = OnLine(text, caret, caret.y - 1);
        return true;
    case VK_DOWN:
        *pCaret = OnLine(text, caret, caret.y + 1);
        return true;
    case VK_PRIOR:
        *pCaret = OnLine(text, caret, caret.y - nPage);
        return true;
    case VK_NEXT:
        *pCaret = OnLine(text, caret, caret.y + nPage);
        return true;
    case VK_HOME: {
        if (bCtrl) {
            *pCaret = TextPoint{0, 0};
            return true;
        }
        // First to the line's first non-blank, then to column 0.
        const std::string& line = text.Line(caret.y);
        // With an indent of two blanks, Home goes from column 7 to 2, and pressed again to 0; from
        // 0 it goes back to 2.
        int nIndent = 0;
        while (nIndent < static_cast<int>(line.size()) && (line[nIndent] == ' ' || line[nIndent] == '\t'))
            nIndent++;
        *pCaret = TextPoint{caret.x == nIndent ? 0 : nIndent, caret.y};
        return true;
    }
    case VK_END:
        *pCaret = bCtrl ? text.End() : TextPoint{text.LineLength(caret.y), caret.y};
        return true;
    }
    return false;
}

}  // namespace

void CTextEditor::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    (void)nFlags;
    const bool bShift = KeyDown(VK_SHIFT);
    for (UINT n = 0; n < std::max(1u, nRepCnt); n++) {
        // Taken anew on each pass, because the replacement before it has changed the text and the
        // selection.
        const TextLines& text = Access::Text(this);
        const Selection sel = Access::Selection(this);
        switch (nChar) {
        case 8:    // deleted on WM_KEYDOWN already
        case 27:
            return;
        case 13:
            Access::Apply(this, txtedt::NewLine(text, sel));
            break;
        case 9:
            Access::Apply(this, txtedt::Tab(text, sel, bShift, Access::nTabWidth));
            break;
        default:
            // Control characters without a case above insert nothing. The upper limit keeps the
            // cast to char from turning a larger code into a different character.
            if (nChar < 32 || nChar == 127 || nChar > 255)
                return;
            Access::Apply(this, txtedt::TypeCharacter(text, sel, static_cast<char>(nChar), m_bOvertype != FALSE));
            break;
        }
    }
}

void CTextEditor::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    (void)nFlags;
    const bool bShift = KeyDown(VK_SHIFT);
    const bool bCtrl = KeyDown(VK_CONTROL);
    for (UINT n = 0; n < std::max(1u, nRepCnt); n++) {
        const TextLines& text = Access::Text(this);
        const Selection sel = Access::Selection(this);
        TextPoint caret;
        switch (nChar) {
        case VK_BACK:
            // The stretch from the word's start to the caret is passed as if it were selected. A
            // real selection goes first: then Ctrl makes no difference and just the selection is
            // deleted.
            if (bCtrl && sel.Empty()) {
                txtedt::Replacement r = txtedt::DeleteBack(text, Selection{WordStartBefore(text, sel.caret), sel.caret});
                Access::Apply(this, r);
            } else {
                Access::Apply(this, txtedt::DeleteBack(text, sel));
            }
            break;
        case VK_DELETE:
            if (bShift)
                OnEditCut();
            else
                Access::Apply(this, txtedt::DeleteForward(text, sel));
            break;
        case 'Z':
            if (bCtrl && !bShift)
                OnEditUndo();
            // Leaves the loop, so a repeat count gives one undo. A plain Z does nothing here,
            // because OnChar types it.
            return;
        case VK_INSERT:
            // Ctrl+Insert and Shift+Insert belong to whoever copies and pastes.
            if (!bShift && !bCtrl)
                m_bOvertype = !m_bOvertype;
            return;
        default:
            if (!Movement(this, nChar, bCtrl, &caret))
                return;
            // With Shift the anchor stays and the selection stretches to the new caret; without it
            // both ends meet there and the selection is dropped.
            Access::Select(this, bShift ? sel.anchor : caret, caret);
            break;
        }
    }
}

void CTextEditorAccess::CopyToClipboard(CTextEditor* pEditor, const CString& strText) {
    if (!::OpenClipboard(pEditor->m_hWnd))
        return;
    ::EmptyClipboard();
    // One byte more for the closing zero that CF_TEXT requires.
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, strText.GetLength() + 1);
    if (hText) {
        memcpy(::GlobalLock(hText), (LPCSTR)strText, strText.GetLength() + 1);
        ::GlobalUnlock(hText);
        // Once SetClipboardData succeeds the system owns the block and it must not be freed here;
        // after a failure it is still ours.
        if (!::SetClipboardData(CF_TEXT, hText))
            ::GlobalFree(hText);
    }
    ::CloseClipboard();
}

// Gives an empty string when the clipboard cannot be opened or holds no text.
CString CTextEditorAccess::PasteFromClipboard(CTextEditor* pEditor) {
    CString strText;
    if (!::OpenClipboard(pEditor->m_hWnd))
        return strText;
    if (HANDLE hText = ::GetClipboardData(CF_TEXT)) {
        if (LPCSTR psz = static_cast<LPCSTR>(::GlobalLock(hText))) {
            // Copied while the block is locked, since the block belongs to the clipboard and not
            // to the editor.
            strText = psz;
            ::GlobalUnlock(hText);
        }
    }
    ::CloseClipboard();
    return strText;
}

void CTextEditor::OnEditCopy() {
    Selection sel = Access::Selection(this);
    // Without a selection the clipboard keeps what it holds.
    if (!sel.Empty())
        Access::CopyToClipboard(this, GetSelText());
}

void CTextEditor::OnEditCut() {
    Selection sel = Access::Selection(this);
    if (sel.Empty())
        return;
    CTextDocument* pDoc = GetTextDocument();
    // Tested before the copy, so a refused cut leaves the clipboard as it was.
    if (pDoc && pDoc->IsReadOnly()) {
        ::MessageBeep(MB_OK);
        return;
    }
    Access::CopyToClipboard(this, GetSelText());
    Access::Apply(this, txtedt::DeleteForward(Access::Text(this), sel));
}

void CTextEditor::OnEditPaste() {
    CString strText = Access::PasteFromClipboard(this);
    // Inserting an empty text would only remove the selection, so nothing is done.
    if (strText.IsEmpty())
        return;
    Access::Apply(this, txtedt::InsertText(Access::Selection(this), (LPCSTR)strText));
}

void CTextEditor::OnEditSelectAll() {
    // The caret goes to the end of the text, which Select then brings into view.
    Access::Select(this, TextPoint{0, 0}, Access::Text(this).End());
}

void CTextEditor::OnEditUndo() {
    CTextDocument* pDoc = GetTextDocument();
    // A missing document, a read-only one and an undo that does nothing all end in the same beep.
    if (!pDoc || pDoc->IsReadOnly() || !pDoc->Undo()) {
        ::MessageBeep(MB_OK);
        return;
    }
    CPoint ptStart, ptEnd;
    // Reads the selection that the document holds after the undo and puts the editor's caret at
    // its end, with nothing selected.
    pDoc->GetSel(ptStart, ptEnd);
    Access::Select(this, ToTextPoint(ptEnd), ToTextPoint(ptEnd));
}
