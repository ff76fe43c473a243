// Resource and command identifiers of the plug-in.
#pragma once

// Menu with the popup "Tintra".
#define IDR_PLUGIN_MENU 105
// Toolbar (resource type 241) and its bitmap.
#define IDR_PLUGIN_TOOLBAR 103
// Dialog templates.
#define IDD_SETTINGS_DLG 106
#define IDD_LINE_LIST_DLG 107
#define IDD_PROCEDURE_DLG 108
// The plug-in's own keys, which the editor view translates before the host does.
#define IDR_PLUGIN_KEYS 109

// Controls of the line list.
#define IDC_LINE_LIST 1052
#define IDC_LINE_PREVIEW 1053
// The filter field of the procedure list, which shares the line list's list and preview.
#define IDC_PROCEDURE_FILTER 1054

// Settings command, handled by the module object.
#define ID_PLUGIN_SETTINGS 20060

// Editor commands, handled by the active editor view.
#define ID_EDITOR_EXPAND_ALL 20065
#define ID_EDITOR_COLLAPSE_ALL 20066
#define ID_EDITOR_TOGGLE_BLOCK 20067
#define ID_EDITOR_TOGGLE_BLOCK_DEEP 20068
#define ID_EDITOR_SELECT_BLOCK 20069
#define ID_EDITOR_READ_ONLY 20070
#define ID_EDITOR_NEXT_MODIFIED 20071
#define ID_EDITOR_PREV_MODIFIED 20072
#define ID_EDITOR_RESET_MODIFIED 20073
#define ID_EDITOR_BOOKMARK_LIST 20074
#define ID_EDITOR_MODIFIED_LIST 20075
#define ID_EDITOR_RELOAD 20076
#define ID_EDITOR_COLOUR_BLOCK 20077
#define ID_EDITOR_REVERT_BLOCK 20078

// Navigation by procedure, handled by the active editor view.
#define ID_EDITOR_PROCEDURE_LIST 20080
#define ID_EDITOR_GO_TO_DEFINITION 20081
#define ID_EDITOR_GO_BACK 20082
#define ID_EDITOR_FIND_REFERENCES 20083
// Block faults, handled by the active editor view.
#define ID_EDITOR_NEXT_FAULT 20084
#define ID_EDITOR_PREV_FAULT 20085
// The completion list at the caret.
#define ID_EDITOR_COMPLETE 20090
