// The component's appearance and behaviour from the settings, applied once when a
// module opens. Later messages may override earlier ones, so the order matters.
#include "editor/scintilla_wnd.h"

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
    SendSciMessage(SCI_SETTABWIDTH, s.TabWidth, 0);
    SendSciMessage(SCI_SETCARETPERIOD, 400, 0);
    SendSciMessage(SCI_SETCARETFORE, s.Caret.m_crBack, 0);
    SendSciMessage(SCI_SETCARETWIDTH, static_cast<BYTE>(s.CaretWidth), 0);

    SetProperty(*this, SC_1C_PROP_FOLD, "1");
    // A fold kind that is off is left unset rather than sent as "0".
    const struct {
        BOOL bOn;
        LPCSTR pszName;
    } folds[] = {
        {s.FoldComments, SC_1C_PROP_FOLDCOMMENTS},
        {s.FoldLoops, SC_1C_PROP_FOLDLOOPS},
        {s.FoldConditions, SC_1C_PROP_FOLDCONDITIONS},
        {s.FoldMethods, SC_1C_PROP_FOLDMETHODS},
        {s.FoldCustomBlocks, SC_1C_PROP_FOLDCUSTOMBLOCKS},
        {s.FoldSubConditions, SC_1C_PROP_FOLDSUBCONDITIONS},
        {s.SkipInProcComments, SC_1C_PROP_SKIPINPROC},
        {s.CustomWordsAsClasses, SC_1C_PROP_CUSTOMWORDSASCLASSES},
    };
    for (const auto &fold : folds) {
        if (fold.bOn)
            SetProperty(*this, fold.pszName, "1");
    }

    WPARAM nFoldFlags = 0;
    if (s.UnderFoldLines)
        nFoldFlags |= SC_FOLDFLAG_LINEAFTER_CONTRACTED;
    if (s.ShowFoldHints)
        nFoldFlags |= SC_FOLDFLAG_HINTS;
    if (nFoldFlags != 0)
        SendSciMessage(SCI_SETFOLDFLAGS, nFoldFlags, 0);

    SendSciMessage(SCI_SETMARGINMASKN, 2, static_cast<LPARAM>(SC_MASK_FOLDERS));
    // A collapsed block whose header line is edited away would keep its lines hidden
    // with no header left to open them; the component opens such a block itself.
    SendSciMessage(SCI_SETAUTOMATICFOLD, SC_AUTOMATICFOLD_CHANGE, 0);
    SendSciMessage(SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER,
                   0);
    SendSciMessage(SCI_SETMOUSEDWELLTIME, 300, 0);

    SendSciMessage(SCI_STYLESETBACK, STYLE_CALLTIP, ::GetSysColor(COLOR_INFOBK));
    SendSciMessage(SCI_STYLESETFORE, STYLE_CALLTIP, 0);
    SendSciMessage(SCI_STYLESETBOLD, STYLE_CALLTIP, 0);
    SendSciMessage(SCI_STYLESETITALIC, STYLE_CALLTIP, 0);
    SendSciMessage(SCI_STYLESETFONT, STYLE_CALLTIP, Text("MS Sans Serif"));
    SendSciMessage(SCI_STYLESETSIZE, STYLE_CALLTIP, 8);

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
        SendSciMessage(SCI_MARKERDEFINE, marker.nMarker, marker.nSymbol);
    // The entry's colours are swapped on purpose: its background draws the outline.
    for (const auto &marker : foldMarkers)
        SendSciMessage(SCI_MARKERSETFORE, marker.nMarker, s.FoldMarkers.m_crBack);
    for (const auto &marker : foldMarkers)
        SendSciMessage(SCI_MARKERSETBACK, marker.nMarker, s.FoldMarkers.m_crFore);

    SendSciMessage(SCI_MARKERDEFINE, 0, SC_MARK_CIRCLE);
    SendSciMessage(SCI_MARKERSETBACK, 0, s.Bookmark.m_crBack);
    SendSciMessage(SCI_MARKERSETFORE, 0, s.Bookmark.m_crFore);

    SendSciMessage(SCI_SETFOLDMARGINCOLOUR, 1, s.FoldMargin.m_crFore);
    SendSciMessage(SCI_SETFOLDMARGINHICOLOUR, 1, s.FoldMargin.m_crBack);

    if (s.ShowLineNumbersMargin) {
        // Measured with the line numbers' own font, not the component's default.
        SendSciMessage(SCI_STYLESETFONT, STYLE_LINENUMBER, Text(s.LineNumbers.m_strFont));
        SendSciMessage(SCI_STYLESETSIZE, STYLE_LINENUMBER, s.LineNumbers.m_nSize);
    }
    ShowLineNumbers(s.ShowLineNumbersMargin ? TRUE : FALSE);
    SendSciMessage(SCI_SETMARGINWIDTHN, 1, static_cast<BYTE>(s.BMMarginWidth));
    SendSciMessage(SCI_SETMARGINWIDTHN, 2, static_cast<BYTE>(s.FoldMarginWidth));
    SendSciMessage(SCI_SETMARGINSENSITIVEN, 1, 1);
    SendSciMessage(SCI_SETMARGINSENSITIVEN, 2, 1);

    SendSciMessage(SCI_STYLESETFONT, STYLE_DEFAULT, Text(s.BackGround.m_strFont));
    SendSciMessage(SCI_STYLESETSIZE, STYLE_DEFAULT, s.BackGround.m_nSize);
    SendSciMessage(SCI_STYLESETBACK, STYLE_DEFAULT, s.BackGround.m_crBack);
    SendSciMessage(SCI_STYLESETFORE, STYLE_DEFAULT, 0);
    SendSciMessage(SCI_STYLESETBOLD, STYLE_DEFAULT, 0);
    SendSciMessage(SCI_STYLESETITALIC, STYLE_DEFAULT, 0);

    ApplyStyleEntry(*this, STYLE_BRACELIGHT, s.Brace);
    ApplyStyleEntry(*this, STYLE_PAIREDWORD, s.Bracket);
    SendSciMessage(SCI_STYLESETBACK, STYLE_MODIFIED, s.ModifiedLine.m_crBack);
    SendSciMessage(SCI_STYLESETBACK, STYLE_MODIFIEDSAVED, s.ModifiedLine2.m_crBack);

    if (s.ShowIndents) {
        SendSciMessage(SCI_SETINDENTATIONGUIDES, 1, 0);
        SendSciMessage(SCI_STYLESETFORE, STYLE_INDENTGUIDE, s.Indent.m_crFore);
        SendSciMessage(SCI_STYLESETBACK, STYLE_INDENTGUIDE, s.Indent.m_crBack);
    }

    // The host document keeps CR LF lines; so does the component, and it keeps no
    // undo history of its own.
    SendSciMessage(SCI_SETEOLMODE, SC_EOL_CRLF, 0);
    SendSciMessage(SCI_CONVERTEOLS, SC_EOL_CRLF, 0);
    SendSciMessage(SCI_SETUNDOCOLLECTION, 0, 0);
    SendSciMessage(SCI_EMPTYUNDOBUFFER, 0, 0);
    // A rectangle is typed into and pasted into on each of its lines. Several
    // selections (Ctrl and a click) stay off: a rectangle is the one kind of
    // selection beyond the host's one range.
    SendSciMessage(SCI_SETMULTIPLESELECTION, 0, 0);
    SendSciMessage(SCI_SETADDITIONALSELECTIONTYPING, 1, 0);
    SendSciMessage(SCI_SETMULTIPASTE, SC_MULTIPASTE_EACH, 0);

    SendSciMessage(SCI_SETEDGEMODE, EDGE_LINE, 0);
    SendSciMessage(SCI_SETEDGECOLOUR, s.LimitLine.m_crBack, 0);
    SendSciMessage(SCI_SETEDGECOLUMN, s.LimitLinePos, 0);
    SendSciMessage(SCI_USEPOPUP, 0, 0);

    if (s.PageScroll)
        SendSciMessage(SCI_SETYCARETPOLICY, CARET_JUMPS, 0);
    else
        SendSciMessage(SCI_SETYCARETPOLICY, CARET_SLOP | CARET_STRICT | CARET_EVEN, 1);

    SendSciMessage(SCI_SETSELBACK, 1, s.SelText.m_crBack);
    if (s.SelText.m_crFore == crKeepTextColours)
        SendSciMessage(SCI_SETSELFORE, 0, 0);
    else if (s.InvertSelection)
        SendSciMessage(SCI_SETSELFORE, 0, -1);
    else
        SendSciMessage(SCI_SETSELFORE, 1, s.SelText.m_crFore);

    if (s.ShowCurrentLine) {
        SendSciMessage(SCI_SETCARETLINEVISIBLE, 1, 0);
        const LPARAM lPairedOnText = (s.BackGround.m_crBack == s.Bracket.m_crBack) ? -1 : 0;
        SendSciMessage(SCI_SETCARETLINEBACK, s.CurrentLine.m_crBack, lPairedOnText);
    }

    SendSciMessage(SCI_SETLINENUMBERSTEP, s.LineNumbersRange, 0);
    SendSciMessage(SCI_SETMARGINRIGHT, 0, static_cast<BYTE>(s.TextMarginRight));
    SendSciMessage(SCI_SETMARGINLEFT, 0, static_cast<BYTE>(s.TextMarginLeft));
    SendSciMessage(SCI_SETZOOM, static_cast<WPARAM>(static_cast<int>(static_cast<short>(s.Zoom))),
                   0);
    m_bCopyOnSelection = s.CopyOnSelection ? TRUE : FALSE;
    if (m_bCopyOnSelection)
        SendSciMessage(SCI_ENABLECOPYONSELECT, 0, 0);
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
    SendSciMessage(SCI_STYLESETBACK, 0, s.BackGround.m_crBack);
    SendSciMessage(SCI_STYLESETFORE, 0, s.Unknown.m_crFore);
    SendSciMessage(SCI_STYLESETBOLD, 0, s.BackGround.m_bBold);
    SendSciMessage(SCI_STYLESETITALIC, 0, s.BackGround.m_bItalic);
    SendSciMessage(SCI_STYLESETSIZE, 0, s.BackGround.m_nSize);
    SendSciMessage(SCI_STYLESETFONT, 0, Text(s.BackGround.m_strFont));

    ApplyStyleEntry(*this, 1, s.Comment);
    ApplyStyleEntry(*this, 4, s.String);
    ApplyStyleEntry(*this, 2, s.Number);
    ApplyStyleEntry(*this, 5, s.Date);
    ApplyStyleEntry(*this, 3, s.KeyWord);
    ApplyStyleEntry(*this, 6, s.Operator);
    ApplyStyleEntry(*this, 7, s.Identifier);
    ApplyStyleEntry(*this, 8, s.UserKeyWords);
    ApplyStyleEntry(*this, 9, s.GlobalMethods);
    ApplyCallTipTabs(4);
}

