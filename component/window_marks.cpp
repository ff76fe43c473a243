// Modified-line markers and colour blocks as Scintilla shows them: markers that follow the
// component's own per-line state once each outermost call is done.
#include "component_window.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "component_ext.h"

namespace component {

namespace {

// A strip at the left edge of the bookmark margin, in the backgrounds of styles 41 and 42.
constexpr int markerModified = 21;
constexpr int markerSaved = 22;
constexpr unsigned int modMask = (1u << markerModified) | (1u << markerSaved);
// Past this many lines the margin is redrawn whole rather than line by line.
constexpr std::ptrdiff_t bulkLines = 100;

// Markers are how the component shows its own records of lines, so the parent is told of
// none of their changes. Made at the first marker that changes, for `lines` lines.
class MarkerUpdate {
public:
    MarkerUpdate(const ColourMarkers::Send &send_, std::ptrdiff_t lines)
        : send(send_), mask(send(SCI_GETMODEVENTMASK, 0, 0)) {
        send(SCI_SETMODEVENTMASK, static_cast<uptr_t>(mask & ~SC_MOD_CHANGEMARKER), 0);
        // Scintilla redraws the margin of each line whose marker changes, and under Wine
        // each redraw is a trip to the server. Once the whole margin waits for a redraw it
        // skips them until it paints; redefining a marker as it was makes the margin wait.
        if (lines > bulkLines)
            send(SCI_MARKERDEFINE, markerModified, SC_MARK_LEFTRECT);
    }
    ~MarkerUpdate() { send(SCI_SETMODEVENTMASK, static_cast<uptr_t>(mask), 0); }
    MarkerUpdate(const MarkerUpdate &) = delete;
    MarkerUpdate &operator=(const MarkerUpdate &) = delete;

private:
    const ColourMarkers::Send &send;
    const sptr_t mask;
};

}  // namespace

void ComponentWindow::DeleteMarker(sptr_t line, int marker) {
    for (int copies = 0; copies < 64 && (Sci(SCI_MARKERGET, line) & (1 << marker)); copies++)
        Sci(SCI_MARKERDELETE, line, marker);
}

void ComponentWindow::DefineModMarkers() {
    Sci(SCI_MARKERDEFINE, markerModified, SC_MARK_LEFTRECT);
    Sci(SCI_MARKERDEFINE, markerSaved, SC_MARK_LEFTRECT);
    Sci(SCI_MARKERSETBACK, markerModified, Sci(SCI_STYLEGETBACK, STYLE_MODIFIED));
    Sci(SCI_MARKERSETBACK, markerSaved, Sci(SCI_STYLEGETBACK, STYLE_MODIFIEDSAVED));
}

void ComponentWindow::ShowModMarks(std::ptrdiff_t first, std::ptrdiff_t last) {
    std::ptrdiff_t staleFirst = 0;
    std::ptrdiff_t staleLast = 0;
    if (!marks.Stale(staleFirst, staleLast))
        return;
    first = std::max(first, staleFirst);
    last = std::min({last, staleLast, static_cast<std::ptrdiff_t>(Sci(SCI_GETLINECOUNT)) - 1});
    std::optional<MarkerUpdate> update;
    for (std::ptrdiff_t line = first; line <= last; line++) {
        if (!marks.IsStale(line))
            continue;
        const std::uint8_t mark = marks.At(line);
        const unsigned int wanted = mark == SC_MODMARK_MODIFIED ? 1u << markerModified
                                    : mark == SC_MODMARK_SAVED  ? 1u << markerSaved
                                                                : 0u;
        const unsigned int shown = static_cast<unsigned int>(Sci(SCI_MARKERGET, line)) & modMask;
        if (shown == wanted)
            continue;
        if (!update)
            update.emplace(send, last - line);
        // Lines that were joined bring their markers along, so a line can hold a marker twice.
        for (const int marker : {markerModified, markerSaved}) {
            if (shown & ~wanted & (1u << marker))
                DeleteMarker(line, marker);
        }
        if (wanted & ~shown)
            Sci(SCI_MARKERADD, line, wanted == (1u << markerModified) ? markerModified : markerSaved);
    }
    marks.Shown(first, last);
}

void ComponentWindow::ShowModMarksAfterCall() {
    std::ptrdiff_t first = 0;
    std::ptrdiff_t last = 0;
    // A few lines are shown at once. A whole text loaded, saved or reset waits for the
    // paint, which shows only the lines on the screen: opening a module would otherwise
    // make (and its reset free again) a Scintilla marker set for every line of it.
    if (marks.Stale(first, last) && last - first < bulkLines)
        ShowModMarks(first, last);
}

void ComponentWindow::ShowModMarksOnScreen() {
    std::ptrdiff_t first = 0;
    std::ptrdiff_t last = 0;
    if (!marks.Stale(first, last))
        return;
    const sptr_t top = Sci(SCI_GETFIRSTVISIBLELINE);
    const sptr_t bottom = top + Sci(SCI_LINESONSCREEN) + 1;
    for (sptr_t display = top; display <= bottom; display++) {
        const std::ptrdiff_t line = Sci(SCI_DOCLINEFROMVISIBLE, display);
        ShowModMarks(line, line);
    }
}

sptr_t ComponentWindow::GetModMarks(void *block) {
    // The caller's block, filled and handed back: one byte a line. A block too small for
    // that stays as it was, and the answer 0 says so; it is never moved behind the
    // caller's back.
    const std::size_t count = static_cast<std::size_t>(marks.Count());
    if (!block || _msize(block) < count)
        return 0;
    std::memcpy(block, marks.Data(), count);
    return reinterpret_cast<sptr_t>(block);
}

sptr_t ComponentWindow::SetModMarks(const void *block) {
    if (!block)
        return 0;
    // A block from another text may be shorter than this one: read no further than it goes.
    const std::size_t available = _msize(const_cast<void *>(block));
    marks.Set(static_cast<const std::uint8_t *>(block), static_cast<std::ptrdiff_t>(available));
    return 1;
}

void ComponentWindow::ShowColourBlocks() {
    LexerBuiltin *lexer = OwnLexer();
    Sci_Position first = 0;
    Sci_Position last = 0;
    if (!lexer || !lexer->TakeLexedLines(first, last))
        return;
    const sptr_t lineCount = Sci(SCI_GETLINECOUNT);
    std::optional<MarkerUpdate> update;
    bool anyDefined = colours.AnyDefined();
    for (Sci_Position line = first; line <= last && line < lineCount; line++) {
        const int marker = colours.MarkerFor(lexer->LineColour(line), send);
        // A module without colour blocks, the usual case, asks Scintilla nothing a line.
        if (marker < 0 && !anyDefined)
            continue;
        anyDefined = true;
        const unsigned int wanted = marker < 0 ? 0u : 1u << marker;
        const unsigned int shown = static_cast<unsigned int>(Sci(SCI_MARKERGET, line)) & ColourMarkers::mask;
        if (shown == wanted)
            continue;
        if (!update)
            update.emplace(send, last - line);
        for (int other = ColourMarkers::first; other <= ColourMarkers::last; other++) {
            if (shown & (1u << other) & ~wanted)
                DeleteMarker(line, other);
        }
        if (marker >= 0 && !(shown & wanted))
            Sci(SCI_MARKERADD, line, marker);
    }
}

}  // namespace component
