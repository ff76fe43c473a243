#include "folding_feature.h"

#include <malloc.h>

#include <algorithm>

#include "component_ext.h"
#include "fold_state.h"
#include "lexer_builtin.h"

namespace component {

namespace {

bool IsHeader(int level) noexcept {
    return (level & SC_FOLDLEVELHEADERFLAG) != 0;
}

// Folding thousands of blocks one by one updates the scroll bar and the window for each;
// with redrawing off that costs next to nothing, and the window is redrawn once at the end.
// Not for a single call: under Wine a window whose redrawing comes back on gets its whole
// frame repainted (both scroll bars, about 10 ms at the next paint), where one call alone
// paints only its vertical scroll bar (about 5 ms).
class BulkFold {
public:
    explicit BulkFold(FeatureHost &host_)
        : host(host_), hwnd(host_.Window()), visible(IsWindowVisible(hwnd) != FALSE) {
        if (visible)
            SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    }
    ~BulkFold() {
        if (visible) {
            SetScrollBar();
            SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
        }
    }
    BulkFold(const BulkFold &) = delete;
    BulkFold &operator=(const BulkFold &) = delete;

private:
    // Scintilla sets its vertical scroll bar again as redrawing comes back on, and a scroll
    // bar set so paints itself at once (under Wine as long as a repaint of the whole
    // window). Set beforehand, without painting, to what Scintilla will ask for, it is left
    // alone and painted with the window. Scintilla's range ends a page less one past the
    // last line it lets be the first shown; a value that misses only costs the paint.
    void SetScrollBar() {
        const sptr_t page = host.Sci(SCI_LINESONSCREEN);
        const sptr_t shown = host.Sci(SCI_VISIBLEFROMDOCLINE, host.Sci(SCI_GETLINECOUNT));
        const sptr_t lastFirst = std::max<sptr_t>(host.Sci(SCI_GETENDATLASTLINE) ? shown - page : shown - 1, 0);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = static_cast<int>(lastFirst + page - 1);
        info.nPage = static_cast<UINT>(host.Sci(SCI_GETVSCROLLBAR) ? page : info.nMax + 1);
        info.nPos = static_cast<int>(host.Sci(SCI_GETFIRSTVISIBLELINE));
        SetScrollInfo(hwnd, SB_VERT, &info, FALSE);
    }

