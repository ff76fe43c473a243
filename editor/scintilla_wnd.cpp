// Creation of the component window and the named operations over its messages.
#include "editor/scintilla_wnd.h"

#include <string>

#include "editor/brace_match.h"
#include "editor/fold_kinds.h"
#include "settings/settings.h"

namespace {

const char szNoDirectChannel[] =
    "SendSciMessage: pDirectFunction or pDirectPointer is NULL while sending msg ";

// The host's text goes into the component whatever the component's own read-only flag:
// the host document is the master copy, and a read-only component would silently keep
// the old text.
class CHostTextScope {
public:
    explicit CHostTextScope(CScintillaWnd &wnd)
        : m_wnd(wnd), m_bReadOnly(wnd.SendSciMessage(SCI_GETREADONLY, 0, 0) != 0) {
        if (m_bReadOnly)
            m_wnd.SendSciMessage(SCI_SETREADONLY, 0, 0);
    }
    ~CHostTextScope() {
        if (m_bReadOnly)
            m_wnd.SendSciMessage(SCI_SETREADONLY, 1, 0);
    }
    CHostTextScope(const CHostTextScope &) = delete;
    CHostTextScope &operator=(const CHostTextScope &) = delete;

private:
    CScintillaWnd &m_wnd;
    const bool m_bReadOnly;
};

}  // namespace

CScintillaWnd::CScintillaWnd()
    : m_pView(NULL), pDirectFunction(NULL), pDirectPointer(NULL), m_bNoChannelReported(FALSE),
      m_bCopyOnSelection(FALSE), m_bAltClicked(FALSE), m_nListKeyChar(0) {
}

CScintillaWnd::~CScintillaWnd() {
}

BOOL CScintillaWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT &rect,
                           CWnd *pParentWnd, UINT nID) {
    // Created by the class library so that it subclasses the window: input reaches
    // this object's message map before the component's own window procedure.
    if (!CWnd::CreateEx(WS_EX_CLIENTEDGE, "Scintilla", lpszWindowName, dwStyle, rect,
                        pParentWnd, nID, NULL)) {
        AfxMessageBox("Fail to create CScintillaWnd", MB_ICONEXCLAMATION);
        return FALSE;
    }
    TakeDirectChannel();
    return TRUE;
}

BOOL CScintillaWnd::CreateHidden() {
    if (!CWnd::CreateEx(0, "Scintilla", NULL, WS_POPUP, 0, 0, 0, 0, NULL, NULL, NULL))
        return FALSE;
    TakeDirectChannel();
    return TRUE;
}

void CScintillaWnd::TakeDirectChannel() {
    pDirectFunction = reinterpret_cast<SciFnDirect>(SendMessage(SCI_GETDIRECTFUNCTION, 0, 0));
    pDirectPointer = reinterpret_cast<void *>(SendMessage(SCI_GETDIRECTPOINTER, 0, 0));
}

LRESULT CScintillaWnd::SendSciMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (pDirectFunction && pDirectPointer)
        return pDirectFunction(reinterpret_cast<sptr_t>(pDirectPointer), nMsg, wParam, lParam);
    if (!m_bNoChannelReported) {
        m_bNoChannelReported = TRUE;
        CString strText;
        strText.Format("%s%u", szNoDirectChannel, nMsg);
        AfxMessageBox(strText, MB_OK);
    }
    return 0;
}

int CScintillaWnd::PositionAt(int nCol, int nLine) {
    return static_cast<int>(SendSciMessage(SCI_POSITIONFROMLINE, nLine, 0)) + nCol;
}

CPoint CScintillaWnd::PointAt(int nPos) {
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos, 0));
    return CPoint(nPos - PositionAt(0, nLine), nLine);
}

void CScintillaWnd::SetText(LPCSTR pszText) {
    if (!pszText)
        return;
    // The host sets the text of a read-only document too.
    const CHostTextScope scope(*this);
    SendSciMessage(SCI_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText));
}

