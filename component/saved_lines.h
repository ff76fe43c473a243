// The text as it was saved, kept beside the edited one, and which line of the edited text
// is which saved line: a line diff that an edit brings up to date only where it reached,
// between the nearest lines above and below that still pair with saved ones.
#ifndef COMPONENT_SAVED_LINES_H
#define COMPONENT_SAVED_LINES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace component {

// The edited text, a line at a time (without its line end).
class LineSource {
public:
    virtual std::ptrdiff_t Lines() const = 0;
    virtual void Line(std::ptrdiff_t line, std::string &text) const = 0;
    // The whole text in one piece, when the source has it so, and where a line's text
    // starts and ends in it (without its line end).
    virtual const char *Whole() const { return nullptr; }
    virtual void Span(std::ptrdiff_t, std::size_t &, std::size_t &) const {}

protected:
    ~LineSource() = default;
};

// A block of changed lines: edited lines [first, end) stand where saved lines
// [savedFirst, savedEnd) stood. A place where saved lines were deleted has first == end.
struct ChangedBlock {
    std::ptrdiff_t first = -1;
    std::ptrdiff_t end = -1;
    std::ptrdiff_t savedFirst = -1;
    std::ptrdiff_t savedEnd = -1;
};

class SavedLines {
public:
    // The lines of `text` are the saved and the opening text alike.
    void Reset(const LineSource &text);
    // The lines of `text` are the saved text now; those whose mark is not 0 differ from
    // the opening text.
    void Saved(const LineSource &text, const std::uint8_t *marks);
    // The saved text as the marks tell it: lines marked 1 are new, the others are saved
    // lines (marked 2: changed before the last save). Deleted lines are not known.
    void SetFromMarks(const LineSource &text, const std::uint8_t *marks, std::ptrdiff_t count);

    // The lines of `saved` are the saved text, paired with those of `text` by a diff of
    // the whole; a line marked 2 in `marks` that pairs takes its saved line as changed
    // before the save.
    void SetSaved(const LineSource &saved, const LineSource &text, const std::uint8_t *marks,
                  std::ptrdiff_t count);
    // The saved text, its lines each but the last ending in "\r\n"; `text` is the edited
    // one, which holds the saved lines still paired.
    std::string SavedWhole(const LineSource &text) const;

    // The edited text is about to change on lines [first, last] of `text`: the saved lines
    // that only those lines still hold are kept before they go.
    void Changing(const LineSource &text, std::ptrdiff_t first, std::ptrdiff_t last);
    // The edited text changed: as ModMarks::Inserted and Deleted.
    void Inserted(std::ptrdiff_t line, std::ptrdiff_t linesAdded);
    void Deleted(std::ptrdiff_t line, std::ptrdiff_t linesRemoved);
    // Lines of the edited text whose pairing must be found again.
    bool Dirty() const noexcept { return dirtyFirst >= 0; }

    // Pairs the lines edited since the last update again. Lines [first, last] may have
    // another mark now; Mark and Gap tell them.
    bool Update(const LineSource &text, std::ptrdiff_t &first, std::ptrdiff_t &last);

    // 0 the line equals its saved line and that the opening one, 1 it is no saved
    // line, 2 it is a saved line that was changed before the save.
    std::uint8_t Mark(std::ptrdiff_t line) const noexcept;
    // Saved lines were deleted right above the line (or below the last line).
    bool Gap(std::ptrdiff_t line) const noexcept;
    // The changed block at a line, or a deletion place there (the line after the last
    // one: the saved lines deleted below it); false when the line is unchanged and no
    // saved lines were deleted at it.
    bool BlockAt(std::ptrdiff_t line, ChangedBlock &block) const noexcept;
    // The saved lines of a block, each with "\r\n" after it.
    std::string SavedText(const ChangedBlock &block, const LineSource &text) const;
    std::ptrdiff_t SavedCount() const noexcept { return static_cast<std::ptrdiff_t>(savedHash.size()); }
    std::ptrdiff_t Count() const noexcept { return static_cast<std::ptrdiff_t>(origin.size()); }

private:
    // Where a saved line's text is kept once no edited line holds it.
    struct KeptLine {
        std::uint32_t start = none;
        std::uint32_t length = 0;
        static constexpr std::uint32_t none = 0xFFFFFFFFu;
    };

    // The lines of `text` as the saved ones; `known`, when not null, their hashes.
    void Take(const LineSource &text, const std::vector<std::uint64_t> *known = nullptr);
    void Touch(std::ptrdiff_t first, std::ptrdiff_t last) noexcept;
    // The edited lines [lo, hi] widened to those whose pairing an edit there may change.
    void Widen(std::ptrdiff_t &lo, std::ptrdiff_t &hi) const noexcept;
    // Pairs edited lines [first, end) with saved lines [savedFirst, savedEnd).
    void Pair(std::ptrdiff_t first, std::ptrdiff_t end, std::ptrdiff_t savedFirst, std::ptrdiff_t savedEnd);
    // Pairs edited lines [lo, hi] again, keeping the saved lines that lose their line.
    void Repair(const LineSource &text, std::ptrdiff_t lo, std::ptrdiff_t hi);

    bool IsKept(std::ptrdiff_t saved) const noexcept {
        return saved < static_cast<std::ptrdiff_t>(kept.size()) && kept[saved].start != KeptLine::none;
    }
    void Keep(std::ptrdiff_t saved, const std::string &line);
    // Saved lines [savedFirst, savedEnd) appended to `out`, each followed by `end` but the
    // last when `endLast` is false; a paired one is read from `text`, looked for from
    // edited line `from` on.
    void AppendSaved(std::string &out, std::ptrdiff_t savedFirst, std::ptrdiff_t savedEnd, std::ptrdiff_t from,
                     const LineSource &text, bool endLast) const;

    // The saved text is not copied: a saved line is read from the edited line paired with
    // it, and only once an edit or a new pairing is about to take its last such line is
    // its text kept here. A save thus costs the hashes the diff already has.
    std::string keptText;
    std::vector<KeptLine> kept;  // by saved line, as long as the last one kept
    std::vector<std::uint64_t> savedHash;
    std::vector<std::uint8_t> savedChanged;  // the saved line differs from the opening one
    // A value per edited line: its text's hash, and the saved line it is (-1: none).
    std::vector<std::uint64_t> hash;
    std::vector<std::int32_t> origin;
    std::ptrdiff_t dirtyFirst = -1;
    std::ptrdiff_t dirtyLast = -1;
};

std::uint64_t LineHash(const char *text, std::size_t length) noexcept;

}  // namespace component

#endif
