#include "mod_marks.h"

#include <algorithm>

#include "component_ext.h"

namespace component {

ModMarks::ModMarks(std::ptrdiff_t lineCount)
    : marks(std::max<std::ptrdiff_t>(lineCount, 1), SC_MODMARK_NONE), gaps(marks.size(), 0),
      stale(marks.size(), 0) {
}

// The clamps need at least one line. The range covers gaps too: touching 2 to 3 and then 10 gives
// 2 to 10, with 4 to 9 still unflagged.
void ModMarks::Touch(std::ptrdiff_t first, std::ptrdiff_t last) noexcept {
    first = std::clamp<std::ptrdiff_t>(first, 0, Count() - 1);
    last = std::clamp<std::ptrdiff_t>(last, first, Count() - 1);
    std::fill(stale.begin() + first, stale.begin() + last + 1, 1);
    if (staleFirst < 0) {
        staleFirst = first;
        staleLast = last;
    } else {
        staleFirst = std::min(staleFirst, first);
        staleLast = std::max(staleLast, last);
    }
}

void ModMarks::Inserted(std::ptrdiff_t line, std::ptrdiff_t linesAdded) {
    line = std::clamp<std::ptrdiff_t>(line, 0, Count() - 1);
    if (linesAdded > 0) {
        marks.insert(marks.begin() + line + 1, linesAdded, SC_MODMARK_MODIFIED);
        gaps.insert(gaps.begin() + line + 1, linesAdded, 0);
        stale.insert(stale.begin() + line + 1, linesAdded, 1);
        // Lines below moved: their display moved with them, so only the bounds move.
        if (staleLast > line)
            staleLast += linesAdded;
        if (staleFirst > line)
            staleFirst += linesAdded;
    }
    marks[line] = SC_MODMARK_MODIFIED;
    Touch(line, line + std::max<std::ptrdiff_t>(linesAdded, 0));
}

void ModMarks::Deleted(std::ptrdiff_t line, std::ptrdiff_t linesRemoved) {
    line = std::clamp<std::ptrdiff_t>(line, 0, Count() - 1);
    if (linesRemoved > 0) {
        linesRemoved = std::min(linesRemoved, Count() - 1 - line);
        marks.erase(marks.begin() + line + 1, marks.begin() + line + 1 + linesRemoved);
        gaps.erase(gaps.begin() + line + 1, gaps.begin() + line + 1 + linesRemoved);
        stale.erase(stale.begin() + line + 1, stale.begin() + line + 1 + linesRemoved);
        if (staleFirst > line)
            staleFirst = std::max(line, staleFirst - linesRemoved);
        if (staleLast > line)
            staleLast = std::max(line, staleLast - linesRemoved);
    }
    marks[line] = SC_MODMARK_MODIFIED;
    Touch(line, line);
}

void ModMarks::Resize(std::ptrdiff_t lineCount) {
    lineCount = std::max<std::ptrdiff_t>(lineCount, 1);
    if (lineCount == Count())
        return;
    marks.resize(lineCount, SC_MODMARK_NONE);
    gaps.resize(lineCount, 0);
    stale.resize(lineCount, 1);
    Touch(0, lineCount - 1);
}

void ModMarks::Saved() {
    for (std::uint8_t &mark : marks) {
        if (mark == SC_MODMARK_MODIFIED)
            mark = SC_MODMARK_SAVED;
    }
    std::fill(gaps.begin(), gaps.end(), 0);
    Touch(0, Count() - 1);
}

void ModMarks::Reset() {
    std::fill(marks.begin(), marks.end(), SC_MODMARK_NONE);
    std::fill(gaps.begin(), gaps.end(), 0);
    Touch(0, Count() - 1);
}

void ModMarks::Set(const std::uint8_t *source, std::ptrdiff_t count) {
    count = std::min(count, Count());
    for (std::ptrdiff_t line = 0; line < Count(); line++) {
        const std::uint8_t mark = line < count ? source[line] : SC_MODMARK_NONE;
        // Unknown values from a foreign block count as not modified.
        marks[line] = mark == SC_MODMARK_MODIFIED || mark == SC_MODMARK_SAVED ? mark : SC_MODMARK_NONE;
    }
    std::fill(gaps.begin(), gaps.end(), 0);
    Touch(0, Count() - 1);
}

void ModMarks::SetLine(std::ptrdiff_t line, std::uint8_t mark, bool gap) noexcept {
    if (line < 0 || line >= Count() || (marks[line] == mark && (gaps[line] != 0) == gap))
        return;
    marks[line] = mark;
    gaps[line] = gap;
    Touch(line, line);
}

std::uint8_t ModMarks::At(std::ptrdiff_t line) const noexcept {
    return line >= 0 && line < Count() ? marks[line] : SC_MODMARK_NONE;
}

// Starts below `line`, so -1 searches from the top. Without a hit it returns `line` unchanged and
// does not wrap round.
std::ptrdiff_t ModMarks::Next(std::ptrdiff_t line) const noexcept {
    for (std::ptrdiff_t candidate = std::max<std::ptrdiff_t>(line + 1, 0); candidate < Count(); candidate++) {
        if (marks[candidate] != SC_MODMARK_NONE)
            return candidate;
    }
    return line;
}

// A negative line, or one past Count(), searches from the last line up.
std::ptrdiff_t ModMarks::Previous(std::ptrdiff_t line) const noexcept {
    const std::ptrdiff_t from = line < 0 || line > Count() ? Count() : line;
    for (std::ptrdiff_t candidate = from - 1; candidate >= 0; candidate--) {
        if (marks[candidate] != SC_MODMARK_NONE)
            return candidate;
    }
    return line;
}

// Gives outer bounds only; lines between them may be up to date, which IsStale tells.
bool ModMarks::Stale(std::ptrdiff_t &first, std::ptrdiff_t &last) const noexcept {
    if (staleFirst < 0)
        return false;
    first = std::clamp<std::ptrdiff_t>(staleFirst, 0, Count() - 1);
    last = std::clamp<std::ptrdiff_t>(staleLast, first, Count() - 1);
    return true;
}

bool ModMarks::IsStale(std::ptrdiff_t line) const noexcept {
    return line >= staleFirst && line <= staleLast && line < Count() && stale[line];
}

// Cuts the given lines to the stale range first. With 2 to 10 stale, showing 0 to 4 leaves 5 to
// 10, while showing 4 to 5 clears two flags and keeps the range.
void ModMarks::Shown(std::ptrdiff_t first, std::ptrdiff_t last) noexcept {
    if (staleFirst < 0)
        return;
    first = std::max(first, staleFirst);
    last = std::min(last, staleLast);
    if (first > last)
        return;
    std::fill(stale.begin() + first, stale.begin() + last + 1, 0);
    // The bounds shrink from the ends the shown lines reach; lines shown in the middle
    // keep them, and are passed over cheaply when the rest is shown.
    if (first == staleFirst && last == staleLast)
        staleFirst = staleLast = -1;
    else if (first == staleFirst)
        staleFirst = last + 1;
    else if (last == staleLast)
        staleLast = first - 1;
}

}  // namespace component
