// Modified-line markers: the messages that read, set and move through them, their record
// kept in step with the document's changes and found again against the saved text once
// each outermost call is done, and the markers that show it, brought in line then (a few
// lines) or at the paint (the lines on screen).
#ifndef COMPONENT_MOD_MARKS_FEATURE_H
#define COMPONENT_MOD_MARKS_FEATURE_H

#include "feature.h"
#include "mod_marks.h"
#include "saved_lines.h"

namespace component {

class ModMarksFeature : public Feature {
public:
    explicit ModMarksFeature(FeatureHost &host_);

    bool Handle(const Msg &m, sptr_t &result) override;
    void Answered(const Msg &m, sptr_t &result) override;
    void Modified(const Scintilla::Internal::DocModification &mh) override;
    void DocumentChanged() override;
    void AfterCall(const LexedLines &lexed) override;
    void Paint() override;

private:
    // The marks catch up with the edits since the last outermost call.
    void Refresh();
    sptr_t GetModMarks(void *block);
    // The changed block at a line: where it starts or ends, or its saved text.
    sptr_t BlockEdge(std::ptrdiff_t line, bool end);
    sptr_t GetSavedBlock(std::ptrdiff_t line, char *buffer);
    sptr_t SetSavedText(const void *block, const char *text);
    sptr_t SetModMarks(const void *block);
    void DefineMarkers();
    // Brings the markers of the stale lines among `first` to `last` in line with the marks.
    void Show(std::ptrdiff_t first, std::ptrdiff_t last);
    void ShowAll() { Show(0, marks.Count() - 1); }

    ModMarks marks;
    SavedLines saved;
    // A change of many lines at once (a whole text set) is paired with the saved text at
    // the paint or when the marks are asked for, not at the end of its call: an opening
    // resets the markers right after its text comes in, which would make that pairing,
    // a hash of every line, work for nothing.
    bool bulkPending = false;
    // A change of the text is under way: told before it was made, not yet after.
    bool changing = false;
};

}  // namespace component

#endif
