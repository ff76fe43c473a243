// The plain settings: key, member, kind, default, the rule for 0 and the control.
#include "settings/setting_table.h"

#include "settings/settings.h"
#include "settings_ids.h"

namespace {

// Describes each plain setting as one row of a static table, so that defaults, file and dialog can
// treat all of them alike. The small builder functions turn a typed member pointer into a
// SettingInfo, and Table() holds the finished rows. GetNumber and SetNumber then reach the member
// of a given settings object by the row's kind. A second list, kExchange, gives the dialog its own
// order of controls; FindSettingByControl leads from such a control back to its row. The rows hold
// no values themselves: those live in the CSettingsDlg passed in.
typedef CSettingsDlg D;

const int kSettingCount = 48;

// The Bind overloads let the compiler pick the SettingInfo field from the member's type, so a
// member of a type without an overload does not compile. Just one of the five pointers is set for
// a row; the others stay null.
void Bind(SettingInfo& info, BOOL D::* pMember) {
    info.pOnOff = pMember;
}
void Bind(SettingInfo& info, UINT D::* pMember) {
    info.pUInt32 = pMember;
}
void Bind(SettingInfo& info, BYTE D::* pMember) {
    info.pUInt8 = pMember;
}
void Bind(SettingInfo& info, short D::* pMember) {
    info.pInt16 = pMember;
}
void Bind(SettingInfo& info, CString D::* pMember) {
    info.pText = pMember;
}

// The common builder. The kind and the member's type must agree, and nothing here checks it: a row
// of kind skUInt8 bound to a UINT member would leave pUInt8 null, and GetNumber would then go
// through a null member pointer. The wrappers below fix the pairs, so new rows should go through
// them.
template <class T>
SettingInfo Setting(LPCSTR pszKey, SettingKind kind, T D::* pMember, long nDefault, int nControl,
                    long nZeroOnLoad = 0, long nZeroInDialog = 0) {
    // Filled by position, so it must follow the field order of SettingInfo: the five NULLs are the
    // member pointers, the later one is pszDefault.
    SettingInfo info = {pszKey, kind, NULL, NULL, NULL, NULL, NULL, nDefault, NULL,
                        nZeroOnLoad, nZeroInDialog, false, nControl};
    Bind(info, pMember);
    return info;
}

SettingInfo OnOff(LPCSTR pszKey, BOOL D::* pMember, BOOL bDefault, int nControl) {
    return Setting(pszKey, skOnOff, pMember, bDefault, nControl);
}

// Written as the member's value rather than as "1" or "0".
SettingInfo Flag(LPCSTR pszKey, BOOL D::* pMember, int nControl) {
    return Setting(pszKey, skFlag, pMember, 0, nControl);
}

// The two zero rules are separate. TabWidth passes 4 and 4, so a 0 becomes 4 from either source;
// LineNumbersRange passes 1 and 0, so a 0 in the file becomes 1 while a 0 typed in the dialog
// stays.
SettingInfo UInt32(LPCSTR pszKey, UINT D::* pMember, long nDefault, int nControl,
                   long nZeroOnLoad = 0, long nZeroInDialog = 0) {
    return Setting(pszKey, skUInt32, pMember, nDefault, nControl, nZeroOnLoad, nZeroInDialog);
}

// CaretWidth shows the two rules differing: a 0 read from the file becomes 2, a 0 taken from the
// dialog becomes 1.
SettingInfo UInt8(LPCSTR pszKey, BYTE D::* pMember, long nDefault, int nControl,
                  long nZeroOnLoad = 0, long nZeroInDialog = 0) {
    return Setting(pszKey, skUInt8, pMember, nDefault, nControl, nZeroOnLoad, nZeroInDialog);
}

// No zero rule is passed on, so a 0 is kept as a real value, as Zoom needs with its default of 0.
SettingInfo Int16(LPCSTR pszKey, short D::* pMember, long nDefault, int nControl) {
    return Setting(pszKey, skInt16, pMember, nDefault, nControl);
}

// An empty text becomes the default, when there is one.
SettingInfo Text(LPCSTR pszKey, CString D::* pMember, LPCSTR pszDefault, int nControl,
                 SettingKind kind = skText) {
    SettingInfo info = Setting(pszKey, kind, pMember, 0, nControl);
    // The pointer is kept, not the characters, so the default has to be a string that outlives the
    // table, such as a literal.
    info.pszDefault = pszDefault;
    // Reads the first character, so pszDefault may not be null. With "{ #region -->>" as default,
    // an emptied field goes back to that text.
    info.bEmptyIsDefault = *pszDefault != 0;
    return info;
}

// The order of the settings file.
const SettingInfo* Table() {
    static const SettingInfo s_table[] = {
        OnOff("FoldLoops", &D::FoldLoops, 1, IDC_FOLD_LOOPS),
        OnOff("FoldComments", &D::FoldComments, 1, IDC_FOLD_COMMENTS),
        OnOff("FoldConditions", &D::FoldConditions, 1, IDC_FOLD_CONDITIONS),
        OnOff("FoldMethods", &D::FoldMethods, 1, IDC_FOLD_METHODS),
        OnOff("FoldCustomBlocks", &D::FoldCustomBlocks, 1, IDC_FOLD_CUSTOM),
        OnOff("FoldLoopsOnOpen", &D::FoldLoopsOnOpen, 0, IDC_FOLD_LOOPS_OPEN),
        OnOff("FoldCommentsOnOpen", &D::FoldCommentsOnOpen, 1, IDC_FOLD_COMMENTS_OPEN),
        OnOff("FoldConditionsOnOpen", &D::FoldConditionsOnOpen, 0, IDC_FOLD_CONDITIONS_OPEN),
        OnOff("FoldMethodsOnOpen", &D::FoldMethodsOnOpen, 1, IDC_FOLD_METHODS_OPEN),
        OnOff("FoldCustomBlocksOnOpen", &D::FoldCustomBlocksOnOpen, 0, IDC_FOLD_CUSTOM_OPEN),
        OnOff("FoldSubConditions", &D::FoldSubConditions, 1, IDC_FOLD_SUBCONDITIONS),
        OnOff("FoldSubConditionsOnOpen", &D::FoldSubConditionsOnOpen, 0, IDC_FOLD_SUBCONDITIONS_OPEN),
        Text("CustomKeyWords", &D::CustomKeyWords, "", 0, skWords),
        OnOff("ShowCurrentLine", &D::ShowCurrentLine, 1, IDC_SHOW_CURRENT_LINE),
        OnOff("ShowIndents", &D::ShowIndents, 1, IDC_SHOW_INDENTS),
        OnOff("ShowLineNumbersMargin", &D::ShowLineNumbersMargin, 1, IDC_SHOW_LINE_NUMBERS),
        OnOff("ShowBookMarksMargin", &D::ShowBookMarksMargin, 1, IDC_SHOW_BOOKMARKS),
        OnOff("PageScroll", &D::PageScroll, 0, IDC_PAGE_SCROLL),
        OnOff("UnderFoldLines", &D::UnderFoldLines, 0, IDC_UNDER_FOLD_LINES),
        UInt32("TabWidth", &D::TabWidth, 4, IDC_TAB_WIDTH, 4, 4),
        OnOff("EmbedMenu", &D::EmbedMenu, 0, IDC_EMBED_MENU),
        Text("OpenFoldKeyWords", &D::OpenFoldKeyWords, "{ #region -->>", IDC_OPEN_FOLD_WORDS),
        Text("CloseFoldKeyWords", &D::CloseFoldKeyWords, "} #endregion <<--", IDC_CLOSE_FOLD_WORDS),
        UInt8("CaretWidth", &D::CaretWidth, 2, IDC_CARET_WIDTH, 2, 1),
        UInt32("LimitLinePos", &D::LimitLinePos, 110, IDC_LIMIT_LINE_POS, 110, 110),
        OnOff("SkipInProcComments", &D::SkipInProcComments, 0, IDC_SKIP_IN_PROC_COMMENTS),
        OnOff("ShowFoldHints", &D::ShowFoldHints, 1, IDC_FOLD_HINTS),
        OnOff("InvertSelection", &D::InvertSelection, 1, 0),
        UInt32("FoldCountLimit", &D::FoldCountLimit, 0, IDC_FOLD_COUNT_LIMIT),
        Flag("ReadOnlyMode", &D::ReadOnlyMode, IDC_READ_ONLY),
        UInt32("LineNumbersRange", &D::LineNumbersRange, 5, IDC_LINE_NUMBERS_RANGE, 1, 0),
        UInt8("BMMarginWidth", &D::BMMarginWidth, 14, IDC_BM_MARGIN_WIDTH),
        UInt8("FoldMarginWidth", &D::FoldMarginWidth, 16, IDC_FOLD_MARGIN_WIDTH),
        UInt8("TextMarginLeft", &D::TextMarginLeft, 0, IDC_TEXT_MARGIN_LEFT),
        UInt8("TextMarginRight", &D::TextMarginRight, 0, IDC_TEXT_MARGIN_RIGHT),
        Flag("CustomWordsAsClasses", &D::CustomWordsAsClasses, IDC_WORDS_AS_CLASSES),
        UInt32("FoldHintLinesCount", &D::FoldHintLinesCount, 30, IDC_FOLD_HINT_LINES),
        Int16("Zoom", &D::Zoom, 0, IDC_ZOOM),
        Flag("CopyOnSelection", &D::CopyOnSelection, IDC_COPY_ON_SELECTION),
        Flag("SkipDescriptions", &D::SkipDescriptions, IDC_SKIP_DESCRIPTIONS),
        // Last, so that a file written by a build without it reads the same.
        OnOff("NavigateModifiedBlocks", &D::NavigateModifiedBlocks, 0, IDC_MODIFIED_BLOCKS),
        UInt32("RecoveryInterval", &D::RecoveryInterval, 5, IDC_RECOVERY_INTERVAL),
        OnOff("KeepModuleState", &D::KeepModuleState, 1, IDC_KEEP_MODULE_STATE),
        OnOff("CheckBlocks", &D::CheckBlocks, 1, IDC_CHECK_BLOCKS),
        OnOff("AutoCompletion", &D::AutoCompletion, 1, IDC_AUTO_COMPLETION),
        UInt32("CompletionDelay", &D::CompletionDelay, 100, IDC_COMPLETION_DELAY),
        OnOff("ParameterTips", &D::ParameterTips, 1, IDC_PARAMETER_TIPS),
        OnOff("MarkOccurrences", &D::MarkOccurrences, 1, IDC_MARK_OCCURRENCES),
    };
    static_assert(sizeof(s_table) / sizeof(s_table[0]) == kSettingCount, "one row a setting");
    return s_table;
}

// The dialog's exchange order.
const int kExchange[] = {
    IDC_FOLD_COMMENTS, IDC_FOLD_LOOPS, IDC_FOLD_CONDITIONS, IDC_FOLD_CUSTOM, IDC_FOLD_METHODS,
    IDC_FOLD_LOOPS_OPEN, IDC_FOLD_COMMENTS_OPEN, IDC_FOLD_CONDITIONS_OPEN, IDC_FOLD_CUSTOM_OPEN,
    IDC_FOLD_METHODS_OPEN, IDC_SHOW_CURRENT_LINE, IDC_SHOW_INDENTS, IDC_SHOW_LINE_NUMBERS,
    IDC_SHOW_BOOKMARKS, IDC_PAGE_SCROLL, IDC_UNDER_FOLD_LINES, IDC_TAB_WIDTH, IDC_EMBED_MENU,
    IDC_CLOSE_FOLD_WORDS, IDC_OPEN_FOLD_WORDS, IDC_CARET_WIDTH, IDC_LIMIT_LINE_POS,
    IDC_SKIP_IN_PROC_COMMENTS, IDC_FOLD_HINTS, IDC_FOLD_COUNT_LIMIT, IDC_FOLD_SUBCONDITIONS,
    IDC_FOLD_SUBCONDITIONS_OPEN, IDC_READ_ONLY, IDC_LINE_NUMBERS_RANGE, IDC_BM_MARGIN_WIDTH,
    IDC_FOLD_MARGIN_WIDTH, IDC_TEXT_MARGIN_LEFT, IDC_TEXT_MARGIN_RIGHT, IDC_WORDS_AS_CLASSES,
    IDC_FOLD_HINT_LINES, IDC_ZOOM, IDC_COPY_ON_SELECTION, IDC_SKIP_DESCRIPTIONS,
    IDC_MODIFIED_BLOCKS, IDC_RECOVERY_INTERVAL,
    IDC_KEEP_MODULE_STATE, IDC_CHECK_BLOCKS, IDC_AUTO_COMPLETION, IDC_COMPLETION_DELAY,
    IDC_PARAMETER_TIPS, IDC_MARK_OCCURRENCES,
};

}  // namespace

