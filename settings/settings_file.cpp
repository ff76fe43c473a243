// The settings file: an initialization file with sections "Settings" and "Styles",
// read and written key by key through the system's private-profile functions, so
// that a user can edit it by hand. Nothing in it can make the plug-in read past a
// buffer: numbers keep the low bits their member has room for, texts are read into
// bounded buffers, and face names are cut to what the system's font records hold.
#include <vector>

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
    SetDefaults();

    CustomKeyWords = ReadLongText("CustomKeyWords");

    FoldLoops = ReadNumber("FoldLoops", FoldLoops);
    FoldComments = ReadNumber("FoldComments", FoldComments);
    FoldConditions = ReadNumber("FoldConditions", FoldConditions);
    FoldMethods = ReadNumber("FoldMethods", FoldMethods);
    FoldCustomBlocks = ReadNumber("FoldCustomBlocks", FoldCustomBlocks);
    FoldSubConditions = ReadNumber("FoldSubConditions", FoldSubConditions);
    FoldLoopsOnOpen = ReadNumber("FoldLoopsOnOpen", FoldLoopsOnOpen);
    FoldCommentsOnOpen = ReadNumber("FoldCommentsOnOpen", FoldCommentsOnOpen);
    FoldConditionsOnOpen = ReadNumber("FoldConditionsOnOpen", FoldConditionsOnOpen);
    FoldMethodsOnOpen = ReadNumber("FoldMethodsOnOpen", FoldMethodsOnOpen);
    FoldCustomBlocksOnOpen = ReadNumber("FoldCustomBlocksOnOpen", FoldCustomBlocksOnOpen);
    SkipInProcComments = ReadNumber("SkipInProcComments", SkipInProcComments);
    FoldSubConditionsOnOpen = ReadNumber("FoldSubConditionsOnOpen", FoldSubConditionsOnOpen);
    ShowCurrentLine = ReadNumber("ShowCurrentLine", ShowCurrentLine);
    ShowIndents = ReadNumber("ShowIndents", ShowIndents);
    ShowLineNumbersMargin = ReadNumber("ShowLineNumbersMargin", ShowLineNumbersMargin);
    ShowBookMarksMargin = ReadNumber("ShowBookMarksMargin", ShowBookMarksMargin);
    PageScroll = ReadNumber("PageScroll", PageScroll);
    UnderFoldLines = ReadNumber("UnderFoldLines", UnderFoldLines);
    ShowFoldHints = ReadNumber("ShowFoldHints", ShowFoldHints);
    TabWidth = static_cast<UINT>(ReadNumber("TabWidth", TabWidth));
    if (TabWidth == 0)
        TabWidth = 4;
    EmbedMenu = ReadNumber("EmbedMenu", EmbedMenu);
    InvertSelection = ReadNumber("InvertSelection", InvertSelection);

    // At most 254 characters of each: the buffer is 255 bytes.
    OpenFoldKeyWords = ReadText("OpenFoldKeyWords", 255);
    if (OpenFoldKeyWords.IsEmpty())
        OpenFoldKeyWords = "{ #region -->>";
    CloseFoldKeyWords = ReadText("CloseFoldKeyWords", 255);
    if (CloseFoldKeyWords.IsEmpty())
        CloseFoldKeyWords = "} #endregion <<--";

    CaretWidth = static_cast<BYTE>(ReadNumber("CaretWidth", CaretWidth));
    if (CaretWidth == 0)
        CaretWidth = 2;
    LimitLinePos = static_cast<UINT>(ReadNumber("LimitLinePos", LimitLinePos));
    if (LimitLinePos == 0)
        LimitLinePos = 110;
    FoldCountLimit = static_cast<UINT>(ReadNumber("FoldCountLimit", FoldCountLimit));
    ReadOnlyMode = ReadNumber("ReadOnlyMode", ReadOnlyMode);
    LineNumbersRange = static_cast<UINT>(ReadNumber("LineNumbersRange", LineNumbersRange));
    if (LineNumbersRange == 0)
        LineNumbersRange = 1;
    BMMarginWidth = static_cast<BYTE>(ReadNumber("BMMarginWidth", BMMarginWidth));
    FoldMarginWidth = static_cast<BYTE>(ReadNumber("FoldMarginWidth", FoldMarginWidth));
    TextMarginLeft = static_cast<BYTE>(ReadNumber("TextMarginLeft", TextMarginLeft));
    TextMarginRight = static_cast<BYTE>(ReadNumber("TextMarginRight", TextMarginRight));
    CustomWordsAsClasses = ReadNumber("CustomWordsAsClasses", CustomWordsAsClasses);
    FoldHintLinesCount = static_cast<UINT>(ReadNumber("FoldHintLinesCount", FoldHintLinesCount));
    Zoom = static_cast<short>(ReadNumber("Zoom", Zoom));
    CopyOnSelection = ReadNumber("CopyOnSelection", CopyOnSelection);
    SkipDescriptions = ReadNumber("SkipDescriptions", SkipDescriptions);

    for (int i = 0; i < StyleIndex::Count; i++)
        ReadStyle(GetStyleInfo(i).pszKey, Style(i));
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
    WriteOnOff("FoldLoops", FoldLoops);
    WriteOnOff("FoldComments", FoldComments);
    WriteOnOff("FoldConditions", FoldConditions);
    WriteOnOff("FoldMethods", FoldMethods);
    WriteOnOff("FoldCustomBlocks", FoldCustomBlocks);
    WriteOnOff("FoldLoopsOnOpen", FoldLoopsOnOpen);
    WriteOnOff("FoldCommentsOnOpen", FoldCommentsOnOpen);
    WriteOnOff("FoldConditionsOnOpen", FoldConditionsOnOpen);
    WriteOnOff("FoldMethodsOnOpen", FoldMethodsOnOpen);
    WriteOnOff("FoldCustomBlocksOnOpen", FoldCustomBlocksOnOpen);
    WriteOnOff("FoldSubConditions", FoldSubConditions);
    WriteOnOff("FoldSubConditionsOnOpen", FoldSubConditionsOnOpen);
    WriteText("CustomKeyWords", CustomKeyWords);
    WriteOnOff("ShowCurrentLine", ShowCurrentLine);
    WriteOnOff("ShowIndents", ShowIndents);
    WriteOnOff("ShowLineNumbersMargin", ShowLineNumbersMargin);
    WriteOnOff("ShowBookMarksMargin", ShowBookMarksMargin);
    WriteOnOff("PageScroll", PageScroll);
    WriteOnOff("UnderFoldLines", UnderFoldLines);
    WriteUnsigned("TabWidth", TabWidth);
    WriteOnOff("EmbedMenu", EmbedMenu);
    WriteText("OpenFoldKeyWords", OpenFoldKeyWords);
    WriteText("CloseFoldKeyWords", CloseFoldKeyWords);
    WriteUnsigned("CaretWidth", CaretWidth);
    WriteUnsigned("LimitLinePos", LimitLinePos);
    WriteOnOff("SkipInProcComments", SkipInProcComments);
    WriteOnOff("ShowFoldHints", ShowFoldHints);
    WriteOnOff("InvertSelection", InvertSelection);
    WriteUnsigned("FoldCountLimit", FoldCountLimit);
    WriteNumber("ReadOnlyMode", ReadOnlyMode);
    WriteUnsigned("LineNumbersRange", LineNumbersRange);
    WriteUnsigned("BMMarginWidth", BMMarginWidth);
    WriteUnsigned("FoldMarginWidth", FoldMarginWidth);
    WriteUnsigned("TextMarginLeft", TextMarginLeft);
    WriteUnsigned("TextMarginRight", TextMarginRight);
    WriteNumber("CustomWordsAsClasses", CustomWordsAsClasses);
    WriteUnsigned("FoldHintLinesCount", FoldHintLinesCount);
    WriteNumber("Zoom", Zoom);
    WriteNumber("CopyOnSelection", CopyOnSelection);
    WriteNumber("SkipDescriptions", SkipDescriptions);

    for (int i = 0; i < StyleIndex::Count; i++) {
        WritePrivateProfileStringA(kStyles, GetStyleInfo(i).pszKey, FormatStyle(Style(i)),
                                   g_strSettingsPath);
    }
}

void CSettingsDlg::SaveZoom(int nLevel) {
    Zoom = static_cast<signed char>(nLevel);
    WriteNumber("Zoom", Zoom);
}