// The two fixed set-ups below colour only the text; the lexers' style numbers are
// those of Lexilla's VB lexer (default, comment, string, number, keyword, operator,
// identifier) and C++ lexer (comment, default, line comment, string, number, word,
// operator, identifier).
void CScintillaWnd::ApplyVBScriptStyles() {
    const struct {
        int nStyle;
        COLORREF crFore;
    } styles[] = {
        {0, 0x000000}, {1, 0x008000}, {4, 0x000000}, {2, 0x000000},
        {3, 0x0000FF}, {6, 0x0000FF}, {7, 0xFF0000},
    };
    for (const auto &style : styles)
        SendSciMessage(SCI_STYLESETFORE, style.nStyle, style.crFore);
    ApplyCallTipTabs(4);
}

void CScintillaWnd::ApplyJavaScriptStyles() {
    const struct {
        int nStyle;
        COLORREF crFore;
    } styles[] = {
        {1, 0x008000}, {0, 0x000000}, {2, 0x008000}, {6, 0x000000},
        {4, 0x000000}, {5, 0x0000FF}, {10, 0x0000FF}, {11, 0xFF0000},
    };
    for (const auto &style : styles)
        SendSciMessage(SCI_STYLESETFORE, style.nStyle, style.crFore);
    ApplyCallTipTabs(6);
}