int SettingCount() {
    return kSettingCount;
}

// The index is not checked; it must lie from 0 to SettingCount() - 1.
const SettingInfo& GetSettingInfo(int nIndex) {
    return Table()[nIndex];
}

// A row's control number 0 means that no control edits it, so 0 is never matched; otherwise the
// first such row would be returned for it. The search is linear and gives the first match, so a
// control should belong to one row.
const SettingInfo* FindSettingByControl(int nControl) {
    for (int i = 0; i < SettingCount(); i++) {
        if (nControl != 0 && Table()[i].nControl == nControl)
            return &Table()[i];
    }
    return NULL;
}

// Smaller than SettingCount(): the rows CustomKeyWords and InvertSelection have no control and so
// are not in kExchange.
int ExchangeCount() {
    return static_cast<int>(sizeof(kExchange) / sizeof(kExchange[0]));
}

// Each entry of kExchange needs a row with that control, because DoDataExchange dereferences the
// row it finds without a test.
int ExchangeControl(int nIndex) {
    return kExchange[nIndex];
}

// Text kinds give 0, so a caller has to test pText before it takes a 0 for a number.
long GetNumber(const CSettingsDlg& settings, const SettingInfo& info) {
    switch (info.kind) {
    case skOnOff:
    case skFlag:
        return settings.*info.pOnOff;
    case skUInt32:
        // long has 32 bits on Windows, so a UINT above 2147483647 comes out negative; SetNumber
        // turns it back into the same UINT.
        return static_cast<long>(settings.*info.pUInt32);
    case skUInt8:
        return settings.*info.pUInt8;
    case skInt16:
        return settings.*info.pInt16;
    default:
        return 0;
    }
}

// Does nothing for text kinds. No range is checked: the value is simply cut to the member's width.
void SetNumber(CSettingsDlg& settings, const SettingInfo& info, long nValue) {
    switch (info.kind) {
    case skOnOff:
    case skFlag:
        settings.*info.pOnOff = static_cast<BOOL>(nValue);
        break;
    case skUInt32:
        settings.*info.pUInt32 = static_cast<UINT>(nValue);
        break;
    case skUInt8:
        // 300 is stored as 44, the low 8 bits.
        settings.*info.pUInt8 = static_cast<BYTE>(nValue);
        break;
    case skInt16:
        // 40000 is stored as -25536, the low 16 bits read as signed.
        settings.*info.pInt16 = static_cast<short>(nValue);
        break;
    default:
        break;
    }
}