    FeatureHost &host;
    HWND hwnd;
    bool visible;
};

}  // namespace

bool FoldingFeature::Handle(const Msg &m, sptr_t &result) {
    switch (m.msg) {
    case SCI_GETFOLDSTATE:
        result = GetFoldState(reinterpret_cast<void *>(m.wParam));
        return true;
    case SCI_SETFOLDSTATE:
        result = SetFoldState(reinterpret_cast<void *>(m.wParam));
        return true;
    case SCI_FOLDKINDS:
        result = FoldKinds(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
        return true;
    case SCI_FOLDLINES:
        result = FoldLines(static_cast<std::size_t>(m.wParam), reinterpret_cast<const int *>(m.lParam));
        return true;
    case SCI_EXPANDALL:
        result = ExpandAll();
        return true;
    case SCI_TOGGLEFOLDDEEP:
        result = ToggleFoldDeep(static_cast<Sci_Position>(m.wParam));
        return true;
    }
    return false;
}

void FoldingFeature::EnsureStyledAll() {
    if (Scintilla::Internal::Document *document = host.Doc())
        document->EnsureStyledTo(document->Length());
}

sptr_t FoldingFeature::GetFoldState(void *block) {
    EnsureStyledAll();
    FoldState state;
    state.lineCount = static_cast<std::uint32_t>(host.Sci(SCI_GETLINECOUNT));
    for (sptr_t line = host.Sci(SCI_CONTRACTEDFOLDNEXT, 0); line >= 0;
         line = host.Sci(SCI_CONTRACTEDFOLDNEXT, line + 1))
        state.collapsed.push_back(static_cast<std::uint32_t>(line));
    void *stored = StoreFoldState(block, state);
    return reinterpret_cast<sptr_t>(stored ? stored : block);
}

sptr_t FoldingFeature::SetFoldState(void *block) {
    if (!block)
        return 0;
    FoldState state;
    // The block says how long it is; the heap says how long it really is.
    if (!ReadFoldState(block, _msize(block), state))
        return 0;
    const std::uint32_t lineCount = static_cast<std::uint32_t>(host.Sci(SCI_GETLINECOUNT));
    if (state.lineCount != lineCount)
        return 0;
    EnsureStyledAll();
    const BulkFold bulk(host);
    // A text with nothing folded is already where the restore starts.
    if (!host.Sci(SCI_GETALLLINESVISIBLE) || host.Sci(SCI_CONTRACTEDFOLDNEXT, 0) >= 0)
        host.Sci(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
    for (std::uint32_t line : state.collapsed) {
        if (line < lineCount && IsHeader(static_cast<int>(host.Sci(SCI_GETFOLDLEVEL, line))))
            host.Sci(SCI_FOLDLINE, line, SC_FOLDACTION_CONTRACT);
    }
    return 1;
}

sptr_t FoldingFeature::FoldKinds(int kinds, int limit) {
    Scintilla::Internal::Document *document = host.Doc();
    if (!document)
        return 0;
    EnsureStyledAll();
    const Sci::Line lineCount = document->LinesTotal();
    if (limit > 0) {
        int topLevel = 0;
        for (Sci::Line line = 0; line < lineCount && topLevel < limit; line++) {
            const int level = document->GetLevel(line);
            if (IsHeader(level) && (level & SC_FOLDLEVELNUMBERMASK) == SC_FOLDLEVELBASE)
                topLevel++;
        }
        if (topLevel < limit)
            return 0;
    }
    LexerBuiltin *lexer = host.OwnLexer();
    int collapsed = 0;
    if (kinds == -1) {
        // Every block: Scintilla folds them all in one pass, which sets the scroll bar once
        // (so the redrawing is not held back, see BulkFold), where a fold a block would set
        // it once a block. It would also mark headers with no line under them folded; those
        // stay open, as folding block by block leaves them.
        host.Sci(SCI_FOLDALL, SC_FOLDACTION_CONTRACT | SC_FOLDACTION_CONTRACT_EVERY_LEVEL);
        for (Sci::Line line = 0; line < lineCount; line++) {
            const int level = document->GetLevel(line);
            if (!IsHeader(level))
                continue;
            collapsed++;
            const int next = line + 1 < lineCount ? document->GetLevel(line + 1) : 0;
            // A blank line may belong to the block or to the one around it: Scintilla decides.
            const bool hasChild = (next & SC_FOLDLEVELWHITEFLAG)
                                      ? document->GetLastChild(line) > line
                                      : (next & SC_FOLDLEVELNUMBERMASK) > (level & SC_FOLDLEVELNUMBERMASK);
            if (!hasChild)
                host.Sci(SCI_SETFOLDEXPANDED, line, 1);
        }
        return collapsed;
    }
    const BulkFold bulk(host);
    for (Sci::Line line = 0; line < lineCount; line++) {
        if (!IsHeader(document->GetLevel(line)))
            continue;
        // Only lexer 90 knows kinds; other lexers' blocks fold with "all kinds" alone.
        const bool wanted = lexer && (lexer->FoldKindBit(line) & kinds) != 0;
        if (wanted) {
            host.Sci(SCI_FOLDLINE, line, SC_FOLDACTION_CONTRACT);
            collapsed++;
        }
    }
    return collapsed;
}

sptr_t FoldingFeature::FoldLines(std::size_t count, const int *lines) {
    Scintilla::Internal::Document *document = host.Doc();
    if (!document || !lines)
        return 0;
    EnsureStyledAll();
    const Sci::Line lineCount = document->LinesTotal();
    const BulkFold bulk(host);
    sptr_t collapsed = 0;
    for (std::size_t i = 0; i < count; i++) {
        const Sci::Line line = lines[i];
        if (line < 0 || line >= lineCount || !IsHeader(document->GetLevel(line)) ||
            !host.Sci(SCI_GETFOLDEXPANDED, line))
            continue;
        host.Sci(SCI_FOLDLINE, line, SC_FOLDACTION_CONTRACT);
        collapsed++;
    }
    return collapsed;
}

sptr_t FoldingFeature::ExpandAll() {
    // One call: the scroll bar is set once (see BulkFold).
    host.Sci(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
    return 0;
}

sptr_t FoldingFeature::ToggleFoldDeep(Sci_Position line) {
    if (line < 0 || line >= host.Sci(SCI_GETLINECOUNT))
        return 0;
    // Scintilla styles the rest of the block itself as it looks for the block's end.
    if (Scintilla::Internal::Document *document = host.Doc())
        document->EnsureStyledTo(document->LineEnd(line));
    if (!IsHeader(static_cast<int>(host.Sci(SCI_GETFOLDLEVEL, line)))) {
        line = host.Sci(SCI_GETFOLDPARENT, line);
        if (line < 0)
            return 0;
    }
    host.Sci(SCI_FOLDCHILDREN, line, SC_FOLDACTION_TOGGLE);
    return 0;
}

}  // namespace component
