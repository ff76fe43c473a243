// Modified-line markers: one byte a line (0 none, 1 modified since the last save, 2 modified
// before it), kept in step with the text by the document's modifications, and which lines
// may show something else than their mark.
#ifndef COMPONENT_MOD_MARKS_H
#define COMPONENT_MOD_MARKS_H

#include <cstdint>
#include <vector>

namespace component {

class ModMarks {
public:
    explicit ModMarks(std::ptrdiff_t lineCount = 1);

    // Text was inserted on line `line`, adding `linesAdded` lines after it.
    void Inserted(std::ptrdiff_t line, std::ptrdiff_t linesAdded);
    // Text was deleted from line `line`, removing the `linesRemoved` lines that followed.
    void Deleted(std::ptrdiff_t line, std::ptrdiff_t linesRemoved);
    // Lines must match the document; a mismatch (never expected) is healed here.
    void Resize(std::ptrdiff_t lineCount);

    void Saved();
    void Reset();
    void Set(const std::uint8_t *marks, std::ptrdiff_t count);
    std::uint8_t At(std::ptrdiff_t line) const noexcept;
    // Saved lines were deleted at the line (above it, or below the last line).
    bool Gap(std::ptrdiff_t line) const noexcept { return line >= 0 && line < Count() && gaps[line]; }
    // The line's mark as the diff against the saved text found it.
    void SetLine(std::ptrdiff_t line, std::uint8_t mark, bool gap) noexcept;
    std::ptrdiff_t Count() const noexcept { return static_cast<std::ptrdiff_t>(marks.size()); }
    const std::uint8_t *Data() const noexcept { return marks.data(); }
    // Nearest marked line after (before) `line`, -1 = from the start (end); `line` when none.
    std::ptrdiff_t Next(std::ptrdiff_t line) const noexcept;
    std::ptrdiff_t Previous(std::ptrdiff_t line) const noexcept;

    // The bounds of the lines whose display may be out of date; false when there are none.
    bool Stale(std::ptrdiff_t &first, std::ptrdiff_t &last) const noexcept;
    bool IsStale(std::ptrdiff_t line) const noexcept;
    // Lines `first` to `last` show their marks now.
    void Shown(std::ptrdiff_t first, std::ptrdiff_t last) noexcept;

private:
    void Touch(std::ptrdiff_t first, std::ptrdiff_t last) noexcept;
    std::vector<std::uint8_t> marks;
    std::vector<std::uint8_t> gaps;
    // A byte a line, in step with `marks`: non-zero while the line's display is out of date.
    std::vector<std::uint8_t> stale;
    std::ptrdiff_t staleFirst = -1;
    std::ptrdiff_t staleLast = -1;
};

}  // namespace component

#endif
