// The style area of the settings dialog: the style list, the sample, the font and
// colour dialogs. Every choice lands in the style entry at once.
#include <afxdlgs.h>

#include "settings/settings.h"
#include "settings/style_font.h"
#include "settings_ids.h"

#include "date.h"

namespace {

// COLORREF is 0x00BBGGRR, so three equal bytes give a neutral grey whichever end is read first.
const COLORREF kDescriptionText = 0x5A5A5A;
// Red and green full, blue zero: yellow, the same value the style table gives SelText as its
// default text colour.
const COLORREF kSelForeInvert = 0x00FFFF;

// Screen fonts only, no choice of script.
const DWORD kFontDialogFlags = CF_SCREENFONTS | CF_NOSCRIPTSEL;

// The class library's own hook of the font dialog that is open.
LPCFHOOKPROC s_pfnFontDialogHook = NULL;

// The styles whose background follows that of BackGround while they share it.
const int kFollowBackground[] = {
    StyleIndex::KeyWord,  StyleIndex::Number,  StyleIndex::String,       StyleIndex::Identifier,
    StyleIndex::Operator, StyleIndex::Comment, StyleIndex::UserKeyWords, StyleIndex::Bracket,
};

}  // namespace

int ScreenPixelsPerInch() {
    HDC hDC = ::GetDC(NULL);
    const int nPixelsPerInch = ::GetDeviceCaps(hDC, LOGPIXELSY);
    ::ReleaseDC(NULL, hDC);
    return nPixelsPerInch;
}

// The height is rounded to whole pixels first and only then turned into twips, so the result
// always stands for a pixel height the screen can show.
LONG PointsToTwips(int nPoints, int nPixelsPerInch) {
    // The resolution is a divisor below, so zero must not get that far.
    if (nPixelsPerInch <= 0)
        return 0;
    // MulDiv rounds to the nearest: 10 points at 96 pixels per inch are 13.33, so 13 pixels, and
    // 13 * 1440 / 96 = 195 twips. 8 points become 11 pixels and 165 twips.
    return MulDiv(nPoints, nPixelsPerInch, 72) * 1440 / nPixelsPerInch;
}

void MakeCharFormat(const StyleEntry& style, int nPixelsPerInch, CHARFORMAT& cf) {
    memset(&cf, 0, sizeof(cf));
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_SIZE | CFM_FACE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_CHARSET;
    // The editor draws every style in the Cyrillic character set (module texts are
    // Windows-1251): the sample and the font dialog take that script too.
    cf.bCharSet = RUSSIAN_CHARSET;
    cf.dwEffects = (style.m_bBold ? CFE_BOLD : 0) | (style.m_bItalic ? CFE_ITALIC : 0) |
                   (style.m_bUnderline ? CFE_UNDERLINE : 0);
    cf.yHeight = PointsToTwips(style.m_nSize, nPixelsPerInch);
    cf.crTextColor = style.m_crFore;
    lstrcpynA(cf.szFaceName, style.m_strFont, LF_FACESIZE);
}

// The colours of the entry stay as they are; only the font members are replaced.
void TakeChosenFont(const LOGFONT& lf, int nPixelsPerInch, StyleEntry& style) {
    style.m_strFont = CString(lf.lfFaceName).Left(kMaxFaceName);
    // A semibold face (600) is therefore stored as not bold.
    style.m_bBold = lf.lfWeight == FW_BOLD ? 1 : 0;
    style.m_bItalic = lf.lfItalic ? 1 : 0;
    style.m_bUnderline = lf.lfUnderline ? 1 : 0;
    // Undoes the pixel rounding of PointsToTwips: a height of -13 at 96 pixels per inch gives
    // 9.75, rounded to 10 points again, and -11 gives 8.25, so 8.
    if (nPixelsPerInch > 0)
        style.m_nSize = -MulDiv(lf.lfHeight, 72, nPixelsPerInch);
}