int CScintillaWnd::MarginWidthForLineNumbers() {
    const int nDigit = static_cast<int>(
        SendSciMessage(SCI_TEXTWIDTH, STYLE_LINENUMBER, reinterpret_cast<LPARAM>("9")));
    return 5 * nDigit + 5;
}

void CScintillaWnd::ShowLineNumbers(BOOL bShow) {
    const int nWidth = bShow ? MarginWidthForLineNumbers() : 20;
    SendSciMessage(SCI_SETMARGINWIDTHN, 0, nWidth);
}

int CScintillaWnd::GetCurrentPos() {
    return static_cast<int>(SendSciMessage(SCI_GETCURRENTPOS, 0, 0));
}

int CScintillaWnd::GetCurrentLine() {
    const int nPos = GetCurrentPos();
    return static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos, 0));
}

void CScintillaWnd::Colourise(int nEnd) {
    SendSciMessage(SCI_COLOURISE, 0, nEnd);
}

void CScintillaWnd::StyleToEnd() {
    const LRESULT nStyled = SendSciMessage(SCI_GETENDSTYLED, 0, 0);
    if (nStyled >= SendSciMessage(SCI_GETLENGTH, 0, 0))
        return;
    // From the start of the line where styling stopped, as the component itself goes on.
    const LRESULT nLine = SendSciMessage(SCI_LINEFROMPOSITION, nStyled, 0);
    SendSciMessage(SCI_COLOURISE, SendSciMessage(SCI_POSITIONFROMLINE, nLine, 0), -1);
}

void CScintillaWnd::SetLexer(int nLexer) {
    SendSciMessage(SCI_SETLEXER, nLexer, 0);
}

void CScintillaWnd::SetBookmarkMarker(int nLine, BOOL bSet) {
    // Joined lines bring their markers along, so a line may hold the marker twice;
    // the host keeps one bookmark a line, and so does the margin.
    const int nMaxCopies = 64;
    const BOOL bShown = (SendSciMessage(SCI_MARKERGET, nLine, 0) & 1) != 0;
    if (bSet) {
        if (!bShown)
            SendSciMessage(SCI_MARKERADD, nLine, 0);
        return;
    }
    for (int i = 0; i < nMaxCopies && (SendSciMessage(SCI_MARKERGET, nLine, 0) & 1); ++i)
        SendSciMessage(SCI_MARKERDELETE, nLine, 0);
}

// A rectangle typed into becomes a thin one (its carets in one column), which
// SCI_SELECTIONISRECTANGLE does not count.
BOOL CScintillaWnd::IsRectangular() {
    const LRESULT nMode = SendSciMessage(SCI_GETSELECTIONMODE, 0, 0);
    return nMode == SC_SEL_RECTANGLE || nMode == SC_SEL_THIN;
}

BOOL CScintillaWnd::HasMultipleSelection() {
    return IsRectangular() || SendSciMessage(SCI_GETSELECTIONS, 0, 0) > 1;
}

// The caret and anchor messages move a rectangle's corners and keep it a rectangle,
// and a replaced selection would be each of its lines.
void CScintillaWnd::DropMultipleSelection() {
    if (HasMultipleSelection())
        SendSciMessage(SCI_SETEMPTYSELECTION, SendSciMessage(SCI_GETCURRENTPOS, 0, 0), 0);
}

void CScintillaWnd::ShowRectangleLines() {
    if (!IsRectangular())
        return;
    const int nAnchor = static_cast<int>(SendSciMessage(SCI_GETRECTANGULARSELECTIONANCHOR, 0, 0));
    const int nCaret = static_cast<int>(SendSciMessage(SCI_GETRECTANGULARSELECTIONCARET, 0, 0));
    const int nLine1 = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nAnchor, 0));
    const int nLine2 = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nCaret, 0));
    const int nFirst = nLine1 < nLine2 ? nLine1 : nLine2;
    const int nLast = nLine1 < nLine2 ? nLine2 : nLine1;
    // Only the folded headers between the corners are visited, not every line.
    for (int nHeader = static_cast<int>(SendSciMessage(SCI_CONTRACTEDFOLDNEXT, nFirst, 0));
         nHeader >= 0 && nHeader < nLast;
         nHeader = static_cast<int>(SendSciMessage(SCI_CONTRACTEDFOLDNEXT, nHeader + 1, 0)))
        SendSciMessage(SCI_FOLDLINE, nHeader, SC_FOLDACTION_EXPAND);
}

