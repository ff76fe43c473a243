// The component's appearance and behaviour from the settings, applied once when a
// module opens. Later messages may override earlier ones, so the order matters.
#include "editor/scintilla_wnd.h"

#include <cstdint>
#include <cstring>

#include "SciLexer.h"
#include "editor/fold_kinds.h"
#include "settings/settings.h"

namespace {

const COLORREF crKeepTextColours = 0xFE0000;

LPARAM Text(LPCSTR psz) {
    return reinterpret_cast<LPARAM>(psz);
}

// Every field of an entry, in the order the component is given them.
void ApplyStyleEntry(CScintillaWnd &wnd, int nStyle, const StyleEntry &entry) {
    wnd.SendSciMessage(SCI_STYLESETBACK, nStyle, entry.m_crBack);
    wnd.SendSciMessage(SCI_STYLESETFORE, nStyle, entry.m_crFore);
    wnd.SendSciMessage(SCI_STYLESETBOLD, nStyle, entry.m_bBold);
    wnd.SendSciMessage(SCI_STYLESETITALIC, nStyle, entry.m_bItalic);
    wnd.SendSciMessage(SCI_STYLESETSIZE, nStyle, entry.m_nSize);
    wnd.SendSciMessage(SCI_STYLESETFONT, nStyle, Text(entry.m_strFont));
    wnd.SendSciMessage(SCI_STYLESETUNDERLINE, nStyle, entry.m_bUnderline);
}

void SetProperty(CScintillaWnd &wnd, LPCSTR pszName, LPCSTR pszValue) {
    wnd.SendSciMessage(SCI_SETPROPERTY, reinterpret_cast<WPARAM>(pszName), Text(pszValue));
}

// The tab stops and the caret.
void ApplyCaret(CScintillaWnd &wnd, const CSettingsDlg &s) {
    wnd.SendSciMessage(SCI_SETTABWIDTH, s.TabWidth, 0);
    wnd.SendSciMessage(SCI_SETCARETPERIOD, 400, 0);
    wnd.SendSciMessage(SCI_SETCARETFORE, s.Caret.m_crBack, 0);
    wnd.SendSciMessage(SCI_SETCARETWIDTH, static_cast<BYTE>(s.CaretWidth), 0);
}

// What the lexer folds, how folded blocks and their hints show, and the fold margin's
// markers.
void ApplyFoldingAndHints(CScintillaWnd &wnd, const CSettingsDlg &s) {
    SetProperty(wnd, SC_1C_PROP_FOLD, "1");
    // A switch that is off is left unset rather than sent as "0".
    for (const FoldKind &kind : g_aFoldKinds) {
        if (s.*kind.pbOn)
            SetProperty(wnd, kind.pszProperty, "1");
    }

    WPARAM nFoldFlags = 0;
    if (s.UnderFoldLines)
        nFoldFlags |= SC_FOLDFLAG_LINEAFTER_CONTRACTED;
    if (s.ShowFoldHints)
        nFoldFlags |= SC_FOLDFLAG_HINTS;
    if (nFoldFlags != 0)
        wnd.SendSciMessage(SCI_SETFOLDFLAGS, nFoldFlags, 0);

    wnd.SendSciMessage(SCI_SETMARGINMASKN, 2, static_cast<LPARAM>(SC_MASK_FOLDERS));
    // A collapsed block whose header line is edited away would keep its lines hidden
    // with no header left to open them; the component opens such a block itself.
    wnd.SendSciMessage(SCI_SETAUTOMATICFOLD, SC_AUTOMATICFOLD_CHANGE, 0);
    wnd.SendSciMessage(SCI_SETMODEVENTMASK,
                       SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER, 0);
    // The hint of a folded block is a call tip shown when the mouse rests on it.
    wnd.SendSciMessage(SCI_SETMOUSEDWELLTIME, 300, 0);
    wnd.SendSciMessage(SCI_STYLESETBACK, STYLE_CALLTIP, ::GetSysColor(COLOR_INFOBK));
    wnd.SendSciMessage(SCI_STYLESETFORE, STYLE_CALLTIP, 0);
    wnd.SendSciMessage(SCI_STYLESETBOLD, STYLE_CALLTIP, 0);
    wnd.SendSciMessage(SCI_STYLESETITALIC, STYLE_CALLTIP, 0);
    wnd.SendSciMessage(SCI_STYLESETFONT, STYLE_CALLTIP, Text("MS Sans Serif"));
    wnd.SendSciMessage(SCI_STYLESETSIZE, STYLE_CALLTIP, 8);

    const struct {
        int nMarker;
        int nSymbol;
    } foldMarkers[] = {
        {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
        {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
        {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
        {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
        {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
        {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
        {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
    };
    for (const auto &marker : foldMarkers)
        wnd.SendSciMessage(SCI_MARKERDEFINE, marker.nMarker, marker.nSymbol);
    // The entry's colours are swapped on purpose: its background draws the outline.
    for (const auto &marker : foldMarkers)
        wnd.SendSciMessage(SCI_MARKERSETFORE, marker.nMarker, s.FoldMarkers.m_crBack);
    for (const auto &marker : foldMarkers)
        wnd.SendSciMessage(SCI_MARKERSETBACK, marker.nMarker, s.FoldMarkers.m_crFore);
}

// The bookmark marker and the three margins: line numbers, bookmarks, folds.
void ApplyMargins(CScintillaWnd &wnd, const CSettingsDlg &s) {
    wnd.SendSciMessage(SCI_MARKERDEFINE, 0, SC_MARK_CIRCLE);
    wnd.SendSciMessage(SCI_MARKERSETBACK, 0, s.Bookmark.m_crBack);
    wnd.SendSciMessage(SCI_MARKERSETFORE, 0, s.Bookmark.m_crFore);

    wnd.SendSciMessage(SCI_SETFOLDMARGINCOLOUR, 1, s.FoldMargin.m_crFore);
    wnd.SendSciMessage(SCI_SETFOLDMARGINHICOLOUR, 1, s.FoldMargin.m_crBack);

    if (s.ShowLineNumbersMargin) {
        // Measured with the line numbers' own font, not the component's default.
        wnd.SendSciMessage(SCI_STYLESETFONT, STYLE_LINENUMBER, Text(s.LineNumbers.m_strFont));
        wnd.SendSciMessage(SCI_STYLESETSIZE, STYLE_LINENUMBER, s.LineNumbers.m_nSize);
    }
    wnd.ShowLineNumbers(s.ShowLineNumbersMargin ? TRUE : FALSE);
    wnd.SendSciMessage(SCI_SETMARGINWIDTHN, 1, static_cast<BYTE>(s.BMMarginWidth));
    wnd.SendSciMessage(SCI_SETMARGINWIDTHN, 2, static_cast<BYTE>(s.FoldMarginWidth));
    wnd.SendSciMessage(SCI_SETMARGINSENSITIVEN, 1, 1);
    wnd.SendSciMessage(SCI_SETMARGINSENSITIVEN, 2, 1);
}

// The styles every lexer shares: the default, the paired braces and keywords, the
// modified-line backgrounds and the indentation guides.
void ApplyDefaultStyles(CScintillaWnd &wnd, const CSettingsDlg &s) {
    wnd.SendSciMessage(SCI_STYLESETFONT, STYLE_DEFAULT, Text(s.BackGround.m_strFont));
    wnd.SendSciMessage(SCI_STYLESETSIZE, STYLE_DEFAULT, s.BackGround.m_nSize);
    wnd.SendSciMessage(SCI_STYLESETBACK, STYLE_DEFAULT, s.BackGround.m_crBack);
    wnd.SendSciMessage(SCI_STYLESETFORE, STYLE_DEFAULT, 0);
    wnd.SendSciMessage(SCI_STYLESETBOLD, STYLE_DEFAULT, 0);
    wnd.SendSciMessage(SCI_STYLESETITALIC, STYLE_DEFAULT, 0);

    ApplyStyleEntry(wnd, STYLE_BRACELIGHT, s.Brace);
    ApplyStyleEntry(wnd, STYLE_PAIREDWORD, s.Bracket);
    wnd.SendSciMessage(SCI_STYLESETBACK, STYLE_MODIFIED, s.ModifiedLine.m_crBack);
    wnd.SendSciMessage(SCI_STYLESETBACK, STYLE_MODIFIEDSAVED, s.ModifiedLine2.m_crBack);

    if (s.ShowIndents) {
        wnd.SendSciMessage(SCI_SETINDENTATIONGUIDES, 1, 0);
        wnd.SendSciMessage(SCI_STYLESETFORE, STYLE_INDENTGUIDE, s.Indent.m_crFore);
        wnd.SendSciMessage(SCI_STYLESETBACK, STYLE_INDENTGUIDE, s.Indent.m_crBack);
    }
}

// Whether the character at i is a CR without its LF or an LF without its CR.
bool IsLoneLineEnd(const char *pText, sptr_t nLength, sptr_t i) {
    if (pText[i] == '\n')
        return i == 0 || pText[i - 1] != '\r';
    if (pText[i] == '\r')
        return i + 1 == nLength || pText[i + 1] != '\n';
    return false;
}

// Whether a byte of the word is b.
bool HasByte(std::uint32_t nWord, std::uint32_t b) {
    const std::uint32_t x = nWord ^ (b * 0x01010101u);
    return ((x - 0x01010101u) & ~x & 0x80808080u) != 0;
}

// Whether a lone CR or a lone LF ends a line of the text. Scintilla's conversion walks
// every character through its buffer even when there is nothing to convert, a tenth of
// a large module's opening; the host's own text has CR LF lines only. Four bytes at a
// time, since most hold no line end at all.
bool HasOtherLineEnds(const char *pText, sptr_t nLength) {
    sptr_t i = 0;
    for (; i + 4 <= nLength; i += 4) {
        std::uint32_t nWord;
        std::memcpy(&nWord, pText + i, sizeof nWord);
        if (!HasByte(nWord, '\n') && !HasByte(nWord, '\r'))
            continue;
        for (sptr_t j = i; j < i + 4; j++) {
            if (IsLoneLineEnd(pText, nLength, j))
                return true;
        }
    }
    for (; i < nLength; i++) {
        if (IsLoneLineEnd(pText, nLength, i))
            return true;
    }
    return false;
}

// The host document keeps CR LF lines; so does the component, and it keeps no undo
// history of its own. A rectangle is typed into and pasted into on each of its lines.
// Several selections (Ctrl and a click) stay off: a rectangle is the one kind of
// selection beyond the host's one range.
void ApplyLineModel(CScintillaWnd &wnd) {
    wnd.SendSciMessage(SCI_SETEOLMODE, SC_EOL_CRLF, 0);
    wnd.ConvertLineEnds();
    wnd.SendSciMessage(SCI_SETUNDOCOLLECTION, 0, 0);
    wnd.SendSciMessage(SCI_EMPTYUNDOBUFFER, 0, 0);
    wnd.SendSciMessage(SCI_SETMULTIPLESELECTION, 0, 0);
    wnd.SendSciMessage(SCI_SETADDITIONALSELECTIONTYPING, 1, 0);
    wnd.SendSciMessage(SCI_SETMULTIPASTE, SC_MULTIPASTE_EACH, 0);
}

// The ruler line, the context menu, how the caret scrolls the text, the selection's
// colours and the caret line.
void ApplyEdgeScrollSelection(CScintillaWnd &wnd, const CSettingsDlg &s) {
    wnd.SendSciMessage(SCI_SETEDGEMODE, EDGE_LINE, 0);
    wnd.SendSciMessage(SCI_SETEDGECOLOUR, s.LimitLine.m_crBack, 0);
    wnd.SendSciMessage(SCI_SETEDGECOLUMN, s.LimitLinePos, 0);
    wnd.SendSciMessage(SCI_USEPOPUP, 0, 0);

    if (s.PageScroll)
        wnd.SendSciMessage(SCI_SETYCARETPOLICY, CARET_JUMPS, 0);
    else
        wnd.SendSciMessage(SCI_SETYCARETPOLICY, CARET_SLOP | CARET_STRICT | CARET_EVEN, 1);

    wnd.SendSciMessage(SCI_SETSELBACK, 1, s.SelText.m_crBack);
    if (s.SelText.m_crFore == crKeepTextColours)
        wnd.SendSciMessage(SCI_SETSELFORE, 0, 0);
    else if (s.InvertSelection)
        wnd.SendSciMessage(SCI_SETSELFORE, 0, -1);
    else
        wnd.SendSciMessage(SCI_SETSELFORE, 1, s.SelText.m_crFore);

    if (s.ShowCurrentLine) {
        wnd.SendSciMessage(SCI_SETCARETLINEVISIBLE, 1, 0);
        const LPARAM lPairedOnText = (s.BackGround.m_crBack == s.Bracket.m_crBack) ? -1 : 0;
        wnd.SendSciMessage(SCI_SETCARETLINEBACK, s.CurrentLine.m_crBack, lPairedOnText);
    }
}

// The line-number step, the text's own margins, the zoom and copy on selection.
void ApplyExtras(CScintillaWnd &wnd, const CSettingsDlg &s) {
    wnd.SendSciMessage(SCI_SETLINENUMBERSTEP, s.LineNumbersRange, 0);
    wnd.SendSciMessage(SCI_SETMARGINRIGHT, 0, static_cast<BYTE>(s.TextMarginRight));
    wnd.SendSciMessage(SCI_SETMARGINLEFT, 0, static_cast<BYTE>(s.TextMarginLeft));
    wnd.SendSciMessage(SCI_SETZOOM,
                       static_cast<WPARAM>(static_cast<int>(static_cast<short>(s.Zoom))), 0);
    wnd.m_bCopyOnSelection = s.CopyOnSelection ? TRUE : FALSE;
    if (wnd.m_bCopyOnSelection)
        wnd.SendSciMessage(SCI_ENABLECOPYONSELECT, 0, 0);
}

// A light box under the other occurrences of the word at the caret, in its style's colour.
void ApplyOccurrenceMarks(CScintillaWnd &wnd, const CSettingsDlg &s) {
    wnd.SendSciMessage(SCI_INDICSETSTYLE, nOccurrenceIndicator, INDIC_STRAIGHTBOX);
    wnd.SendSciMessage(SCI_INDICSETFORE, nOccurrenceIndicator, s.Occurrences.m_crFore);
    wnd.SendSciMessage(SCI_INDICSETALPHA, nOccurrenceIndicator, 70);
    wnd.SendSciMessage(SCI_INDICSETOUTLINEALPHA, nOccurrenceIndicator, 140);
    wnd.SendSciMessage(SCI_INDICSETUNDER, nOccurrenceIndicator, 1);
}

}  // namespace

void CScintillaWnd::ApplySettings() {
    const CSettingsDlg &s = *g_pSettings;

    CWnd *pParent = CWnd::FromHandle(::GetParent(m_hWnd));
    // Input handling reaches the view through this pointer; any other parent gets none.
    m_pView = dynamic_cast<CEditorOwner *>(pParent);
    // The owner's host editor types Enter and Tab; the component must not as well.
    if (m_pView)
        ClearHostKeyBindings();

    SendSciMessage(SCI_CLEARDOCUMENTSTYLE, 0, 0);
    ApplyCaret(*this, s);
    ApplyFoldingAndHints(*this, s);
    ApplyMargins(*this, s);
    ApplyDefaultStyles(*this, s);
    ApplyLineModel(*this);
    ApplyEdgeScrollSelection(*this, s);
    ApplyExtras(*this, s);
    ApplyOccurrenceMarks(*this, s);
}

BOOL CScintillaWnd::ConvertLineEnds() {
    const char *pText = reinterpret_cast<const char *>(SendSciMessage(SCI_GETCHARACTERPOINTER, 0, 0));
    if (pText && !HasOtherLineEnds(pText, SendSciMessage(SCI_GETLENGTH, 0, 0)))
        return FALSE;
    SendSciMessage(SCI_CONVERTEOLS, SC_EOL_CRLF, 0);
    return TRUE;
}

// Call tips use their own style, with tab stops one editor tab wide.
void CScintillaWnd::ApplyCallTipTabs(int nStyle) {
    const int nSpace =
        static_cast<int>(SendSciMessage(SCI_TEXTWIDTH, nStyle, Text(" ")));
    SendSciMessage(SCI_CALLTIPUSESTYLE, nSpace * static_cast<int>(g_pSettings->TabWidth), 0);
}

void CScintillaWnd::ApplyBuiltinStyles() {
    const CSettingsDlg &s = *g_pSettings;
    // Plain text: the background entry's look with the colour of unknown characters.
    SendSciMessage(SCI_STYLESETBACK, SCE_1C_DEFAULT, s.BackGround.m_crBack);
    SendSciMessage(SCI_STYLESETFORE, SCE_1C_DEFAULT, s.Unknown.m_crFore);
    SendSciMessage(SCI_STYLESETBOLD, SCE_1C_DEFAULT, s.BackGround.m_bBold);
    SendSciMessage(SCI_STYLESETITALIC, SCE_1C_DEFAULT, s.BackGround.m_bItalic);
    SendSciMessage(SCI_STYLESETSIZE, SCE_1C_DEFAULT, s.BackGround.m_nSize);
    SendSciMessage(SCI_STYLESETFONT, SCE_1C_DEFAULT, Text(s.BackGround.m_strFont));

    ApplyStyleEntry(*this, SCE_1C_COMMENT, s.Comment);
    ApplyStyleEntry(*this, SCE_1C_STRING, s.String);
    ApplyStyleEntry(*this, SCE_1C_NUMBER, s.Number);
    ApplyStyleEntry(*this, SCE_1C_DATE, s.Date);
    ApplyStyleEntry(*this, SCE_1C_KEYWORD, s.KeyWord);
    ApplyStyleEntry(*this, SCE_1C_OPERATOR, s.Operator);
    ApplyStyleEntry(*this, SCE_1C_IDENTIFIER, s.Identifier);
    ApplyStyleEntry(*this, SCE_1C_EXTRAWORD, s.UserKeyWords);
    ApplyStyleEntry(*this, SCE_1C_GLOBALMETHOD, s.GlobalMethods);
    // The words without their partner, underlined, and the mark of their lines.
    SendSciMessage(SCI_INDICSETFORE, INDICATOR_BLOCKFAULT, s.BlockFault.m_crFore);
    SendSciMessage(SCI_MARKERSETBACK, MARKER_BLOCKFAULT, s.BlockFault.m_crFore);
    SendSciMessage(SCI_MARKERSETFORE, MARKER_BLOCKFAULT, s.BlockFault.m_crFore);
    ApplyCallTipTabs(SCE_1C_STRING);
}

// The two fixed set-ups below colour only the text, with Lexilla's VB and C++ lexers'
// own styles.
void CScintillaWnd::ApplyVBScriptStyles() {
    const struct {
        int nStyle;
        COLORREF crFore;
    } styles[] = {
        {SCE_B_DEFAULT, 0x000000}, {SCE_B_COMMENT, 0x008000}, {SCE_B_STRING, 0x000000},
        {SCE_B_NUMBER, 0x000000}, {SCE_B_KEYWORD, 0x0000FF}, {SCE_B_OPERATOR, 0x0000FF},
        {SCE_B_IDENTIFIER, 0xFF0000},
    };
    for (const auto &style : styles)
        SendSciMessage(SCI_STYLESETFORE, style.nStyle, style.crFore);
    ApplyCallTipTabs(SCE_B_STRING);
}

void CScintillaWnd::ApplyJavaScriptStyles() {
    const struct {
        int nStyle;
        COLORREF crFore;
    } styles[] = {
        {SCE_C_COMMENT, 0x008000}, {SCE_C_DEFAULT, 0x000000}, {SCE_C_COMMENTLINE, 0x008000},
        {SCE_C_STRING, 0x000000}, {SCE_C_NUMBER, 0x000000}, {SCE_C_WORD, 0x0000FF},
        {SCE_C_OPERATOR, 0x0000FF}, {SCE_C_IDENTIFIER, 0xFF0000},
    };
    for (const auto &style : styles)
        SendSciMessage(SCI_STYLESETFORE, style.nStyle, style.crFore);
    ApplyCallTipTabs(SCE_C_STRING);
}
