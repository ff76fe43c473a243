#include "saved_lines.h"

#include <algorithm>

namespace component {

namespace {

// Past this many differences in one stretch the lines between stay unpaired: the trace
// of the search grows with the square of the differences.
constexpr std::ptrdiff_t maxDifferences = 1500;
// A run of paired lines this long holds its pairing through an edit beside it; shorter
// ones are paired again, up to this many lines on either side of an edit.
constexpr std::ptrdiff_t longRun = 64;
constexpr std::ptrdiff_t widenBudget = 2048;

}  // namespace

// 64-bit FNV-1a, its product with the prime (2^40 + 0x1B3) taken in 32-bit halves: the
// compiler's 64-bit product for this 32-bit code keeps a half on the stack on the way of
// every byte, which takes twice as long.
std::uint64_t LineHash(const char *text, std::size_t length) noexcept {
    std::uint32_t low = 0x84222325u;
    std::uint32_t high = 0xCBF29CE4u;
    for (std::size_t i = 0; i < length; i++) {
        low ^= static_cast<unsigned char>(text[i]);
        const std::uint64_t product = static_cast<std::uint64_t>(low) * 0x1B3u;
        high = high * 0x1B3u + (low << 8) + static_cast<std::uint32_t>(product >> 32);
        low = static_cast<std::uint32_t>(product);
    }
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void SavedLines::Take(const LineSource &text, const std::vector<std::uint64_t> *known) {
    const std::ptrdiff_t lines = std::max<std::ptrdiff_t>(text.Lines(), 1);
    if (known && static_cast<std::ptrdiff_t>(known->size()) != lines)
        known = nullptr;
    if (known) {
        savedHash = *known;
    } else {
        savedHash.resize(static_cast<std::size_t>(lines));
        const char *whole = text.Whole();
        std::string line;
        for (std::ptrdiff_t i = 0; i < lines; i++) {
            if (whole) {
                // Hashed where the lines stand, without a copy.
                std::size_t start = 0;
                std::size_t end = 0;
                text.Span(i, start, end);
                savedHash[i] = LineHash(whole + start, end - start);
            } else {
                text.Line(i, line);
                savedHash[i] = LineHash(line.data(), line.size());
            }
        }
    }
    if (known != &hash)
        hash = savedHash;
    origin.resize(lines);
    for (std::ptrdiff_t i = 0; i < lines; i++)
        origin[i] = static_cast<std::int32_t>(i);
    keptText.clear();
    kept.clear();
    dirtyFirst = dirtyLast = -1;
}

void SavedLines::Keep(std::ptrdiff_t saved, const std::string &line) {
    if (saved < 0 || IsKept(saved))
        return;
    if (saved >= static_cast<std::ptrdiff_t>(kept.size()))
        kept.resize(static_cast<std::size_t>(saved) + 1);
    kept[saved] = {static_cast<std::uint32_t>(keptText.size()), static_cast<std::uint32_t>(line.size())};
    keptText += line;
}

void SavedLines::AppendSaved(std::string &out, std::ptrdiff_t savedFirst, std::ptrdiff_t savedEnd,
                             std::ptrdiff_t from, const LineSource &text, bool endLast) const {
    std::string line;
    std::ptrdiff_t at = std::max<std::ptrdiff_t>(from, 0);
    for (std::ptrdiff_t s = std::max<std::ptrdiff_t>(savedFirst, 0); s < std::min(savedEnd, SavedCount()); s++) {
        if (IsKept(s)) {
            out.append(keptText, kept[s].start, kept[s].length);
        } else {
            // Paired lines come in the saved lines' order.
            while (at < Count() && origin[at] < s)
                at++;
            if (at < Count() && origin[at] == s) {
                text.Line(at, line);
                out += line;
            }
        }
        if (endLast || s + 1 < savedEnd)
            out += "\r\n";
    }
}

void SavedLines::Reset(const LineSource &text) {
    Take(text);
    savedChanged.assign(savedHash.size(), 0);
}

void SavedLines::Saved(const LineSource &text, const std::uint8_t *marks) {
    // Once up to date, the hashes of the edited lines are those of the lines saved now.
    Take(text, Dirty() ? nullptr : &hash);
    savedChanged.assign(savedHash.size(), 0);
    for (std::size_t i = 0; marks && i < savedChanged.size(); i++)
        savedChanged[i] = marks[i] != 0;
}

void SavedLines::SetFromMarks(const LineSource &text, const std::uint8_t *marks, std::ptrdiff_t count) {
    Take(text);
    // Every saved line is an edited one: the lines not marked new, in their order.
    savedHash.clear();
    savedChanged.clear();
    for (std::ptrdiff_t i = 0; i < Count(); i++) {
        const std::uint8_t mark = i < count ? marks[i] : 0;
        if (mark == 1) {
            origin[i] = -1;
            continue;
        }
        origin[i] = static_cast<std::int32_t>(savedHash.size());
        savedHash.push_back(hash[i]);
        savedChanged.push_back(mark == 2);
    }
}

void SavedLines::SetSaved(const LineSource &saved, const LineSource &text, const std::uint8_t *marks,
                          std::ptrdiff_t count) {
    Take(text);
    const std::ptrdiff_t savedLines = std::max<std::ptrdiff_t>(saved.Lines(), 1);
    savedHash.resize(static_cast<std::size_t>(savedLines));
    std::string line;
    for (std::ptrdiff_t i = 0; i < savedLines; i++) {
        saved.Line(i, line);
        savedHash[i] = LineHash(line.data(), line.size());
    }
    savedChanged.assign(savedHash.size(), 0);
    Pair(0, Count(), 0, SavedCount());
    // The saved lines no edited line pairs with are kept from the text given.
    std::ptrdiff_t at = 0;
    for (std::ptrdiff_t s = 0; s < SavedCount(); s++) {
        while (at < Count() && origin[at] < s)
            at++;
        if (at < Count() && origin[at] == s)
            continue;
        saved.Line(s, line);
        Keep(s, line);
    }
    for (std::ptrdiff_t i = 0; marks && i < std::min(count, Count()); i++) {
        if (marks[i] == 2 && origin[i] >= 0)
            savedChanged[origin[i]] = 1;
    }
}

std::string SavedLines::SavedWhole(const LineSource &text) const {
    std::string whole;
    AppendSaved(whole, 0, SavedCount(), 0, text, false);
    return whole;
}

void SavedLines::Changing(const LineSource &text, std::ptrdiff_t first, std::ptrdiff_t last) {
    std::string line;
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(first, 0); i <= std::min(last, Count() - 1); i++) {
        if (origin[i] >= 0 && !IsKept(origin[i])) {
            text.Line(i, line);
            Keep(origin[i], line);
        }
    }
}

void SavedLines::Touch(std::ptrdiff_t first, std::ptrdiff_t last) noexcept {
    dirtyFirst = dirtyFirst < 0 ? first : std::min(dirtyFirst, first);
    dirtyLast = std::max(dirtyLast, last);
}

void SavedLines::Inserted(std::ptrdiff_t line, std::ptrdiff_t linesAdded) {
    if (origin.empty())
        return;
    line = std::clamp<std::ptrdiff_t>(line, 0, Count() - 1);
    if (linesAdded > 0) {
        origin.insert(origin.begin() + line + 1, linesAdded, -1);
        hash.insert(hash.begin() + line + 1, linesAdded, 0);
        if (dirtyLast > line)
            dirtyLast += linesAdded;
        if (dirtyFirst > line)
            dirtyFirst += linesAdded;
    }
    origin[line] = -1;
    // A line end typed between a carriage return and its line feed moves a line's text
    // to the line next to the one the change is told at.
    Touch(std::max<std::ptrdiff_t>(line - 1, 0), std::min(line + std::max<std::ptrdiff_t>(linesAdded, 0) + 1, Count() - 1));
}

void SavedLines::Deleted(std::ptrdiff_t line, std::ptrdiff_t linesRemoved) {
    if (origin.empty())
        return;
    line = std::clamp<std::ptrdiff_t>(line, 0, Count() - 1);
    if (linesRemoved > 0) {
        linesRemoved = std::min(linesRemoved, Count() - 1 - line);
        origin.erase(origin.begin() + line + 1, origin.begin() + line + 1 + linesRemoved);
        hash.erase(hash.begin() + line + 1, hash.begin() + line + 1 + linesRemoved);
        if (dirtyFirst > line)
            dirtyFirst = std::max(line, dirtyFirst - linesRemoved);
        if (dirtyLast > line)
            dirtyLast = std::max(line, dirtyLast - linesRemoved);
    }
    origin[line] = -1;
    Touch(std::max<std::ptrdiff_t>(line - 1, 0), std::min(line + 1, Count() - 1));
}

bool SavedLines::Update(const LineSource &text, std::ptrdiff_t &first, std::ptrdiff_t &last) {
    const std::ptrdiff_t lines = std::max<std::ptrdiff_t>(text.Lines(), 1);
    if (lines != Count()) {
        // Never expected: the record lost step with the text, and the saved lines held by
        // edited lines are gone with it. The text as it is becomes the saved one, so that
        // nothing is put back from lines that are not known.
        Reset(text);
        first = 0;
        last = lines - 1;
        return true;
    }
    if (!Dirty())
        return false;
    std::ptrdiff_t lo = std::clamp<std::ptrdiff_t>(dirtyFirst, 0, lines - 1);
    std::ptrdiff_t hi = std::clamp<std::ptrdiff_t>(dirtyLast, lo, lines - 1);
    dirtyFirst = dirtyLast = -1;
    std::string line;
    for (std::ptrdiff_t i = lo; i <= hi; i++) {
        text.Line(i, line);
        hash[i] = LineHash(line.data(), line.size());
        // Edits far apart make the lines between them dirty too: one that still holds its
        // saved line is kept from it before it is paired anew. An edited one was kept
        // before its edit.
        if (origin[i] >= 0 && hash[i] == savedHash[origin[i]])
            Keep(origin[i], line);
        origin[i] = -1;
    }
    Widen(lo, hi);
    Repair(text, lo, hi);
    first = lo;
    // The line below may have a deletion above it now, or none.
    last = std::min(hi + 1, lines - 1);
    return true;
}

void SavedLines::Repair(const LineSource &text, std::ptrdiff_t lo, std::ptrdiff_t hi) {
    // The lines of [lo, hi] still paired are unedited: each holds its saved line's text.
    const std::vector<std::int32_t> before(origin.begin() + lo, origin.begin() + hi + 1);
    const std::ptrdiff_t savedFirst = lo > 0 ? origin[lo - 1] + 1 : 0;
    const std::ptrdiff_t savedEnd = hi + 1 < Count() ? origin[hi + 1] : SavedCount();
    Pair(lo, hi + 1, savedFirst, savedEnd);
    // A saved line paired before and not now is kept from the line that held it; both
    // pairings run in the saved lines' order.
    std::ptrdiff_t now = lo;
    std::string line;
    for (std::ptrdiff_t i = lo; i <= hi; i++) {
        const std::int32_t was = before[i - lo];
        if (was < 0 || IsKept(was))
            continue;
        while (now <= hi && origin[now] < was)
            now++;
        if (now <= hi && origin[now] == was)
            continue;
        text.Line(i, line);
        Keep(was, line);
    }
}

void SavedLines::Widen(std::ptrdiff_t &lo, std::ptrdiff_t &hi) const noexcept {
    const std::ptrdiff_t lines = Count();
    // Unpaired lines next to the edited ones are paired again with them. So are short
    // runs of paired lines beyond them and the changed lines past those: such a run may
    // pair with other saved lines once the edit is made (a few lines that repeat, moved
    // over or back), while a long run stays where it is.
    std::ptrdiff_t budget = widenBudget;
    while (lo > 0 && origin[lo - 1] < 0)
        lo--;
    while (lo > 0 && budget > 0) {
        std::ptrdiff_t run = lo - 1;
        while (run > 0 && origin[run - 1] >= 0 && origin[run - 1] + 1 == origin[run] && lo - run < longRun)
            run--;
        if (lo - run >= longRun)
            break;
        budget -= lo - run;
        lo = run;
        while (lo > 0 && origin[lo - 1] < 0)
            lo--;
    }
    budget = widenBudget;
    while (hi + 1 < lines && origin[hi + 1] < 0)
        hi++;
    while (hi + 1 < lines && budget > 0) {
        std::ptrdiff_t run = hi + 1;
        while (run + 1 < lines && origin[run + 1] >= 0 && origin[run] + 1 == origin[run + 1] &&
               run - hi < longRun)
            run++;
        if (run - hi >= longRun)
            break;
        budget -= run - hi;
        hi = run;
        while (hi + 1 < lines && origin[hi + 1] < 0)
            hi++;
    }
}

void SavedLines::Pair(std::ptrdiff_t first, std::ptrdiff_t end, std::ptrdiff_t savedFirst,
                      std::ptrdiff_t savedEnd) {
    // The lines below first: of two equal lines where one was added, the new one is the
    // upper, as when Enter at a line's end adds an empty line above an empty line.
    while (first < end && savedFirst < savedEnd && hash[end - 1] == savedHash[savedEnd - 1])
        origin[--end] = static_cast<std::int32_t>(--savedEnd);
    while (first < end && savedFirst < savedEnd && hash[first] == savedHash[savedFirst])
        origin[first++] = static_cast<std::int32_t>(savedFirst++);
    std::fill(origin.begin() + first, origin.begin() + end, -1);
    if (first == end || savedFirst == savedEnd)
        return;

    // The shortest edit script (Myers): x runs over the edited lines, y over the saved.
    const std::uint64_t *a = hash.data() + first;
    const std::uint64_t *b = savedHash.data() + savedFirst;
    const std::ptrdiff_t n = end - first;
    const std::ptrdiff_t m = savedEnd - savedFirst;
    const std::ptrdiff_t limit = std::min(n + m, maxDifferences);
    std::vector<std::ptrdiff_t> v(2 * limit + 3, 0);
    const std::ptrdiff_t mid = limit + 1;
    // trace[d * d + d + k] is v[k] as the round d began, for k in [-d, d].
    std::vector<std::ptrdiff_t> trace;
    std::ptrdiff_t found = -1;
    for (std::ptrdiff_t d = 0; d <= limit && found < 0; d++) {
        trace.insert(trace.end(), v.begin() + mid - d, v.begin() + mid + d + 1);
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = k == -d || (k != d && v[mid + k - 1] < v[mid + k + 1]) ? v[mid + k + 1]
                                                                                       : v[mid + k - 1] + 1;
            std::ptrdiff_t y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                x++;
                y++;
            }
            v[mid + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0)
        return;
    std::ptrdiff_t x = n;
    std::ptrdiff_t y = m;
    for (std::ptrdiff_t d = found; d > 0; d--) {
        const std::ptrdiff_t *before = trace.data() + d * d + d;
        const std::ptrdiff_t k = x - y;
        const bool down = k == -d || (k != d && before[k - 1] < before[k + 1]);
        const std::ptrdiff_t fromK = down ? k + 1 : k - 1;
        const std::ptrdiff_t fromX = before[fromK];
        const std::ptrdiff_t stepX = down ? fromX : fromX + 1;
        while (x > stepX) {
            x--;
            y--;
            origin[first + x] = static_cast<std::int32_t>(savedFirst + y);
        }
        x = fromX;
        y = fromX - fromK;
    }
    while (x > 0 && y > 0) {
        x--;
        y--;
        origin[first + x] = static_cast<std::int32_t>(savedFirst + y);
    }
}

std::uint8_t SavedLines::Mark(std::ptrdiff_t line) const noexcept {
    if (line < 0 || line >= Count())
        return 0;
    const std::int32_t saved = origin[line];
    if (saved < 0)
        return 1;
    return savedChanged[saved] ? 2 : 0;
}

bool SavedLines::Gap(std::ptrdiff_t line) const noexcept {
    ChangedBlock block;
    if (line < 0 || line >= Count() || origin[line] < 0)
        return false;
    return BlockAt(line, block) || (line == Count() - 1 && BlockAt(Count(), block));
}

bool SavedLines::BlockAt(std::ptrdiff_t line, ChangedBlock &block) const noexcept {
    const std::ptrdiff_t lines = Count();
    if (line < 0 || line > lines || lines == 0)
        return false;
    if (line == lines) {
        // Below the last line.
        if (origin[lines - 1] < 0 || origin[lines - 1] + 1 >= SavedCount())
            return false;
        block = {lines, lines, origin[lines - 1] + 1, SavedCount()};
        return true;
    }
    if (origin[line] < 0) {
        std::ptrdiff_t first = line;
        while (first > 0 && origin[first - 1] < 0)
            first--;
        std::ptrdiff_t end = line + 1;
        while (end < lines && origin[end] < 0)
            end++;
        block = {first, end, first > 0 ? origin[first - 1] + 1 : 0, end < lines ? origin[end] : SavedCount()};
        return true;
    }
    const std::ptrdiff_t above = line > 0 ? origin[line - 1] : -1;
    if ((above >= 0 || line == 0) && above + 1 < origin[line]) {
        block = {line, line, above + 1, origin[line]};
        return true;
    }
    return false;
}

std::string SavedLines::SavedText(const ChangedBlock &block, const LineSource &text) const {
    std::string saved;
    AppendSaved(saved, block.savedFirst, block.savedEnd, block.first, text, true);
    return saved;
}

}  // namespace component