void CScintillaWnd::SetSelection(int nCol1, int nLine1, int nCol2, int nLine2, BOOL bScroll,
                                 BOOL bCaretAtSecond) {
    const int nPos1 = PositionAt(nCol1, nLine1);
    const int nPos2 = PositionAt(nCol2, nLine2);
    DropMultipleSelection();
    if (bCaretAtSecond) {
        SendSciMessage(SCI_SETCURRENTPOS, nPos2, 0);
        SendSciMessage(SCI_SETANCHOR, nPos1, 0);
    } else {
        SendSciMessage(SCI_SETCURRENTPOS, nPos1, 0);
        SendSciMessage(SCI_SETANCHOR, nPos2, 0);
    }
    if (bScroll)
        SendSciMessage(SCI_SCROLLCARET, 0, 0);
}

void CScintillaWnd::CopyUserSelection() {
    if (m_bCopyOnSelection && !SendSciMessage(SCI_GETSELECTIONEMPTY, 0, 0))
        SendSciMessage(SCI_COPY, 0, 0);
}

void CScintillaWnd::ReplaceRange(int nCol1, int nLine1, int nCol2, int nLine2, LPCSTR pszText) {
    const int nPos1 = PositionAt(nCol1, nLine1);
    const int nPos2 = PositionAt(nCol2, nLine2);
    if (!SendSciMessage(SCI_GETFOCUS, 0, 0)) {
        // The change comes from elsewhere: the selection stays where it is.
        ReplaceAt(nPos1, nPos2 - nPos1, pszText);
        return;
    }
    // The user is typing here: replacing the selection leaves the caret after the text.
    // A host document made writable by host code may lie under a component still
    // read-only; the change reaches it all the same.
    const CHostTextScope scope(*this);
    DropMultipleSelection();
    SendSciMessage(SCI_SETSELECTIONSTART, nPos1, 0);
    SendSciMessage(SCI_SETSELECTIONEND, nPos2, 0);
    SendSciMessage(SCI_REPLACESEL, 0, reinterpret_cast<LPARAM>(pszText));
}

void CScintillaWnd::ReplaceAt(int nPos, int nLength, LPCSTR pszText) {
    const CHostTextScope scope(*this);
    SendSciMessage(SCI_SETTARGETSTART, nPos, 0);
    SendSciMessage(SCI_SETTARGETEND, nPos + nLength, 0);
    SendSciMessage(SCI_REPLACETARGET, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pszText));
}

void CScintillaWnd::UpdatePairHighlight() {
    // Style numbers of the built-in language: 6 operator, 4 string, 3 keyword.
    const int nPos = GetCurrentPos();
    const int nStyle = static_cast<int>(SendSciMessage(SCI_GETSTYLEAT, nPos - 1, 0));
    if (nStyle == 6 || nStyle == 4) {
        const int nMatch = BraceMatchNear(nPos - 1);
        if (nMatch >= 0)
            SendSciMessage(SCI_BRACEHIGHLIGHT, nPos - 1, nMatch);
        else
            SendSciMessage(SCI_BRACEHIGHLIGHT, static_cast<WPARAM>(-1), -1);
    } else {
        SendSciMessage(SCI_BRACEHIGHLIGHT, static_cast<WPARAM>(-1), -1);
    }
    if (nStyle == 3) {
        if (SendSciMessage(SCI_HIGHLIGHTPAIREDWORD, 0, nPos) == -1)
            SendSciMessage(SCI_HIGHLIGHTPAIREDWORD, 0, -1);
    } else {
        SendSciMessage(SCI_HIGHLIGHTPAIREDWORD, 0, -1);
    }
}

// Scintilla's SCI_BRACEMATCH walks to the text's start or end for a bracket without a
// partner: in a module of 200,000 lines a tenth of a second for every key typed after
// one. The partner is looked for within this many lines, more than a screen can show.
static const int nBraceMatchLines = 1000;

