// The settings file: an initialization file with sections "Settings" and "Styles",
// read and written key by key through the system's private-profile functions, so
// that a user can edit it by hand. Nothing in it can make the plug-in read past a
// buffer: numbers keep the low bits their member has room for, texts are read into
// bounded buffers, and face names are cut to what the system's font records hold.
#include <vector>

#include "settings/setting_table.h"
#include "settings/settings.h"

namespace {

const char kSettings[] = "Settings";
const char kStyles[] = "Styles";

// The decimal number, with its sign, at the start of the text; 0 when there is
// none. Digits beyond 32 bits wrap, as the conversion of the system does.
int ParseNumber(LPCSTR psz) {
    while (*psz == ' ' || *psz == '\t')
        psz++;
    bool bNegative = false;
    if (*psz == '-' || *psz == '+') {
        bNegative = *psz == '-';
        psz++;
    }
    unsigned int nValue = 0;
    while (*psz >= '0' && *psz <= '9') {
        nValue = nValue * 10 + static_cast<unsigned int>(*psz - '0');
        psz++;
    }
    return static_cast<int>(bNegative ? 0u - nValue : nValue);
}

// A number key of "Settings"; a missing key or an empty value gives the default.
int ReadNumber(LPCSTR pszKey, int nDefault) {
    char szValue[64];
    const DWORD nLength = GetPrivateProfileStringA(kSettings, pszKey, "", szValue,
                                                   sizeof(szValue), g_strSettingsPath);
    if (nLength == 0)
        return nDefault;
    return ParseNumber(szValue);
}

// A text key of "Settings" read into a buffer of nBufferSize bytes.
CString ReadText(LPCSTR pszKey, DWORD nBufferSize) {
    std::vector<char> buffer(nBufferSize);
    const DWORD nLength = GetPrivateProfileStringA(kSettings, pszKey, "", buffer.data(),
                                                   nBufferSize, g_strSettingsPath);
    return CString(buffer.data(), static_cast<int>(nLength < nBufferSize ? nLength : 0));
}

// A text key of any length: the buffer grows while the value fills it.
CString ReadLongText(LPCSTR pszKey) {
    DWORD nBufferSize = 256;
    for (;;) {
        std::vector<char> buffer(nBufferSize);
        const DWORD nLength = GetPrivateProfileStringA(kSettings, pszKey, "", buffer.data(),
                                                       nBufferSize, g_strSettingsPath);
        if (nLength + 1 < nBufferSize || nBufferSize >= 0x40000000)
            return CString(buffer.data(), static_cast<int>(nLength < nBufferSize ? nLength : 0));
        nBufferSize *= 2;
    }
}

void WriteText(LPCSTR pszKey, LPCSTR pszValue) {
    WritePrivateProfileStringA(kSettings, pszKey, pszValue, g_strSettingsPath);
}

void WriteNumber(LPCSTR pszKey, long nValue) {
    char szValue[16];
    wsprintfA(szValue, "%ld", nValue);
    WriteText(pszKey, szValue);
}

void WriteUnsigned(LPCSTR pszKey, UINT nValue) {
    char szValue[16];
    wsprintfA(szValue, "%lu", static_cast<unsigned long>(nValue));
    WriteText(pszKey, szValue);
}

void WriteOnOff(LPCSTR pszKey, BOOL bValue) {
    WriteText(pszKey, bValue ? "1" : "0");
}

// One piece of a style value, trimmed of surrounding blanks.
CString TrimmedPiece(LPCSTR pszBegin, LPCSTR pszEnd) {
    while (pszBegin < pszEnd && (*pszBegin == ' ' || *pszBegin == '\t'))
        pszBegin++;
    while (pszEnd > pszBegin && (pszEnd[-1] == ' ' || pszEnd[-1] == '\t'))
        pszEnd--;
    return CString(pszBegin, static_cast<int>(pszEnd - pszBegin));
}

void SetStyleField(StyleEntry& style, int nPiece, const CString& strPiece) {
    const int nValue = ParseNumber(strPiece);
    switch (nPiece) {
    case 0:
        style.m_strFont = strPiece.Left(kMaxFaceName);
        break;
    case 1:
        style.m_crFore = static_cast<COLORREF>(nValue);
        break;
    case 2:
        style.m_crBack = static_cast<COLORREF>(nValue);
        break;
    case 3:
        style.m_bBold = nValue;
        break;
    case 4:
        style.m_bItalic = nValue;
        break;
    case 5:
        style.m_nSize = nValue;
        break;
    case 6:
        style.m_bUnderline = nValue;
        break;
    }
}

}  // namespace

