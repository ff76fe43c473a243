// Resources of TxtEdt.dll. The IDs stay clear of those the plug-ins use, because
// every extension library's resources are searched in one chain.
#pragma once

#define IDD_TEXT_FIND 30101
#define IDD_TEXT_REPLACE 30102
#define IDD_TEXT_GOTO_LINE 30103

#define IDC_FIND_WHAT 1001
#define IDC_MATCH_CASE 1002
#define IDC_WHOLE_WORD 1003
#define IDC_DIRECTION_UP 1004
#define IDC_DIRECTION_DOWN 1005
#define IDC_REPLACE_WITH 1006
#define IDC_LINE_NUMBER 1007
#define IDC_LINE_PROMPT 1008
#define IDC_FIND_NEXT 1010
#define IDC_REPLACE_ONE 1011
#define IDC_REPLACE_ALL 1012
