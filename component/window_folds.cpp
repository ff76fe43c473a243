// Folding by block kind, the fold state callers keep, and the deep toggle.
#include "component_window.h"

#include <malloc.h>

#include <algorithm>

#include "component_ext.h"
#include "fold_state.h"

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
    BulkFold(HWND hwnd_, const ColourMarkers::Send &send_)
        : hwnd(hwnd_), send(send_), visible(IsWindowVisible(hwnd_) != FALSE) {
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
        const sptr_t page = send(SCI_LINESONSCREEN, 0, 0);
        const sptr_t shown = send(SCI_VISIBLEFROMDOCLINE, send(SCI_GETLINECOUNT, 0, 0), 0);
        const sptr_t lastFirst = std::max<sptr_t>(send(SCI_GETENDATLASTLINE, 0, 0) ? shown - page : shown - 1, 0);
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = static_cast<int>(lastFirst + page - 1);
        info.nPage = static_cast<UINT>(send(SCI_GETVSCROLLBAR, 0, 0) ? page : info.nMax + 1);
        info.nPos = static_cast<int>(send(SCI_GETFIRSTVISIBLELINE, 0, 0));
        SetScrollInfo(hwnd, SB_VERT, &info, FALSE);
    }

    HWND hwnd;
    const ColourMarkers::Send &send;
    bool visible;
};

}  // namespace

sptr_t ComponentWindow::GetFoldState(void *block) {
    EnsureStyledAll();
    FoldState state;
    state.lineCount = static_cast<std::uint32_t>(Sci(SCI_GETLINECOUNT));
    for (sptr_t line = Sci(SCI_CONTRACTEDFOLDNEXT, 0); line >= 0;
         line = Sci(SCI_CONTRACTEDFOLDNEXT, line + 1))
        state.collapsed.push_back(static_cast<std::uint32_t>(line));
    void *stored = StoreFoldState(block, state);
    return reinterpret_cast<sptr_t>(stored ? stored : block);
}

sptr_t ComponentWindow::SetFoldState(void *block) {
    if (!block)
        return 0;
    FoldState state;
    // The block says how long it is; the heap says how long it really is.
    if (!ReadFoldState(block, _msize(block), state))
        return 0;
    const std::uint32_t lineCount = static_cast<std::uint32_t>(Sci(SCI_GETLINECOUNT));
    if (state.lineCount != lineCount)
        return 0;
    EnsureStyledAll();
    const BulkFold bulk(hwnd, send);
    // A text with nothing folded is already where the restore starts.
    if (!Sci(SCI_GETALLLINESVISIBLE) || Sci(SCI_CONTRACTEDFOLDNEXT, 0) >= 0)
        Sci(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
    for (std::uint32_t line : state.collapsed) {
        if (line < lineCount && IsHeader(static_cast<int>(Sci(SCI_GETFOLDLEVEL, line))))
            Sci(SCI_FOLDLINE, line, SC_FOLDACTION_CONTRACT);
    }
    return 1;
}

sptr_t ComponentWindow::FoldKinds(int kinds, int limit) {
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
    LexerBuiltin *lexer = OwnLexer();
    int collapsed = 0;
    if (kinds == -1) {
        // Every block: Scintilla folds them all in one pass, which sets the scroll bar once
        // (so the redrawing is not held back, see BulkFold), where a fold a block would set
        // it once a block. It would also mark headers with no line under them folded; those
        // stay open, as folding block by block leaves them.
        Sci(SCI_FOLDALL, SC_FOLDACTION_CONTRACT | SC_FOLDACTION_CONTRACT_EVERY_LEVEL);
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
                Sci(SCI_SETFOLDEXPANDED, line, 1);
        }
        return collapsed;
    }
    const BulkFold bulk(hwnd, send);
    for (Sci::Line line = 0; line < lineCount; line++) {
        if (!IsHeader(document->GetLevel(line)))
            continue;
        // Only lexer 90 knows kinds; other lexers' blocks fold with "all kinds" alone.
        const bool wanted = lexer && (lexer->FoldKindBit(line) & kinds) != 0;
        if (wanted) {
            Sci(SCI_FOLDLINE, line, SC_FOLDACTION_CONTRACT);
            collapsed++;
        }
    }
    return collapsed;
}

sptr_t ComponentWindow::ExpandAll() {
    // One call: the scroll bar is set once (see BulkFold).
    Sci(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
    return 0;
}

sptr_t ComponentWindow::ToggleFoldDeep(Sci_Position line) {
    if (line < 0 || line >= Sci(SCI_GETLINECOUNT))
        return 0;
    // Scintilla styles the rest of the block itself as it looks for the block's end.
    if (document)
        document->EnsureStyledTo(document->LineEnd(line));
    if (!IsHeader(static_cast<int>(Sci(SCI_GETFOLDLEVEL, line)))) {
        line = Sci(SCI_GETFOLDPARENT, line);
        if (line < 0)
            return 0;
    }
    Sci(SCI_FOLDCHILDREN, line, SC_FOLDACTION_TOGGLE);
    return 0;
}

sptr_t ComponentWindow::SetFoldFlags(int flags) {
    hints.SetOn((flags & SC_FOLDFLAG_HINTS) != 0);
    if (hints.On()) {
        Sci(SCI_SETDEFAULTFOLDDISPLAYTEXT, 0, reinterpret_cast<sptr_t>("..."));
        Sci(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_BOXED);
    } else {
        Sci(SCI_FOLDDISPLAYTEXTSETSTYLE, SC_FOLDDISPLAYTEXT_HIDDEN);
        HintCancel();
    }
    return Sci(SCI_SETFOLDFLAGS, flags & ~SC_FOLDFLAG_HINTS);
}

}  // namespace component