int CScintillaWnd::BraceMatchNear(int nPos) {
    const char ch = static_cast<char>(SendSciMessage(SCI_GETCHARAT, nPos, 0));
    if (!BraceOpposite(ch))
        return -1;
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos, 0));
    const int nLines = static_cast<int>(SendSciMessage(SCI_GETLINECOUNT, 0, 0));
    int nFrom = nPos;
    int nTo = nPos + 1;
    if (IsOpeningBrace(ch)) {
        const int nLast = nLine + nBraceMatchLines < nLines ? nLine + nBraceMatchLines : nLines - 1;
        nTo = static_cast<int>(SendSciMessage(SCI_GETLINEENDPOSITION, nLast, 0));
    } else {
        const int nFirst = nLine > nBraceMatchLines ? nLine - nBraceMatchLines : 0;
        nFrom = static_cast<int>(SendSciMessage(SCI_POSITIONFROMLINE, nFirst, 0));
    }
    std::string styled(2 * static_cast<size_t>(nTo - nFrom) + 2, '\0');
    Sci_TextRange range = {{nFrom, nTo}, &styled[0]};
    SendSciMessage(SCI_GETSTYLEDTEXT, 0, reinterpret_cast<LPARAM>(&range));
    const int nUnstyled = static_cast<int>(SendSciMessage(SCI_GETENDSTYLED, 0, 0)) - nFrom;
    const int nMatch = FindBracePartner(styled.data(), nTo - nFrom, nPos - nFrom, nUnstyled);
    return nMatch < 0 ? -1 : nFrom + nMatch;
}

void CScintillaWnd::CollapseAll() {
    SendSciMessage(SCI_FOLDKINDS, static_cast<WPARAM>(-1), 0);
    SendSciMessage(SCI_SCROLLCARET, 0, 0);
}

void CScintillaWnd::ExpandAll() {
    SendSciMessage(SCI_EXPANDALL, 0, 0);
    SendSciMessage(SCI_SCROLLCARET, 0, 0);
}

void CScintillaWnd::FoldOnOpen() {
    const CSettingsDlg &s = *g_pSettings;
    WPARAM nKinds = 0;
    for (const FoldKind &kind : g_aFoldKinds) {
        if (kind.pbFoldOnOpen && s.*kind.pbFoldOnOpen)
            nKinds |= kind.nKind;
    }
    SendSciMessage(SCI_FOLDKINDS, nKinds, static_cast<LPARAM>(s.FoldCountLimit));
}

BOOL CScintillaWnd::ExpandBlockAt(int nPos, BOOL bEnclosing) {
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos, 0));
    const int nLevel = static_cast<int>(SendSciMessage(SCI_GETFOLDLEVEL, nLine, 0));
    int nHeader = nLine;
    if (!(nLevel & SC_FOLDLEVELHEADERFLAG)) {
        if (!bEnclosing)
            return FALSE;
        nHeader = static_cast<int>(SendSciMessage(SCI_GETFOLDPARENT, nLine, 0));
    }
    BOOL bOpened = FALSE;
    if (nHeader != -1 && SendSciMessage(SCI_GETFOLDEXPANDED, nHeader, 0) == 0) {
        SendSciMessage(SCI_TOGGLEFOLD, nHeader, 0);
        bOpened = TRUE;
    }
    // A line on the screen already has its blocks open.
    if (bEnclosing && !SendSciMessage(SCI_GETLINEVISIBLE, nLine, 0)) {
        SendSciMessage(SCI_ENSUREVISIBLE, nLine, 0);
        bOpened = TRUE;
    }
    return bOpened;
}

void CScintillaWnd::ToggleBlockAt(int nPos, BOOL bWithInner) {
    const int nLine = static_cast<int>(SendSciMessage(SCI_LINEFROMPOSITION, nPos, 0));
    SendSciMessage(bWithInner ? SCI_TOGGLEFOLDDEEP : SCI_TOGGLEFOLD, nLine, 0);
}
