#include "mod_marks_feature.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "component_ext.h"
#include "marker_update.h"

using Scintilla::FlagSet;
using Scintilla::ModificationFlags;

namespace component {

namespace {

constexpr unsigned int modMask = (1u << markerModified) | (1u << markerSaved) | (1u << markerDeleted);

// The lines of a NUL-terminated text, split at CR LF, CR or LF as Scintilla splits them.
class TextLines : public LineSource {
public:
    explicit TextLines(const char *text) {
        starts.push_back(0);
        std::size_t i = 0;
        for (; text[i]; i++) {
            if (text[i] == '\r' || text[i] == '\n') {
                ends.push_back(i);
                if (text[i] == '\r' && text[i + 1] == '\n')
                    i++;
                starts.push_back(i + 1);
            }
        }
        ends.push_back(i);
        whole = text;
    }
    std::ptrdiff_t Lines() const override { return static_cast<std::ptrdiff_t>(starts.size()); }
    void Line(std::ptrdiff_t line, std::string &text) const override {
        text.assign(whole + starts[line], ends[line] - starts[line]);
    }

private:
    const char *whole = nullptr;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
};

// The document's lines without their line ends.
class DocumentLines : public LineSource {
public:
    explicit DocumentLines(const Scintilla::Internal::Document &doc_) noexcept : doc(doc_) {}
    std::ptrdiff_t Lines() const override { return doc.LinesTotal(); }
    const char *Whole() const override {
        return const_cast<Scintilla::Internal::Document &>(doc).BufferPointer();
    }
    void Span(std::ptrdiff_t line, std::size_t &start, std::size_t &end) const override {
        const Sci::Position lineStart = doc.LineStart(line);
        start = static_cast<std::size_t>(lineStart);
        end = static_cast<std::size_t>(std::max(doc.LineEnd(line), lineStart));
    }
    void Line(std::ptrdiff_t line, std::string &text) const override {
        const Sci::Position start = doc.LineStart(line);
        const Sci::Position end = doc.LineEnd(line);
        text.resize(static_cast<std::size_t>(std::max<Sci::Position>(end - start, 0)));
        if (!text.empty())
            doc.GetCharRange(text.data(), start, end - start);
    }

private:
    const Scintilla::Internal::Document &doc;
};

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
        Refresh();
        ShowAll();
        return false;
    case SCI_MODMARKSSAVED:
        Refresh();
        if (const Scintilla::Internal::Document *doc = host.Doc())
            saved.Saved(DocumentLines(*doc), marks.Data());
        marks.Saved();
        result = 0;
        return true;
    case SCI_GETMODMARKS:
        Refresh();
        result = GetModMarks(reinterpret_cast<void *>(m.wParam));
        return true;
    case SCI_SETMODMARKS:
        result = SetModMarks(reinterpret_cast<const void *>(m.wParam));
        return true;
    case SCI_NEXTMODLINE:
        Refresh();
        result = marks.Next(static_cast<int>(m.wParam));
        return true;
    case SCI_PREVMODLINE:
        Refresh();
        result = marks.Previous(static_cast<int>(m.wParam));
        return true;
    case SCI_RESETMODMARKS:
        if (const Scintilla::Internal::Document *doc = host.Doc())
            saved.Reset(DocumentLines(*doc));
        marks.Reset();
        result = 0;
        return true;
    case SCI_MODBLOCKSTART:
    case SCI_MODBLOCKEND:
        Refresh();
        result = BlockEdge(static_cast<int>(m.wParam), m.msg == SCI_MODBLOCKEND);
        return true;
    case SCI_GETSAVEDTEXT: {
        Refresh();
        const Scintilla::Internal::Document *doc = host.Doc();
        const std::string text = doc ? saved.SavedWhole(DocumentLines(*doc)) : std::string();
        if (char *buffer = reinterpret_cast<char *>(m.lParam)) {
            std::memcpy(buffer, text.c_str(), text.size() + 1);
        }
        result = static_cast<sptr_t>(text.size());
        return true;
    }
    case SCI_SETSAVEDTEXT:
        result = SetSavedText(reinterpret_cast<const void *>(m.wParam), reinterpret_cast<const char *>(m.lParam));
        return true;
    case SCI_GETSAVEDBLOCK:
        Refresh();
        result = GetSavedBlock(static_cast<int>(m.wParam), reinterpret_cast<char *>(m.lParam));
        return true;
    }
    return false;
}

void ModMarksFeature::Answered(const Msg &m, sptr_t &) {
    if (m.msg == SCI_STYLESETBACK && (m.wParam == STYLE_MODIFIED || m.wParam == STYLE_MODIFIEDSAVED))
        DefineMarkers();
}

