#include "mod_marks.h"

#include <algorithm>

#include "component_ext.h"

namespace component {

ModMarks::ModMarks(std::ptrdiff_t lineCount) : marks(std::max<std::ptrdiff_t>(lineCount, 1), SC_MODMARK_NONE) {
}

void ModMarks::Touch(std::ptrdiff_t first, std::ptrdiff_t last) noexcept {
    if (changedFirst < 0) {
        changedFirst = first;
        changedLast = last;
    } else {
        changedFirst = std::min(changedFirst, first);
        changedLast = std::max(changedLast, last);
    }
}

void ModMarks::Inserted(std::ptrdiff_t line, std::ptrdiff_t linesAdded) {
    line = std::clamp<std::ptrdiff_t>(line, 0, Count() - 1);
    if (linesAdded > 0) {
        marks.insert(marks.begin() + line + 1, linesAdded, SC_MODMARK_MODIFIED);
        // Lines below moved: their display moved with them, so only the range grows.
        if (changedLast > line)
            changedLast += linesAdded;
        if (changedFirst > line)
            changedFirst += linesAdded;
    }
    marks[line] = SC_MODMARK_MODIFIED;
    Touch(line, line + std::max<std::ptrdiff_t>(linesAdded, 0));
}

void ModMarks::Deleted(std::ptrdiff_t line, std::ptrdiff_t linesRemoved) {
    line = std::clamp<std::ptrdiff_t>(line, 0, Count() - 1);
    if (linesRemoved > 0) {
        linesRemoved = std::min(linesRemoved, Count() - 1 - line);
        marks.erase(marks.begin() + line + 1, marks.begin() + line + 1 + linesRemoved);
        if (changedFirst > line)
            changedFirst = std::max(line, changedFirst - linesRemoved);
        if (changedLast > line)
            changedLast = std::max(line, changedLast - linesRemoved);
    }
    marks[line] = SC_MODMARK_MODIFIED;
    Touch(line, line);
}

void ModMarks::Resize(std::ptrdiff_t lineCount) {
    lineCount = std::max<std::ptrdiff_t>(lineCount, 1);
    if (lineCount == Count())
        return;
    marks.resize(lineCount, SC_MODMARK_NONE);
    Touch(0, lineCount - 1);
}

void ModMarks::Saved() {
    for (std::uint8_t &mark : marks) {
        if (mark == SC_MODMARK_MODIFIED)
            mark = SC_MODMARK_SAVED;
    }
    Touch(0, Count() - 1);
}

void ModMarks::Reset() {
    std::fill(marks.begin(), marks.end(), SC_MODMARK_NONE);
    Touch(0, Count() - 1);
}

void ModMarks::Set(const std::uint8_t *source, std::ptrdiff_t count) {
    count = std::min(count, Count());
    for (std::ptrdiff_t line = 0; line < Count(); line++) {
        const std::uint8_t mark = line < count ? source[line] : SC_MODMARK_NONE;
        // Unknown values from a foreign block count as not modified.
        marks[line] = mark == SC_MODMARK_MODIFIED || mark == SC_MODMARK_SAVED ? mark : SC_MODMARK_NONE;
    }
    Touch(0, Count() - 1);
}

std::uint8_t ModMarks::At(std::ptrdiff_t line) const noexcept {
    return line >= 0 && line < Count() ? marks[line] : SC_MODMARK_NONE;
}

std::ptrdiff_t ModMarks::Next(std::ptrdiff_t line) const noexcept {
    for (std::ptrdiff_t candidate = std::max<std::ptrdiff_t>(line + 1, 0); candidate < Count(); candidate++) {
        if (marks[candidate] != SC_MODMARK_NONE)
            return candidate;
    }
    return line;
}

std::ptrdiff_t ModMarks::Previous(std::ptrdiff_t line) const noexcept {
    const std::ptrdiff_t from = line < 0 || line > Count() ? Count() : line;
    for (std::ptrdiff_t candidate = from - 1; candidate >= 0; candidate--) {
        if (marks[candidate] != SC_MODMARK_NONE)
            return candidate;
    }
    return line;
}

bool ModMarks::TakeChanged(std::ptrdiff_t &first, std::ptrdiff_t &last) noexcept {
    if (changedFirst < 0)
        return false;
    first = std::clamp<std::ptrdiff_t>(changedFirst, 0, Count() - 1);
    last = std::clamp<std::ptrdiff_t>(changedLast, first, Count() - 1);
    changedFirst = changedLast = -1;
    return true;
}

}  // namespace component
