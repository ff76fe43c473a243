// The switches of lexer 90 and the settings behind them, once for every reader: the
// set-up sends the property of each switch whose setting is on, in this order; folding
// on opening asks for the kinds whose on-open setting is on. The last three rows are
// switches of no kind of their own: they change which comments fold, how a name after
// an extra word is styled, and whether blocks without their partner are marked.
#pragma once

#include <afxwin.h>

#include "component_ext.h"
#include "settings/settings.h"

struct FoldKind {
    BOOL CSettingsDlg::*pbOn;          // sends the property
    BOOL CSettingsDlg::*pbFoldOnOpen;  // folds the kind when a module opens; null for none
    LPCSTR pszProperty;                // lexer 90's property, sent as "1"
    WPARAM nKind;                      // the kind's bit for SCI_FOLDKINDS; 0 for none
};

inline const FoldKind g_aFoldKinds[] = {
    {&CSettingsDlg::FoldComments, &CSettingsDlg::FoldCommentsOnOpen, SC_1C_PROP_FOLDCOMMENTS,
     SC_FOLDKIND_COMMENTS},
    {&CSettingsDlg::FoldLoops, &CSettingsDlg::FoldLoopsOnOpen, SC_1C_PROP_FOLDLOOPS,
     SC_FOLDKIND_LOOPS},
    {&CSettingsDlg::FoldConditions, &CSettingsDlg::FoldConditionsOnOpen,
     SC_1C_PROP_FOLDCONDITIONS, SC_FOLDKIND_CONDITIONS},
    {&CSettingsDlg::FoldMethods, &CSettingsDlg::FoldMethodsOnOpen, SC_1C_PROP_FOLDMETHODS,
     SC_FOLDKIND_PROCEDURES},
    {&CSettingsDlg::FoldCustomBlocks, &CSettingsDlg::FoldCustomBlocksOnOpen,
     SC_1C_PROP_FOLDCUSTOMBLOCKS, SC_FOLDKIND_CUSTOM},
    {&CSettingsDlg::FoldSubConditions, &CSettingsDlg::FoldSubConditionsOnOpen,
     SC_1C_PROP_FOLDSUBCONDITIONS, SC_FOLDKIND_BRANCHES},
    {&CSettingsDlg::SkipInProcComments, nullptr, SC_1C_PROP_SKIPINPROC, 0},
    {&CSettingsDlg::CustomWordsAsClasses, nullptr, SC_1C_PROP_CUSTOMWORDSASCLASSES, 0},
    {&CSettingsDlg::CheckBlocks, nullptr, SC_1C_PROP_CHECKBLOCKS, 0},
};