void ModMarksFeature::Modified(const Scintilla::Internal::DocModification &mh) {
    Scintilla::Internal::Document *doc = host.Doc();
    const bool deleting = FlagSet(mh.modificationType, ModificationFlags::BeforeDelete);
    if (deleting || FlagSet(mh.modificationType, ModificationFlags::BeforeInsert)) {
        // The lines the change reaches, and one on either side: a line end typed or
        // deleted between a carriage return and its line feed changes the line beside.
        const Sci::Line first = doc->SciLineFromPosition(mh.position);
        const Sci::Line last = deleting ? doc->SciLineFromPosition(mh.position + mh.length) : first;
        saved.Changing(DocumentLines(*doc), first - 1, last + 1);
        changing = true;
        return;
    }
    const bool inserted = FlagSet(mh.modificationType, ModificationFlags::InsertText);
    if (!inserted && !FlagSet(mh.modificationType, ModificationFlags::DeleteText))
        return;
    changing = false;
    const Sci::Line line = doc->SciLineFromPosition(mh.position);
    if (std::abs(mh.linesAdded) >= bulkLines)
        bulkPending = true;
    if (inserted) {
        marks.Inserted(line, mh.linesAdded);
        saved.Inserted(line, mh.linesAdded);
    } else {
        marks.Deleted(line, -mh.linesAdded);
        saved.Deleted(line, -mh.linesAdded);
    }
    if (marks.Count() != doc->LinesTotal())
        marks.Resize(doc->LinesTotal());
}

void ModMarksFeature::DocumentChanged() {
    if (const Scintilla::Internal::Document *doc = host.Doc()) {
        changing = false;
        marks = ModMarks(doc->LinesTotal());
        saved.Reset(DocumentLines(*doc));
    }
}

void ModMarksFeature::Refresh() {
    // Scintilla tells its parent of a change before this feature hears of it, and the
    // parent may ask for markers then: they stay as they were until the change is told.
    if (changing)
        return;
    bulkPending = false;
    const Scintilla::Internal::Document *doc = host.Doc();
    std::ptrdiff_t first = 0;
    std::ptrdiff_t last = -1;
    if (!doc || !saved.Update(DocumentLines(*doc), first, last))
        return;
    if (marks.Count() != saved.Count())
        marks.Resize(saved.Count());
    for (std::ptrdiff_t line = first; line <= last; line++)
        marks.SetLine(line, saved.Mark(line), saved.Gap(line));
}

void ModMarksFeature::AfterCall(const LexedLines &) {
    changing = false;
    if (bulkPending)
        return;
    Refresh();
    std::ptrdiff_t first = 0;
    std::ptrdiff_t last = 0;
    // A few lines are shown at once. A whole text loaded, saved or reset waits for the
    // paint, which shows only the lines on the screen: opening a module would otherwise
    // make (and its reset free again) a Scintilla marker set for every line of it.
    if (marks.Stale(first, last) && last - first < bulkLines)
        Show(first, last);
}

void ModMarksFeature::Paint() {
    if (bulkPending)
        Refresh();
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
    host.Sci(SCI_MARKERDEFINE, markerDeleted, SC_MARK_MINUS);
    host.Sci(SCI_MARKERSETFORE, markerDeleted, host.Sci(SCI_STYLEGETBACK, STYLE_MODIFIED));
    host.Sci(SCI_MARKERSETBACK, markerDeleted, host.Sci(SCI_STYLEGETBACK, STYLE_MODIFIED));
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
        const unsigned int wanted = (mark == SC_MODMARK_MODIFIED ? 1u << markerModified
                                     : mark == SC_MODMARK_SAVED  ? 1u << markerSaved
                                                                 : 0u) |
                                    (marks.Gap(line) ? 1u << markerDeleted : 0u);
        const unsigned int shown = static_cast<unsigned int>(host.Sci(SCI_MARKERGET, line)) & modMask;
        if (shown == wanted)
            continue;
        if (!update)
            update.emplace(host, last - line);
        for (const int marker : {markerModified, markerSaved, markerDeleted}) {
            if (shown & ~wanted & (1u << marker))
                DeleteMarker(host, line, marker);
            else if (wanted & ~shown & (1u << marker))
                host.Sci(SCI_MARKERADD, line, marker);
        }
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
    if (const Scintilla::Internal::Document *doc = host.Doc())
        saved.SetFromMarks(DocumentLines(*doc), marks.Data(), marks.Count());
    return 1;
}

sptr_t ModMarksFeature::SetSavedText(const void *block, const char *text) {
    const Scintilla::Internal::Document *doc = host.Doc();
    if (!text || !doc)
        return 0;
    const std::uint8_t *marksGiven = static_cast<const std::uint8_t *>(block);
    const std::ptrdiff_t count = block ? static_cast<std::ptrdiff_t>(_msize(const_cast<void *>(block))) : 0;
    Refresh();
    saved.SetSaved(TextLines(text), DocumentLines(*doc), marksGiven, count);
    marks.Reset();
    for (std::ptrdiff_t line = 0; line < marks.Count(); line++)
        marks.SetLine(line, saved.Mark(line), saved.Gap(line));
    return 1;
}

sptr_t ModMarksFeature::BlockEdge(std::ptrdiff_t line, bool end) {
    ChangedBlock block;
    if (!saved.BlockAt(line, block))
        return -1;
    return end ? block.end : block.first;
}

sptr_t ModMarksFeature::GetSavedBlock(std::ptrdiff_t line, char *buffer) {
    // As Scintilla's text messages: the length without a buffer, the text and a NUL with one.
    const Scintilla::Internal::Document *doc = host.Doc();
    ChangedBlock block;
    if (!doc || !saved.BlockAt(line, block))
        return 0;
    const std::string text = saved.SavedText(block, DocumentLines(*doc));
    if (buffer) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
    }
    return static_cast<sptr_t>(text.size());
}

}  // namespace component
