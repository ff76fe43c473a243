// The table of plain settings (section "Settings"): each setting once, with its
// key, its member, how it is stored, its default, what a 0 (or an empty text)
// becomes, and the dialog control that edits it. The defaults, the settings file
// and the dialog's data exchange all walk this table.
#pragma once

#include <afxwin.h>

class CSettingsDlg;

enum SettingKind {
    skOnOff,      // BOOL; written as "1" or "0"
    skFlag,       // BOOL; written as the member's decimal value
    skUInt32,     // UINT
    skUInt8,      // BYTE; the low 8 bits of the number read
    skInt16,      // short; the low 16 bits, signed
    skText,       // CString; read through a buffer of 255 bytes
    skWords       // CString of any length, the words each followed by one blank
};

struct SettingInfo {
    LPCSTR pszKey;
    SettingKind kind;
    // The member, by kind (the others are null).
    BOOL CSettingsDlg::* pOnOff;
    UINT CSettingsDlg::* pUInt32;
    BYTE CSettingsDlg::* pUInt8;
    short CSettingsDlg::* pInt16;
    CString CSettingsDlg::* pText;
    long nDefault;
    LPCSTR pszDefault;
    // What a 0 becomes when read from the file and when taken from the dialog; 0
    // keeps it. Texts: an empty value becomes pszDefault in both when set.
    long nZeroOnLoad;
    long nZeroInDialog;
    bool bEmptyIsDefault;
    int nControl;  // dialog control, 0 for none
};

// In the order of the settings file.
int SettingCount();
const SettingInfo& GetSettingInfo(int nIndex);
// The setting that the dialog control edits, or NULL.
const SettingInfo* FindSettingByControl(int nControl);

// The dialog's exchange order: the controls bound to settings, in turn.
int ExchangeCount();
int ExchangeControl(int nIndex);

// A number setting's value widened to long, and stored back cut to its width.
long GetNumber(const CSettingsDlg& settings, const SettingInfo& info);
void SetNumber(CSettingsDlg& settings, const SettingInfo& info, long nValue);
