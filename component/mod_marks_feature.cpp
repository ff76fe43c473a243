#include "mod_marks_feature.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "component_ext.h"
#include "marker_update.h"

using Scintilla::FlagSet;
using Scintilla::ModificationFlags;

namespace component {

namespace {

constexpr unsigned int modMask = (1u << markerModified) | (1u << markerSaved);

}  // namespace

ModMarksFeature::ModMarksFeature(FeatureHost &host_) : Feature(host_) {
    DefineMarkers();
}

bool ModMarksFeature::Handle(const Msg &m, sptr_t &result) {
    switch (m.msg) {
    case SCI_MARKERGET:
    case SCI_MARKERNEXT:
    case SCI_MARKERPREVIOUS:
    case SCI_MARKERHANDLEFROMLINE:
    case SCI_MARKERNUMBERFROMLINE:
        // Whoever reads markers sees the modified-line markers of every line, shown or not.
        ShowAll();
        return false;
    case SCI_MODMARKSSAVED:
        marks.Saved();
        result = 0;
        return true;
    case SCI_GETMODMARKS:
        result = GetModMarks(reinterpret_cast<void *>(m.wParam));
        return true;
    case SCI_SETMODMARKS:
        result = SetModMarks(reinterpret_cast<const void *>(m.wParam));
        return true;
    case SCI_NEXTMODLINE:
        result = marks.Next(static_cast<int>(m.wParam));
        return true;
    case SCI_PREVMODLINE:
        result = marks.Previous(static_cast<int>(m.wParam));
        return true;
    case SCI_RESETMODMARKS:
        marks.Reset();
        result = 0;
        return true;
    }
    return false;
}

void ModMarksFeature::Answered(const Msg &m, sptr_t &) {
    if (m.msg == SCI_STYLESETBACK && (m.wParam == STYLE_MODIFIED || m.wParam == STYLE_MODIFIEDSAVED))
        DefineMarkers();
}

void ModMarksFeature::Modified(const Scintilla::Internal::DocModification &mh) {
    const bool inserted = FlagSet(mh.modificationType, ModificationFlags::InsertText);
    if (!inserted && !FlagSet(mh.modificationType, ModificationFlags::DeleteText))
        return;
    Scintilla::Internal::Document *doc = host.Doc();
    const Sci::Line line = doc->SciLineFromPosition(mh.position);
    if (inserted)
        marks.Inserted(line, mh.linesAdded);
    else
        marks.Deleted(line, -mh.linesAdded);
    if (marks.Count() != doc->LinesTotal())
        marks.Resize(doc->LinesTotal());
}

void ModMarksFeature::DocumentChanged() {
    if (const Scintilla::Internal::Document *doc = host.Doc())
        marks = ModMarks(doc->LinesTotal());
}

void ModMarksFeature::AfterCall(const LexedLines &) {
    std::ptrdiff_t first = 0;
    std::ptrdiff_t last = 0;
    // A few lines are shown at once. A whole text loaded, saved or reset waits for the
    // paint, which shows only the lines on the screen: opening a module would otherwise
    // make (and its reset free again) a Scintilla marker set for every line of it.
    if (marks.Stale(first, last) && last - first < bulkLines)
        Show(first, last);
}

void ModMarksFeature::Paint() {
    std::ptrdiff_t first = 0;
    std::ptrdiff_t last = 0;
    if (!marks.Stale(first, last))
        return;
    const sptr_t top = host.Sci(SCI_GETFIRSTVISIBLELINE);
    const sptr_t bottom = top + host.Sci(SCI_LINESONSCREEN) + 1;
    for (sptr_t display = top; display <= bottom; display++) {
        const std::ptrdiff_t line = host.Sci(SCI_DOCLINEFROMVISIBLE, display);
        Show(line, line);
    }
}

void ModMarksFeature::DefineMarkers() {
    host.Sci(SCI_MARKERDEFINE, markerModified, SC_MARK_LEFTRECT);
    host.Sci(SCI_MARKERDEFINE, markerSaved, SC_MARK_LEFTRECT);
    host.Sci(SCI_MARKERSETBACK, markerModified, host.Sci(SCI_STYLEGETBACK, STYLE_MODIFIED));
    host.Sci(SCI_MARKERSETBACK, markerSaved, host.Sci(SCI_STYLEGETBACK, STYLE_MODIFIEDSAVED));
}

void ModMarksFeature::Show(std::ptrdiff_t first, std::ptrdiff_t last) {
    std::ptrdiff_t staleFirst = 0;
    std::ptrdiff_t staleLast = 0;
    if (!marks.Stale(staleFirst, staleLast))
        return;
    first = std::max(first, staleFirst);
    last = std::min({last, staleLast, static_cast<std::ptrdiff_t>(host.Sci(SCI_GETLINECOUNT)) - 1});
    std::optional<MarkerUpdate> update;
    for (std::ptrdiff_t line = first; line <= last; line++) {
        if (!marks.IsStale(line))
            continue;
        const std::uint8_t mark = marks.At(line);
        const unsigned int wanted = mark == SC_MODMARK_MODIFIED ? 1u << markerModified
                                    : mark == SC_MODMARK_SAVED  ? 1u << markerSaved
                                                                : 0u;
        const unsigned int shown = static_cast<unsigned int>(host.Sci(SCI_MARKERGET, line)) & modMask;
        if (shown == wanted)
            continue;
        if (!update)
            update.emplace(host, last - line);
        for (const int marker : {markerModified, markerSaved}) {
            if (shown & ~wanted & (1u << marker))
                DeleteMarker(host, line, marker);
        }
        if (wanted & ~shown)
            host.Sci(SCI_MARKERADD, line, wanted == (1u << markerModified) ? markerModified : markerSaved);
    }
    marks.Shown(first, last);
}

sptr_t ModMarksFeature::GetModMarks(void *block) {
    // The caller's block, filled and handed back: one byte a line. A block too small for
    // that stays as it was, and the answer 0 says so; it is never moved behind the
    // caller's back.
    const std::size_t count = static_cast<std::size_t>(marks.Count());
    if (!block || _msize(block) < count)
        return 0;
    std::memcpy(block, marks.Data(), count);
    return reinterpret_cast<sptr_t>(block);
}

sptr_t ModMarksFeature::SetModMarks(const void *block) {
    if (!block)
        return 0;
    // A block from another text may be shorter than this one: read no further than it goes.
    const std::size_t available = _msize(const_cast<void *>(block));
    marks.Set(static_cast<const std::uint8_t *>(block), static_cast<std::ptrdiff_t>(available));
    return 1;
}

}  // namespace component
