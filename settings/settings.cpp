// The settings object: construction and access to the style table.
#include "settings/settings.h"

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
};

CSettingsDlg::CSettingsDlg(CWnd* pParent)
    : CDialog(IDD_SETTINGS, pParent),
      m_nEmbedMenuAtLoad(0),
      m_pToolTip(NULL),
      m_pCurStyle(NULL),
      m_nCurStyle(0) {
    SetDefaults();
}

CSettingsDlg::~CSettingsDlg() {
    delete m_pToolTip;
}

StyleEntry& CSettingsDlg::Style(int nIndex) {
    return this->*s_apStyles[nIndex];
}

const StyleEntry& CSettingsDlg::Style(int nIndex) const {
    return this->*s_apStyles[nIndex];
}

StyleEntry* CSettingsDlg::FindStyle(LPCSTR pszKey) {
    const int nIndex = FindStyleIndex(pszKey);
    return nIndex < 0 ? NULL : &Style(nIndex);
}

// The values LoadSettings gives when there is no settings file.
void CSettingsDlg::SetDefaults() {
    FoldComments = 1;
    FoldLoops = 1;
    FoldConditions = 1;
    FoldCustomBlocks = 1;
    FoldMethods = 1;
    FoldLoopsOnOpen = 0;
    FoldCommentsOnOpen = 1;
    FoldConditionsOnOpen = 0;
    FoldCustomBlocksOnOpen = 0;
    FoldMethodsOnOpen = 1;
    CustomKeyWords.Empty();
    ShowCurrentLine = 1;
    ShowIndents = 1;
    ShowLineNumbersMargin = 1;
    ShowBookMarksMargin = 1;
    PageScroll = 0;
    UnderFoldLines = 0;
    TabWidth = 4;
    EmbedMenu = 0;
    CloseFoldKeyWords = "} #endregion <<--";
    OpenFoldKeyWords = "{ #region -->>";
    CaretWidth = 2;
    LimitLinePos = 110;
    SkipInProcComments = 0;
    ShowFoldHints = 1;
    InvertSelection = 1;
    FoldCountLimit = 0;
    FoldSubConditions = 1;
    FoldSubConditionsOnOpen = 0;
    ReadOnlyMode = 0;
    LineNumbersRange = 5;
    BMMarginWidth = 14;
    FoldMarginWidth = 16;
    TextMarginLeft = 0;
    TextMarginRight = 0;
    CustomWordsAsClasses = 0;
    FoldHintLinesCount = 30;
    Zoom = 0;
    CopyOnSelection = 0;
    SkipDescriptions = 0;
    for (int i = 0; i < StyleIndex::Count; i++)
        SetStyleDefaults(i, Style(i));
}
