// The states lexer 90 keeps at the lines' ends, each distinct one once.
#include "lexer_builtin.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace component {

namespace {

// The table grows by this many states, or by as many as it kept at its last compaction,
// before the states no line ends in any more are dropped.
constexpr std::size_t compactionSlack = 4096;
constexpr std::uint32_t narrowLimit = 0xFFFF;

}  // namespace

LexerBuiltin::LineStates::Shape LexerBuiltin::LineStates::Shape::Of(const LineInfo &info) noexcept {
    Shape shape;
    shape.stack = info.stack;
    shape.settled = info.settled;
    shape.colourAfter = info.colourAfter;
    shape.colour = info.colour;
    shape.depth = info.depth;
    shape.overflow = info.overflow;
    shape.inString = info.inString;
    shape.comment = info.comment;
    shape.header = info.header;
    shape.headerStep = info.headerStep;
    shape.headerDepth = info.headerDepth;
    shape.headerForward = info.headerForward;
    return shape;
}

namespace {

// A state as the words it is made of.
struct ShapeWords {
    std::uint32_t words[14];
};

}  // namespace

bool LexerBuiltin::LineStates::Shape::operator==(const Shape &other) const noexcept {
    // Compared and hashed as words: every byte is a field's.
    static_assert(std::has_unique_object_representations_v<Shape>, "a state has no padding");
    static_assert(sizeof(Shape) == sizeof(ShapeWords), "a state is made of whole words");
    ShapeWords mine;
    ShapeWords theirs;
    std::memcpy(&mine, this, sizeof(Shape));
    std::memcpy(&theirs, &other, sizeof(Shape));
    // The depth, the flags and the header first: they differ most often.
    if (mine.words[12] != theirs.words[12] || mine.words[13] != theirs.words[13])
        return false;
    std::uint32_t differ = 0;
    for (int i = 0; i < 12; i++)
        differ |= mine.words[i] ^ theirs.words[i];
    return differ == 0;
}

// Of the words that tell the states of a module apart: the eight innermost kinds of most
// stacks, the depth with the flags, the header, the colour.
std::uint32_t LexerBuiltin::LineStates::Shape::Hash() const noexcept {
    ShapeWords shape;
    std::memcpy(&shape, this, sizeof(Shape));
    const std::uint32_t *w = shape.words;
    const std::uint32_t hash = ((w[0] ^ w[10]) * 0x9E3779B1u) ^ ((w[12] + w[1]) * 0x85EBCA77u) ^ (w[13] * 0xC2B2AE3Du);
    return hash ^ (hash >> 16);
}

void LexerBuiltin::LineStates::Ids::Resize(std::size_t count) {
    if (wide)
        wideIds.resize(count, 0);
    else
        narrowIds.resize(count, 0);
}

void LexerBuiltin::LineStates::Ids::Set(Sci_Position line, std::uint32_t id) {
    if (!wide && id > narrowLimit) {
        wideIds.assign(narrowIds.begin(), narrowIds.end());
        std::vector<std::uint16_t>().swap(narrowIds);
        wide = true;
    }
    if (wide)
        wideIds[line] = id;
    else
        narrowIds[line] = static_cast<std::uint16_t>(id);
}

void LexerBuiltin::LineStates::Resize(Sci_Position count) {
    ids.Resize(static_cast<std::size_t>(count));
    while (!headers.empty() && headers.back().line >= count)
        headers.pop_back();
}

LexerBuiltin::LineInfo LexerBuiltin::LineStates::Get(Sci_Position line) const {
    const Shape &shape = shapes[ids[line]];
    LineInfo info;
    info.stack = shape.stack;
    info.settled = shape.settled;
    info.colourAfter = shape.colourAfter;
    info.colour = shape.colour;
    info.headerStart = HeaderStart(line);
    info.depth = shape.depth;
    info.overflow = shape.overflow;
    info.inString = shape.inString;
    info.comment = shape.comment;
    info.header = shape.header;
    info.headerStep = shape.headerStep;
    info.headerDepth = shape.headerDepth;
    info.headerForward = shape.headerForward;
    return info;
}

void LexerBuiltin::LineStates::Set(Sci_Position line, const LineInfo &info) {
    // A line that no longer ends in a header keeps its entry in `headers` unread.
    if (info.headerStep != HeaderStep::none)
        SetHeaderStart(line, info.headerStart);
    const Shape shape = Shape::Of(info);
    if (!(shape == shapes[lastId]))
        lastId = Intern(shape);
    ids.Set(line, lastId);
}

Sci_Position LexerBuiltin::LineStates::HeaderStart(Sci_Position line) const noexcept {
    if (shapes[ids[line]].headerStep == HeaderStep::none)
        return -1;
    const auto at = std::lower_bound(headers.begin(), headers.end(), line,
                                     [](const OpenHeader &header, Sci_Position l) { return header.line < l; });
    return at != headers.end() && at->line == line ? at->start : -1;
}

void LexerBuiltin::LineStates::SetHeaderStart(Sci_Position line, Sci_Position start) {
    if (headers.empty() || headers.back().line < line) {
        headers.push_back({line, start});
        return;
    }
    const auto at = std::lower_bound(headers.begin(), headers.end(), line,
                                     [](const OpenHeader &header, Sci_Position l) { return header.line < l; });
    if (at->line == line)
        at->start = start;
    else
        headers.insert(at, {line, start});
}

std::uint32_t LexerBuiltin::LineStates::Intern(const Shape &shape) {
    if (slots.size() < shapes.size() * 2)
        Rehash(std::max<std::size_t>(slots.size() * 2, 1024));
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = shape.Hash() & mask;
    for (; slots[slot] != 0; slot = (slot + 1) & mask) {
        if (shapes[slots[slot] - 1] == shape)
            return slots[slot] - 1;
    }
    if (shapes.size() >= keptAtCompaction * 2 + compactionSlack) {
        Compact();
        return Intern(shape);
    }
    shapes.push_back(shape);
    slots[slot] = static_cast<std::uint32_t>(shapes.size());
    return slots[slot] - 1;
}

void LexerBuiltin::LineStates::Rehash(std::size_t capacity) {
    slots.assign(capacity, 0);
    const std::size_t mask = capacity - 1;
    for (std::size_t id = 0; id < shapes.size(); id++) {
        std::size_t slot = shapes[id].Hash() & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<std::uint32_t>(id + 1);
    }
}

void LexerBuiltin::LineStates::Compact() {
    // The empty text's state stays first, so that new lines end in it.
    std::vector<std::uint32_t> renumbered(shapes.size(), 0);
    std::vector<Shape> kept{shapes[0]};
    renumbered[0] = 1;
    const auto keep = [&](std::uint32_t id) {
        if (renumbered[id] == 0) {
            kept.push_back(shapes[id]);
            renumbered[id] = static_cast<std::uint32_t>(kept.size());
        }
        return renumbered[id] - 1;
    };
    for (std::size_t line = 0; line < ids.Size(); line++)
        ids.Set(static_cast<Sci_Position>(line), keep(ids[static_cast<Sci_Position>(line)]));
    lastId = 0;
    shapes.swap(kept);
    keptAtCompaction = shapes.size();
    Rehash(slots.size());
}

}  // namespace component