// Date and UserKeyWords have NULL as their sample in the style table, so both must be answered
// before the table is asked.
CString CSettingsDlg::SampleText(int nStyle) const {
    if (nStyle == StyleIndex::Date) {
        const CDate today = CDate::GetCurrentDate();
        CString strDate;
        // Day and month are not padded: the fifth of March 2024 shows as '5.3.2024', quotes
        // included.
        strDate.Format("'%d.%d.%d'", today.GetMonthDay(), today.GetMonth(), today.GetYear());
        return strDate;
    }
    if (nStyle == StyleIndex::UserKeyWords) {
        // Shown only while the word list is empty; otherwise its first word replaces it.
        CString strWord = "глФункция";
        if (m_lbWords.GetCount() > 0)
            m_lbWords.GetText(0, strWord);
        return strWord;
    }
    return GetStyleInfo(nStyle).pszSample;
}

// The list position is used directly as the StyleIndex, so the list must hold the styles in table
// order, unsorted.
void CSettingsDlg::OnSelchangeStyle() {
    m_nCurStyle = m_lbStyles.GetCurSel();
    if (m_nCurStyle == LB_ERR)
        return;
    const StyleInfo& info = GetStyleInfo(m_nCurStyle);
    const struct {
        int nControl;
        int nButton;
    } buttons[] = {{IDC_STYLE_FONT, sbFont}, {IDC_STYLE_FORE, sbFore}, {IDC_STYLE_BACK, sbBack}};
    // Each button is enabled by its own bit. Caret has only sbBack (4), so 4 & 1 and 4 & 2 are
    // zero and just the background button can be pressed.
    for (const auto& button : buttons)
        GetDlgItem(button.nControl)->EnableWindow((info.nButtons & button.nButton) != 0);
    // The text is set before ShowSample, which formats whatever text the box holds at that moment.
    m_wndSample.SetWindowText(SampleText(m_nCurStyle));
    SetDlgItemText(IDC_STYLE_DESCRIPTION, info.pszDescription);
    m_pCurStyle = &Style(m_nCurStyle);
    ShowSample(m_pCurStyle);
}

void CSettingsDlg::ShowSample(StyleEntry* pStyle) {
    if (!pStyle || !m_wndSample.m_hWnd)
        return;
    m_wndSample.HideSelection(TRUE, FALSE);
    m_wndSample.SetBackgroundColor(FALSE, pStyle->m_crBack);
    m_wndSample.SetSel(0, -1);
    CHARFORMAT cf;
    MakeCharFormat(*pStyle, ScreenPixelsPerInch(), cf);
    m_wndSample.SetSelectionCharFormat(cf);
    // The caret back at the start, so that a sample wider than its box shows its
    // beginning rather than its end.
    m_wndSample.SetSel(0, 0);
}

// The dialog calls a plain function without an object, which is why the library's hook is kept in
// a file-level variable.
UINT_PTR CALLBACK CSettingsDlg::FontDialogHook(HWND hDlg, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The colour box, the strikeout box and the colour label.
        const int kHidden[] = {1139, 1040, 1091};
        for (int nControl : kHidden)
            ::ShowWindow(::GetDlgItem(hDlg, nControl), SW_HIDE);
        return TRUE;
    }
    // Other messages go on to the library's own hook, so its handling of the dialog keeps working;
    // 0 leaves a message to the dialog's default processing.
    return s_pfnFontDialogHook ? s_pfnFontDialogHook(hDlg, message, wParam, lParam) : 0;
}

void CSettingsDlg::OnFont() {
    if (!m_pCurStyle)
        return;
    const int nPixelsPerInch = ScreenPixelsPerInch();
    CHARFORMAT cf;
    MakeCharFormat(*m_pCurStyle, nPixelsPerInch, cf);
    // The library offers the effects group, with underline, only when underline, strikeout and
    // colour are all in the mask. The strikeout effect itself stays clear.
    cf.dwMask |= CFM_STRIKEOUT;
    CFontDialog dlg(cf, kFontDialogFlags, NULL, this);
    // Saved before it is replaced and before the dialog opens, because FontDialogHook passes
    // messages on to it from the first one.
    s_pfnFontDialogHook = dlg.m_cf.lpfnHook;
    dlg.m_cf.lpfnHook = FontDialogHook;
    const INT_PTR nResult = dlg.DoModal();
    s_pfnFontDialogHook = NULL;
    if (nResult != IDOK)
        return;
    LOGFONT lf;
    dlg.GetCurrentFont(&lf);
    TakeChosenFont(lf, nPixelsPerInch, *m_pCurStyle);
    ShowSample(m_pCurStyle);
}