void CSettingsDlg::LoadSettings() {
    for (int i = 0; i < SettingCount(); i++)
        LoadSetting(GetSettingInfo(i));
    for (int i = 0; i < StyleIndex::Count; i++) {
        SetStyleDefaults(i, Style(i));
        ReadStyle(GetStyleInfo(i).pszKey, Style(i));
    }
}

// The value of one plain setting, or its default, with the replacement of a 0.
void CSettingsDlg::LoadSetting(const SettingInfo& info) {
    switch (info.kind) {
    case skWords:
        this->*info.pText = ReadLongText(info.pszKey);
        break;
    case skText:
        // At most 254 characters: the buffer is 255 bytes.
        this->*info.pText = ReadText(info.pszKey, 255);
        if (info.bEmptyIsDefault && (this->*info.pText).IsEmpty())
            this->*info.pText = info.pszDefault;
        break;
    default:
        SetNumber(*this, info, ReadNumber(info.pszKey, info.nDefault));
        if (GetNumber(*this, info) == 0)
            SetNumber(*this, info, info.nZeroOnLoad);
        break;
    }
}

// Fields: face; text colour; background colour; bold; italic; size; underline;
// An empty piece keeps its field, a missing final semicolon is no matter, and
// pieces after the seventh are ignored.
void CSettingsDlg::ReadStyle(LPCSTR pszKey, StyleEntry& style) {
    char szValue[256];
    const DWORD nLength = GetPrivateProfileStringA(kStyles, pszKey, "", szValue,
                                                   sizeof(szValue), g_strSettingsPath);
    if (nLength == 0)
        return;

    LPCSTR pszPiece = szValue;
    const LPCSTR pszEnd = szValue + nLength;
    for (int nPiece = 0; nPiece < 7 && pszPiece <= pszEnd; nPiece++) {
        LPCSTR pszStop = pszPiece;
        while (pszStop < pszEnd && *pszStop != ';')
            pszStop++;
        const CString strPiece = TrimmedPiece(pszPiece, pszStop);
        if (!strPiece.IsEmpty())
            SetStyleField(style, nPiece, strPiece);
        pszPiece = pszStop + 1;
    }
}

CString CSettingsDlg::FormatStyle(const StyleEntry& style) const {
    CString strValue;
    strValue.Format("%s;%lu;%lu;%d;%d;%d;%d;", static_cast<LPCSTR>(style.m_strFont),
                    static_cast<unsigned long>(style.m_crFore),
                    static_cast<unsigned long>(style.m_crBack), style.m_bBold ? 1 : 0,
                    style.m_bItalic ? 1 : 0, style.m_nSize, style.m_bUnderline ? 1 : 0);
    return strValue;
}

void CSettingsDlg::SaveSettings() {
    for (int i = 0; i < SettingCount(); i++) {
        const SettingInfo& info = GetSettingInfo(i);
        switch (info.kind) {
        case skOnOff:
            WriteOnOff(info.pszKey, this->*info.pOnOff);
            break;
        case skFlag:
        case skInt16:
            WriteNumber(info.pszKey, GetNumber(*this, info));
            break;
        case skUInt32:
        case skUInt8:
            WriteUnsigned(info.pszKey, static_cast<UINT>(GetNumber(*this, info)));
            break;
        case skText:
        case skWords:
            WriteText(info.pszKey, this->*info.pText);
            break;
        }
    }
    for (int i = 0; i < StyleIndex::Count; i++) {
        WritePrivateProfileStringA(kStyles, GetStyleInfo(i).pszKey, FormatStyle(Style(i)),
                                   g_strSettingsPath);
    }
}

void CSettingsDlg::SaveZoom(int nLevel) {
    Zoom = static_cast<signed char>(nLevel);
    WriteNumber("Zoom", Zoom);
}
