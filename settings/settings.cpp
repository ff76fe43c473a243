// The settings object: construction and access to the style table.
#include "settings/settings.h"

#include "settings/setting_table.h"

CSettingsDlg* g_pSettings = NULL;
CString g_strSettingsPath;

// Table order of the style members; Bracket is declared out of table order.
StyleEntry CSettingsDlg::* const CSettingsDlg::s_apStyles[StyleIndex::Count] = {
    &CSettingsDlg::KeyWord,
    &CSettingsDlg::Number,
    &CSettingsDlg::String,
    &CSettingsDlg::Date,
    &CSettingsDlg::Identifier,
    &CSettingsDlg::Operator,
    &CSettingsDlg::Comment,
    &CSettingsDlg::BackGround,
    &CSettingsDlg::LineNumbers,
    &CSettingsDlg::UserKeyWords,
    &CSettingsDlg::SelText,
    &CSettingsDlg::FoldMarkers,
    &CSettingsDlg::Indent,
    &CSettingsDlg::Bookmark,
    &CSettingsDlg::CurrentLine,
    &CSettingsDlg::FoldMargin,
    &CSettingsDlg::Caret,
    &CSettingsDlg::Brace,
    &CSettingsDlg::LimitLine,
    &CSettingsDlg::Unknown,
    &CSettingsDlg::Bracket,
    &CSettingsDlg::ModifiedLine,
    &CSettingsDlg::ModifiedLine2,
    &CSettingsDlg::LineNumbersRO,
    &CSettingsDlg::GlobalMethods,
    &CSettingsDlg::BlockFault,
    &CSettingsDlg::Occurrences,
};

// The style pointer starts as NULL and the selected style as 0, so the first opening of the dialog
// selects the first style in the list.
CSettingsDlg::CSettingsDlg(CWnd* pParent)
    : CDialog(IDD_SETTINGS, pParent),
      m_nEmbedMenuAtLoad(0),
      m_pToolTip(NULL),
      m_pCurStyle(NULL),
      m_nCurStyle(0) {
    // The plain number members have no initial value of their own, so this must run before
    // anything reads them.
    SetDefaults();
}

CSettingsDlg::~CSettingsDlg() {
    // Normally NULL by now, since OnDestroy frees the tooltip with the window; deleting NULL does
    // nothing.
    delete m_pToolTip;
}

// The index is not checked and must lie from 0 to StyleIndex::Count - 1.
StyleEntry& CSettingsDlg::Style(int nIndex) {
    return this->*s_apStyles[nIndex];
}

const StyleEntry& CSettingsDlg::Style(int nIndex) const {
    return this->*s_apStyles[nIndex];
}

// The pointer leads into this object, so changes made through it change the setting itself.
StyleEntry* CSettingsDlg::FindStyle(LPCSTR pszKey) {
    const int nIndex = FindStyleIndex(pszKey);
    return nIndex < 0 ? NULL : &Style(nIndex);
}

// The values LoadSettings gives when there is no settings file.
void CSettingsDlg::SetDefaults() {
    for (int i = 0; i < SettingCount(); i++) {
        const SettingInfo& info = GetSettingInfo(i);
        // The table's own mark of a text row; SetNumber would ignore such a row and leave its text
        // unset.
        if (info.pText)
            this->*info.pText = info.pszDefault;
        else
            SetNumber(*this, info, info.nDefault);
    }
    for (int i = 0; i < StyleIndex::Count; i++)
        SetStyleDefaults(i, Style(i));
}
