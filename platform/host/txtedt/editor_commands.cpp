// The main frame's text commands in the editor: find, replace, go to line,
// bookmarks, comments and saving. Every one moves the selection through MoveCaret.
#include "text_editor.h"

#include "editor_access.h"
#include "txtedt_res.h"

#include <algorithm>

using txtedt::Selection;
using txtedt::TextLines;
using txtedt::TextPoint;

namespace {

typedef CTextEditorAccess Access;

// The top-level window around the editor, as owner for its dialogs. Without one it is the editor's
// own window, which is NULL before that is created.
HWND DialogOwner(CTextEditor* pEditor) {
    HWND hWnd = pEditor->GetSafeHwnd();
    HWND hTop = hWnd ? ::GetAncestor(hWnd, GA_ROOT) : NULL;
    return hTop ? hTop : hWnd;
}

CString DlgText(HWND hDlg, int nID) {
    // Room for 1023 characters and the closing zero; longer text is cut.
    char szText[1024] = "";
    ::GetDlgItemTextA(hDlg, nID, szText, sizeof(szText));
    return CString(szText);
}

// Search options between the editor and a find or replace dialog.
void OptionsToDialog(CTextEditor* pEditor, HWND hDlg) {
    ::SetDlgItemTextA(hDlg, IDC_FIND_WHAT, pEditor->m_strFind);
    ::SetDlgItemTextA(hDlg, IDC_REPLACE_WITH, pEditor->m_strReplace);
    ::CheckDlgButton(hDlg, IDC_MATCH_CASE, pEditor->m_bMatchCase ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(hDlg, IDC_WHOLE_WORD, pEditor->m_bWholeWord ? BST_CHECKED : BST_UNCHECKED);
    ::CheckRadioButton(hDlg, IDC_DIRECTION_UP, IDC_DIRECTION_DOWN, IDC_DIRECTION_DOWN);
    ::SendDlgItemMessageA(hDlg, IDC_FIND_WHAT, EM_SETSEL, 0, -1);
}

// The options stay in the editor, where FindNext, ReplaceNext, ReplaceAll and the next dialog read
// them. The direction is not kept: OptionsToDialog starts with down each time.
void OptionsFromDialog(CTextEditor* pEditor, HWND hDlg) {
    pEditor->m_strFind = DlgText(hDlg, IDC_FIND_WHAT);
    // A dialog without a replacement field must not overwrite m_strReplace with an empty text.
    if (::GetDlgItem(hDlg, IDC_REPLACE_WITH))
        pEditor->m_strReplace = DlgText(hDlg, IDC_REPLACE_WITH);
    pEditor->m_bMatchCase = ::IsDlgButtonChecked(hDlg, IDC_MATCH_CASE) == BST_CHECKED;
    pEditor->m_bWholeWord = ::IsDlgButtonChecked(hDlg, IDC_WHOLE_WORD) == BST_CHECKED;
}

// Only collects the options and closes; the search itself runs in OnFind once the dialog is gone.
// The dialog's result carries the direction: IDC_DIRECTION_UP for a search backward, IDOK for one
// forward.
INT_PTR CALLBACK FindDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    // NULL for messages that come before WM_INITDIALOG has stored the pointer, so that case works
    // with lParam instead.
    CTextEditor* pEditor = reinterpret_cast<CTextEditor*>(::GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        OptionsToDialog(reinterpret_cast<CTextEditor*>(lParam), hDlg);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OptionsFromDialog(pEditor, hDlg);
            ::EndDialog(hDlg, ::IsDlgButtonChecked(hDlg, IDC_DIRECTION_UP) == BST_CHECKED ? IDC_DIRECTION_UP : IDOK);
            return TRUE;
        case IDCANCEL:
            ::EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// Stays open after a search or a replacement and calls the editor's methods itself, so the user
// can go on match by match. Only IDCANCEL ends it.
INT_PTR CALLBACK ReplaceDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    CTextEditor* pEditor = reinterpret_cast<CTextEditor*>(::GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        OptionsToDialog(reinterpret_cast<CTextEditor*>(lParam), hDlg);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDC_FIND_NEXT:
            // Read again for each command, because the fields can change while the dialog stays
            // open.
            OptionsFromDialog(pEditor, hDlg);
            pEditor->FindNext(TRUE);
            return TRUE;
        case IDC_REPLACE_ONE:
            OptionsFromDialog(pEditor, hDlg);
            pEditor->ReplaceNext();
            return TRUE;
        case IDC_REPLACE_ALL: {
            OptionsFromDialog(pEditor, hDlg);
            int nCount = pEditor->ReplaceAll();
            CString strDone;
            strDone.Format("Заменено: %d", nCount);
            AfxMessageBox(strDone, MB_ICONINFORMATION);
            return TRUE;
        }
        case IDCANCEL:
            ::EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// Lives on the stack of OnGoToLine while the modal dialog runs. nLine carries the caret's line in
// and the chosen line out.
struct GoToLineState {
    int nLineCount;
    int nLine;   // from 1
};

INT_PTR CALLBACK GoToLineDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    GoToLineState* pState = reinterpret_cast<GoToLineState*>(::GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        ::SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        pState = reinterpret_cast<GoToLineState*>(lParam);
        CString strPrompt;
        strPrompt.Format("Номер строки (1 - %d):", pState->nLineCount);
        ::SetDlgItemTextA(hDlg, IDC_LINE_PROMPT, strPrompt);
        ::SetDlgItemInt(hDlg, IDC_LINE_NUMBER, pState->nLine, FALSE);
        ::SendDlgItemMessageA(hDlg, IDC_LINE_NUMBER, EM_SETSEL, 0, -1);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            BOOL bNumber = FALSE;
            UINT nLine = ::GetDlgItemInt(hDlg, IDC_LINE_NUMBER, &bNumber, FALSE);
            // A refused entry keeps the dialog open. With 20 lines, 1 and 20 pass, while 0, 21 and
            // text that is no number do not.
            if (!bNumber || nLine < 1 || nLine > static_cast<UINT>(pState->nLineCount)) {
                CString strError;
                strError.Format("Введите номер строки от 1 до %d.", pState->nLineCount);
                AfxMessageBox(strError, MB_ICONEXCLAMATION);
                ::SetFocus(::GetDlgItem(hDlg, IDC_LINE_NUMBER));
                return TRUE;
            }
            pState->nLine = static_cast<int>(nLine);
            ::EndDialog(hDlg, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            ::EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// What a find dialog offers first: the selection on one line, or else the word at
// the caret, or else the last search.
void PresetFind(CTextEditor* pEditor) {
    const Selection sel = Access::Selection(pEditor);
    // A selection over several lines is passed over, and the word at its caret is tried instead.
    if (!sel.Empty() && sel.First().y == sel.Last().y) {
        pEditor->m_strFind = pEditor->GetSelText();
        return;
    }
    std::string word = txtedt::WordAt(Access::Text(pEditor), sel.caret, NULL);
    if (!word.empty())
        pEditor->m_strFind = word.c_str();
}

// Compares the whole strings, so a selection that only contains the searched text does not count.
bool SameText(const CString& a, const CString& b, BOOL bMatchCase) {
    return bMatchCase ? a.Compare(b) == 0 : a.CompareNoCase(b) == 0;
}

// Goes to the bookmark that findBookmark gives from the caret's line; a beep where
// there is none.
void GoToBookmark(CTextEditor* pEditor, int (CTextDocument::*findBookmark)(int) const) {
    CTextDocument* pDoc = pEditor->GetTextDocument();
    // The member pointer decides the direction. Lines count from 0, so a negative number can stand
    // for no bookmark, and a missing document is treated the same way.
    int nLine = pDoc ? (pDoc->*findBookmark)(Access::Caret(pEditor).y) : -1;
    if (nLine < 0) {
        ::MessageBeep(MB_OK);
        return;
    }
    pEditor->GoToLine(nLine);
}

}  // namespace

// Starts at the end of the selection going forward and at its beginning going backward, so the
// search moves on from the match that the last call selected. When nothing is found the selection
// stays as it is.
BOOL CTextEditor::FindNext(BOOL bForward) {
    if (m_strFind.IsEmpty())
        return FALSE;
    const Selection sel = Access::Selection(this);
    Selection found;
    if (!txtedt::SearchText(Access::Text(this), (LPCSTR)m_strFind, bForward ? sel.Last() : sel.First(),
                          bForward != FALSE, m_bMatchCase != FALSE, m_bWholeWord != FALSE, &found)) {
        CString strMissing;
        strMissing.Format("Строка \"%s\" не найдена.", (LPCSTR)m_strFind);
        AfxMessageBox(strMissing, MB_ICONINFORMATION);
        return FALSE;
    }
    Access::Select(this, found.anchor, found.caret);
    return TRUE;
}

// Replaces only if the selection already is the searched text, then selects the next match. With
// nothing selected the first call therefore only finds, and the second replaces what the first one
// found. In a read-only document Apply refuses the change, but the search still goes on.
BOOL CTextEditor::ReplaceNext() {
    if (m_strFind.IsEmpty())
        return FALSE;
    if (SameText(GetSelText(), m_strFind, m_bMatchCase))
        Access::Apply(this, txtedt::InsertText(Access::Selection(this), (LPCSTR)m_strReplace));
    return FindNext(TRUE);
}

int CTextEditor::ReplaceAll() {
    CTextDocument* pDoc = GetTextDocument();
    if (m_strFind.IsEmpty() || !pDoc)
        return 0;
    // Asked once before the loop, which calls the document's Replace directly and so does not get
    // the refusal that Apply gives.
    if (pDoc->IsReadOnly()) {
        ::MessageBeep(MB_OK);
        return 0;
    }
    int nCount = 0;
    TextPoint from{0, 0};
    Selection found;
    // Each search starts after the last replacement; a match before it means the
    // search went round the end of the text.
    while (txtedt::SearchText(Access::Text(this), (LPCSTR)m_strFind, from, true, m_bMatchCase != FALSE,
                            m_bWholeWord != FALSE, &found) &&
           !(found.First() < from)) {
        txtedt::Replacement r = txtedt::InsertText(found, (LPCSTR)m_strReplace);
        pDoc->SetSel(ToCPoint(r.from), ToCPoint(r.to));
        pDoc->Replace(r.text.c_str());
        // Going on behind the inserted text keeps the loop finite when the replacement contains
        // the searched text. Replacing a by aa in "aba" gives "aaba" with from at column 2, then
        // "aabaa" with from at column 5. The next match lies before that, so the loop ends with a
        // count of 2.
        from = r.after.caret;
        nCount++;
    }
    // The editor's caret moves once, to the end of the last replacement; without any replacement
    // the selection is left alone.
    if (nCount > 0)
        Access::Select(this, from, from);
    return nCount;
}

// nLine counts from 0. Clamp brings a number outside the text back to a valid point.
void CTextEditor::GoToLine(int nLine) {
    const TextLines& text = Access::Text(this);
    TextPoint pt = text.Clamp(TextPoint{0, nLine});
    Access::Select(this, pt, pt);
}

void CTextEditor::OnFind() {
    PresetFind(this);
    INT_PTR nResult = ::DialogBoxParamA(TxtEdtInstance(), MAKEINTRESOURCE(IDD_TEXT_FIND), DialogOwner(this),
                                        FindDlgProc, reinterpret_cast<LPARAM>(this));
    // Any other result, from cancelling or from a dialog that could not be created, starts no
    // search.
    if (nResult == IDOK || nResult == IDC_DIRECTION_UP)
        FindNext(nResult == IDOK);
}

void CTextEditor::OnReplace() {
    PresetFind(this);
    ::DialogBoxParamA(TxtEdtInstance(), MAKEINTRESOURCE(IDD_TEXT_REPLACE), DialogOwner(this), ReplaceDlgProc,
                      reinterpret_cast<LPARAM>(this));
}

void CTextEditor::OnGoToLine() {
    GoToLineState state = {Access::Text(this).LineCount(), Access::Caret(this).y + 1};
    if (::DialogBoxParamA(TxtEdtInstance(), MAKEINTRESOURCE(IDD_TEXT_GOTO_LINE), DialogOwner(this),
                          GoToLineDlgProc, reinterpret_cast<LPARAM>(&state)) == IDOK)
        GoToLine(state.nLine - 1);
}

void CTextEditor::OnFindNext() {
    if (m_strFind.IsEmpty())
        OnFind();
    else
        FindNext(TRUE);
}

// With nothing to search for yet, the dialog opens and its own choice of direction applies, not
// backward.
void CTextEditor::OnFindPrev() {
    if (m_strFind.IsEmpty())
        OnFind();
    else
        FindNext(FALSE);
}

// Away from any word this acts as a plain find next.
void CTextEditor::OnFindWord() {
    Selection word;
    std::string strWord = txtedt::WordAt(Access::Text(this), Access::Caret(this), &word);
    if (strWord.empty()) {
        OnFindNext();
        return;
    }
    // Replaces the searched text for good, so later find next and find previous commands look for
    // this word too.
    m_strFind = strWord.c_str();
    // From the word's end, so that the next occurrence is found, not this one.
    MoveCaret(ToCPoint(word.anchor), ToCPoint(word.caret), TRUE);
    FindNext(TRUE);
}

void CTextEditor::OnNextBookmark() {
    GoToBookmark(this, &CTextDocument::GetNextBookMark);
}

void CTextEditor::OnPrevBookmark() {
    GoToBookmark(this, &CTextDocument::GetPrevBookMark);
}

void CTextEditor::OnToggleBookmark() {
    CTextDocument* pDoc = GetTextDocument();
    if (!pDoc)
        return;
    // Only the caret's line is toggled, even when the selection covers more lines.
    int nLine = Access::Caret(this).y;
    pDoc->SetBookMark(nLine, !pDoc->IsSetBookMark(nLine));
}

// CommentLines only works out the replacement and Apply carries it out, so a read-only document
// refuses this just as it refuses typing.
void CTextEditor::OnCommSection() {
    Access::Apply(this, txtedt::CommentLines(Access::Text(this), Access::Selection(this)));
}

void CTextEditor::OnUncommSection() {
    Access::Apply(this, txtedt::UncommentLines(Access::Text(this), Access::Selection(this)));
}

// The document handles the saving, so the editor needs to know no path or owner; without a
// document the command does nothing.
void CTextEditor::OnFileSave() {
    if (CTextDocument* pDoc = GetTextDocument())
        pDoc->SaveCommand();
}
