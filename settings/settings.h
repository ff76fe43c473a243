// The settings object: every user setting of the plug-in, named after its key in
// the settings file, and at the same time the settings dialog that edits them.
// There is one instance for the process, g_pSettings, created at attach.
//
// Readers take the members directly (g_pSettings->TabWidth,
// g_pSettings->KeyWord.m_crFore) or reach a style by index (Style(StyleIndex::Caret))
// or by key (FindStyle("Caret")). Most settings are read when an editor is created,
// so a change reaches the editors opened afterwards.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "settings/style_entry.h"

struct SettingInfo;

// Resource of the dialog template.
const UINT IDD_SETTINGS = 106;

class CSettingsDlg : public CDialog {
public:
    explicit CSettingsDlg(CWnd* pParent = NULL);
    virtual ~CSettingsDlg();

    enum { IDD = IDD_SETTINGS };

    // The settings file, whose path is g_strSettingsPath.
    void LoadSettings();
    void SaveSettings();
    // Stores a zoom level of an editor and writes that one key.
    void SaveZoom(int nLevel);
    void ReadStyle(LPCSTR pszKey, StyleEntry& style);
    CString FormatStyle(const StyleEntry& style) const;

    // The dialog: the rich-edit library is loaded first when the process has not.
    virtual INT_PTR DoModal();

    // The style table, by StyleIndex or by key (NULL for an unknown key).
    StyleEntry& Style(int nIndex);
    const StyleEntry& Style(int nIndex) const;
    StyleEntry* FindStyle(LPCSTR pszKey);

    // Controls of the dialog.
    CRichEditCtrl m_wndSample;
    CListBox m_lbStyles;
    CListBox m_lbWords;
    CEdit m_editWord;

    // Plain settings, section "Settings". On/off values are 0 (off) or any other
    // number (on), kept as read.
    BOOL FoldComments;
    BOOL FoldLoops;
    BOOL FoldConditions;
    BOOL FoldCustomBlocks;
    BOOL FoldMethods;
    BOOL FoldLoopsOnOpen;
    BOOL FoldCommentsOnOpen;
    BOOL FoldConditionsOnOpen;
    BOOL FoldCustomBlocksOnOpen;
    BOOL FoldMethodsOnOpen;
    CString CustomKeyWords;  // words each followed by one blank
    BOOL ShowCurrentLine;
    BOOL ShowIndents;
    BOOL ShowLineNumbersMargin;
    BOOL ShowBookMarksMargin;
    BOOL PageScroll;
    BOOL UnderFoldLines;
    UINT TabWidth;
    BOOL EmbedMenu;
    CString CloseFoldKeyWords;
    CString OpenFoldKeyWords;
    BYTE CaretWidth;
    UINT LimitLinePos;
    BOOL SkipInProcComments;
    BOOL ShowFoldHints;
    BOOL InvertSelection;
    UINT FoldCountLimit;
    BOOL FoldSubConditions;
    BOOL FoldSubConditionsOnOpen;
    BOOL ReadOnlyMode;
    UINT LineNumbersRange;
    BYTE BMMarginWidth;
    BYTE FoldMarginWidth;
    BYTE TextMarginLeft;
    BYTE TextMarginRight;
    BOOL CustomWordsAsClasses;
    UINT FoldHintLinesCount;
    short Zoom;
    BOOL CopyOnSelection;
    BOOL SkipDescriptions;
    // Next and previous modified line move by block of adjacent modified lines.
    BOOL NavigateModifiedBlocks;
    // Seconds between a change of an unsaved module and its recovery copy; 0: no copies.
    UINT RecoveryInterval;
    // Every module opens where the user left it: caret, scroll, folds and bookmarks are
    // kept in Config\VexiloState.dat across its windows and across restarts.
    BOOL KeepModuleState;
    // Words that open, divide or close a block without their partner are marked.
    BOOL CheckBlocks;
    // The completion list opens by itself after the third letter of a word, this many
    // milliseconds after the last key; the parameter tips; the marks on the other
    // occurrences of the word at the caret.
    BOOL AutoCompletion;
    UINT CompletionDelay;
    BOOL ParameterTips;
    BOOL MarkOccurrences;

    // Styles, section "Styles" (StyleIndex gives their positions in the table).
    StyleEntry KeyWord;
    StyleEntry Number;
    StyleEntry String;
    StyleEntry Date;
    StyleEntry Identifier;
    StyleEntry Operator;
    StyleEntry Comment;
    StyleEntry BackGround;
    StyleEntry LineNumbers;
    StyleEntry UserKeyWords;
    StyleEntry SelText;
    StyleEntry FoldMarkers;
    StyleEntry Indent;
    StyleEntry Bookmark;
    StyleEntry CurrentLine;
    StyleEntry FoldMargin;
    StyleEntry Caret;
    StyleEntry Brace;
    StyleEntry Bracket;
    StyleEntry LimitLine;
    StyleEntry Unknown;
    StyleEntry ModifiedLine;
    StyleEntry ModifiedLine2;
    StyleEntry LineNumbersRO;
    StyleEntry GlobalMethods;
    StyleEntry BlockFault;
    StyleEntry Occurrences;

    // Working state of the dialog.
    int m_nEmbedMenuAtLoad;   // EmbedMenu when the controls were last filled
    CToolTipCtrl* m_pToolTip; // while the dialog is open
    StyleEntry* m_pCurStyle;  // the style the buttons change; NULL until one is chosen
    int m_nCurStyle;          // selected style, kept between openings
    CFont m_fontDescription;  // of the style description, made at each opening

    // The word list: the word trimmed, appended when it is a valid word.
    bool AddCustomWord(LPCSTR pszWord);
    // The word list and the style list, and the replacements of values the dialog
    // does not take (bSaveAndValidate: towards the members).
    void ExchangeLists(BOOL bSaveAndValidate);
    void ShowSample(StyleEntry* pStyle);
    // In front of the class library's hook of the font dialog: hides the colour and
    // strikeout controls, which the styles do not have.
    static UINT_PTR CALLBACK FontDialogHook(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnAddWord();
    afx_msg void OnRemoveWord();
    afx_msg void OnSelchangeStyle();
    afx_msg void OnFont();
    afx_msg void OnForeColor();
    afx_msg void OnBackColor();
    afx_msg void OnDestroy();
    afx_msg void OnDefaults();

    DECLARE_MESSAGE_MAP()

private:
    void SetDefaults();
    void LoadSetting(const SettingInfo& info);
    void ExchangeSetting(CDataExchange* pDX, const SettingInfo& info);
    void AddToolTips();
    void SetDescriptionFont();
    // The selection-colour commands of the SelText menu; false for other commands.
    bool OnSelForeCommand(UINT nID);
    LRESULT OnDescriptionColor(HDC hDC, HWND hWnd);
    CString SampleText(int nStyle) const;

    static StyleEntry CSettingsDlg::* const s_apStyles[StyleIndex::Count];
};

// The one settings object and the path of its file, both set by the attach sequence.
extern CSettingsDlg* g_pSettings;
extern CString g_strSettingsPath;