void CSettingsDlg::OnForeColor() {
    if (!m_pCurStyle)
        return;
    // The text colour of the selection has two special choices besides a plain colour, so a menu
    // comes first. The chosen item arrives as a command ID, which OnSelForeCommand handles.
    if (m_pCurStyle == &SelText) {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, ID_SELFORE_KEEP, "Оригинальный");
        menu.AppendMenu(MF_STRING, ID_SELFORE_INVERT, "Инвертированный");
        menu.AppendMenu(MF_STRING, ID_SELFORE_CHOOSE, "Выбрать...");
        POINT pt;
        ::GetCursorPos(&pt);
        menu.TrackPopupMenu(TPM_CENTERALIGN | TPM_LEFTBUTTON, pt.x, pt.y + 10, this);
        return;
    }
    CColorDialog dlg(m_pCurStyle->m_crFore, 0, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_pCurStyle->m_crFore = dlg.GetColor();
    ShowSample(m_pCurStyle);
}

// True means that the ID is one of the three menu items, even if the colour dialog was cancelled
// and nothing changed. The range test needs KEEP to be the lowest and CHOOSE the highest of them.
bool CSettingsDlg::OnSelForeCommand(UINT nID) {
    if (nID < ID_SELFORE_KEEP || nID > ID_SELFORE_CHOOSE)
        return false;
    if (!m_pCurStyle)
        return true;
    if (nID == ID_SELFORE_KEEP) {
        InvertSelection = 0;
        // A marker rather than a colour to draw with; InvertSelection and the colour are set
        // together so that they describe the same choice.
        m_pCurStyle->m_crFore = kSelForeKeep;
    } else if (nID == ID_SELFORE_INVERT) {
        InvertSelection = 1;
        m_pCurStyle->m_crFore = kSelForeInvert;
    } else {
        CColorDialog dlg(m_pCurStyle->m_crFore, 0, this);
        if (dlg.DoModal() != IDOK)
            return true;
        // Cleared only after OK, so a cancelled dialog leaves both the flag and the colour as they
        // were.
        InvertSelection = 0;
        m_pCurStyle->m_crFore = dlg.GetColor();
    }
    ShowSample(m_pCurStyle);
    return true;
}

void CSettingsDlg::OnBackColor() {
    if (!m_pCurStyle)
        return;
    CColorDialog dlg(m_pCurStyle->m_crBack, 0, this);
    if (dlg.DoModal() != IDOK)
        return;
    // Kept before the entry is overwritten, since the loop below has to recognise the styles that
    // still share the old background.
    const COLORREF crOld = m_pCurStyle->m_crBack;
    const COLORREF crNew = dlg.GetColor();
    m_pCurStyle->m_crBack = crNew;
    ShowSample(m_pCurStyle);
    if (m_pCurStyle != &BackGround)
        return;
    // A style with a background of its own keeps it. With the defaults, changing white takes
    // Number along, while UserKeyWords (0x00FFFF) and Bracket (0xD8E9EC) stay.
    for (int nStyle : kFollowBackground) {
        if (Style(nStyle).m_crBack == crOld)
            Style(nStyle).m_crBack = crNew;
    }
}

void CSettingsDlg::SetDescriptionFont() {
    // The font object must be empty before CreateFont attaches a new handle, so this may be called
    // repeatedly.
    m_fontDescription.DeleteObject();
    m_fontDescription.CreateFont(-MulDiv(7, ScreenPixelsPerInch(), 72), 0, 0, 0, FW_NORMAL, FALSE,
                                 FALSE, FALSE, RUSSIAN_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, 0x31, "Tahoma");
    CWnd* pDescription = GetDlgItem(IDC_STYLE_DESCRIPTION);
    if (pDescription)
        pDescription->SetFont(&m_fontDescription);
}

// Drawn on the button face in grey, with no background of its own.
LRESULT CSettingsDlg::OnDescriptionColor(HDC hDC, HWND hWnd) {
    // The area is filled here first; the text is then drawn transparently over it, and the null
    // brush returned keeps the control from painting over the fill.
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    ::FillRect(hDC, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, kDescriptionText);
    return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
}
