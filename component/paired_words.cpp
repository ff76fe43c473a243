/*
 * Finds the partner of the block word at a position and keeps a found pair in step with edits.
 * FindPairedWords takes the word around the position, checks its role and style, and hands it to
 * FindPartner, which picks a direction and a way of counting by that role. The scanner supplies
 * the words one by one, each search going on from the edge of the last word. Conditions, loops and
 * try blocks are counted by depth, while procedures are matched without nesting. PairedWords holds
 * plain positions, so Shift has to see each insertion and deletion for them to stay true.
 */
#include "paired_words.h"

#include <algorithm>
#include <string>

#include "block_words.h"
#include "component_ext.h"
#include "text1251.h"

namespace component {

namespace {

// Styling runs this many positions ahead of the one asked about, so a long walk styles the text in
// steps and not again at each word.
constexpr Sci_Position styleAhead = 4096;

// A start of -1 means that no word was found, and the search loops end on it. The end is the
// position just past the last character.
struct Word {
    Sci_Position start = -1;
    Sci_Position end = -1;
    BlockWord role = BlockWord::none;
};

// Walks the keywords of a styled document, skipping strings and comments by their style.
class KeywordScanner {
public:
    explicit KeywordScanner(Scintilla::Internal::Document &doc_) : doc(doc_) {}

    unsigned char At(Sci_Position pos) const { return static_cast<unsigned char>(doc.CharAt(pos)); }
    // Both styles count, since a word already highlighted must still be found as a keyword when
    // the caret moves. Although const, the call may style more of the document.
    bool IsKeywordStyle(Sci_Position pos) const {
        // Style only as far as the walk goes: the partner is usually near, the text long.
        if (pos >= doc.GetEndStyled())
            doc.EnsureStyledTo(std::min(doc.Length(), pos + styleAhead));
        const int style = static_cast<unsigned char>(doc.StyleAt(pos));
        return style == SCE_1C_KEYWORD || style == STYLE_PAIREDWORD;
    }
    Word WordAround(Sci_Position pos) const {
        Word word;
        const Sci_Position length = doc.Length();
        if (pos < 0 || pos > length)
            return word;
        Sci_Position start = pos;
        // A caret just after a word belongs to it: with a word at 0 to 4 and a space at 4, a caret
        // at 4 steps back to 3 and the walk left ends at 0. At the end of the text there is no
        // character to test, so it steps back there too.
        if (start >= length || !IsWordChar1251(At(start)))
            start--;
        if (start < 0 || !IsWordChar1251(At(start)))
            return word;
        while (start > 0 && IsWordChar1251(At(start - 1)))
            start--;
        Sci_Position end = start;
        while (end < length && IsWordChar1251(At(end)))
            end++;
        return Make(start, end);
    }
    // The next keyword that starts at or after pos; an empty word at the end.
    Word Next(Sci_Position pos) const {
        const Sci_Position length = doc.Length();
        while (pos < length) {
            // The style is asked last because asking may set off styling; the character tests
            // before it leave only the starts of words.
            if (IsWordStart1251(At(pos)) && (pos == 0 || !IsWordChar1251(At(pos - 1))) && IsKeywordStyle(pos)) {
                Sci_Position end = pos;
                while (end < length && IsWordChar1251(At(end)))
                    end++;
                Word word = Make(pos, end);
                if (word.role != BlockWord::none)
                    return word;
                pos = end;
            } else {
                pos++;
            }
        }
        return Word();
    }
    // The nearest keyword that ends at or before pos.
    Word Previous(Sci_Position pos) const {
        while (pos > 0) {
            // Here pos is the end of a candidate word, so the style is read from its last
            // character, at pos - 1.
            if (IsWordChar1251(At(pos - 1)) && IsKeywordStyle(pos - 1) &&
                (pos == doc.Length() || !IsWordChar1251(At(pos)))) {
                Sci_Position start = pos - 1;
                while (start > 0 && IsWordChar1251(At(start - 1)))
                    start--;
                Word word = Make(start, pos);
                if (word.role != BlockWord::none)
                    return word;
                pos = start;
            } else {
                pos--;
            }
        }
        return Word();
    }
    // A declaration "Процедура Имя() Далее" has no body and no partner.
    bool IsForward(const Word &opener) const {
        // The search is held to the opener's own line and also ends at another procedure word, so
        // a later declaration on that line cannot lend its Далее to this one.
        const Sci_Position lineEnd = doc.LineEnd(doc.SciLineFromPosition(opener.start));
        for (Word word = Next(opener.end); word.start >= 0 && word.start < lineEnd; word = Next(word.end)) {
            if (word.role == BlockWord::forward)
                return true;
            if (word.role == BlockWord::procedureOpen || word.role == BlockWord::procedureClose)
                break;
        }
        return false;
    }

private:
    Word Make(Sci_Position start, Sci_Position end) const {
        Word word;
        word.start = start;
        word.end = end;
        // A method or field after a dot is never a block word.
        if (start > 0 && At(start - 1) == '.')
            return word;
        std::string text;
        // At most 17 characters are copied, however long the identifier is, and lower case makes
        // the spelling in the text's own letter case irrelevant.
        for (Sci_Position pos = start; pos < end && text.size() <= 16; pos++)
            text.push_back(static_cast<char>(LowerCase1251(At(pos))));
        word.role = ClassifyBlockWord(text);
        return word;
    }
    Scintilla::Internal::Document &doc;
};

bool IsProcedureWord(BlockWord role) noexcept {
    return role == BlockWord::procedureOpen || role == BlockWord::procedureClose;
}

// Forward from an opener: the closer at depth 0, counting `open` words on the way.
Word FindForward(const KeywordScanner &scan, Word from, BlockWord open, BlockWord close, int depth) {
    for (Word word = scan.Next(from.end); word.start >= 0; word = scan.Next(word.end)) {
        // An unclosed block gets no partner at all rather than a closer from the next procedure.
        if (IsProcedureWord(word.role))
            break;
        if (word.role == open) {
            depth++;
        } else if (word.role == close) {
            // From an Если the depth starts at 1: an inner Если makes it 2, the inner КонецЕсли
            // takes it back to 1, and the next КонецЕсли is the partner. From a Пока it starts at
            // 0 and the loop's own Цикл makes it 1.
            if (depth <= 1)
                return word;
            depth--;
        }
    }
    return Word();
}

// Backward from a closer or a middle word: the opener at depth 0, counting `close` words.
Word FindBackward(const KeywordScanner &scan, Word from, BlockWord open, BlockWord close) {
    int depth = 0;
    for (Word word = scan.Previous(from.start); word.start >= 0; word = scan.Previous(word.start)) {
        if (IsProcedureWord(word.role))
            break;
        if (word.role == close) {
            depth++;
        } else if (word.role == open) {
            // From the last word of Если Если КонецЕсли КонецЕсли, the inner closer makes the
            // depth 1, the inner opener takes it back to 0, and the outer opener is returned.
            if (depth == 0)
                return word;
            depth--;
        }
    }
    return Word();
}

// Openers lead forward to their closer; closers and middle words lead back to the opener, so a
// middle word is never itself returned as a partner.
Word FindPartner(const KeywordScanner &scan, const Word &word) {
    switch (word.role) {
    case BlockWord::procedureOpen: {
        if (scan.IsForward(word))
            return Word();
        for (Word next = scan.Next(word.end); next.start >= 0; next = scan.Next(next.end)) {
            if (next.role == BlockWord::procedureClose)
                return next;
            // Forward declarations are passed over, but a second opener with a body means that the
            // first has no closer of its own.
            if (next.role == BlockWord::procedureOpen && !scan.IsForward(next))
                break;
        }
        return Word();
    }
    case BlockWord::procedureClose:
        for (Word previous = scan.Previous(word.start); previous.start >= 0;
             previous = scan.Previous(previous.start)) {
            // A closer met before an opener with a body ends the search: that opener would belong
            // to the other closer.
            if (previous.role == BlockWord::procedureClose)
                break;
            if (previous.role == BlockWord::procedureOpen && !scan.IsForward(previous))
                return previous;
        }
        return Word();
    case BlockWord::conditionOpen:
        return FindForward(scan, word, BlockWord::conditionOpen, BlockWord::conditionClose, 1);
    case BlockWord::conditionBranch:
    case BlockWord::conditionClose:
        return FindBackward(scan, word, BlockWord::conditionOpen, BlockWord::conditionClose);
    case BlockWord::loopOpen:
        // Пока/Для … Цикл … КонецЦикла: the loop is counted by its Цикл.
        return FindForward(scan, word, BlockWord::loopBody, BlockWord::loopClose, 0);
    case BlockWord::loopBody:
        return FindForward(scan, word, BlockWord::loopBody, BlockWord::loopClose, 1);
    case BlockWord::loopClose:
        return FindBackward(scan, word, BlockWord::loopBody, BlockWord::loopClose);
    case BlockWord::tryOpen:
        return FindForward(scan, word, BlockWord::tryOpen, BlockWord::tryClose, 1);
    case BlockWord::tryExcept:
    case BlockWord::tryClose:
        return FindBackward(scan, word, BlockWord::tryOpen, BlockWord::tryClose);
    case BlockWord::forward:
    case BlockWord::none:
        break;
    }
    return Word();
}

}  // namespace

// The order counts: moving the caret from Если to its КонецЕсли swaps the two ranges, which makes
// a different pair.
bool PairedWords::Same(const Ranges &other) const noexcept {
    for (size_t i = 0; i < ranges.size(); i++) {
        if (ranges[i].start != other[i].start || ranges[i].length != other[i].length)
            return false;
    }
    return true;
}

bool PairedWords::Shift(Sci_Position position, Sci_Position length, bool inserted) noexcept {
    if (Empty())
        return false;
    for (LexerBuiltin::WordRange &range : ranges) {
        if (range.start < 0)
            continue;
        // For a word at 10 of length 4, inserting 3 characters at 10 moves it to 13, inserting at
        // 12 splits it and drops it, and inserting at 14 leaves it alone.
        if (inserted) {
            if (position <= range.start)
                range.start += length;
            else if (position < range.start + range.length)
                range = LexerBuiltin::WordRange();
        } else {
            // For the same word, deleting 3 characters from 7 ends at 10 and moves it to 7, while
            // deleting 3 from 8 reaches its first character and drops it.
            if (position + length <= range.start)
                range.start -= length;
            else if (position < range.start + range.length)
                range = LexerBuiltin::WordRange();
        }
    }
    return true;
}

bool FindPairedWords(Scintilla::Internal::Document &doc, Sci_Position position, PairedWords::Ranges &pair) {
    const KeywordScanner scan(doc);
    const Word word = scan.WordAround(position);
    // The role is tested before the style, so a caret in an ordinary word causes no styling. On
    // each failure pair is left as the caller passed it.
    if (word.start < 0 || word.role == BlockWord::none || !scan.IsKeywordStyle(word.start))
        return false;
    const Word partner = FindPartner(scan, word);
    if (partner.start < 0)
        return false;
    pair = {LexerBuiltin::WordRange{word.start, word.end - word.start},
            LexerBuiltin::WordRange{partner.start, partner.end - partner.start}};
    return true;
}

}  // namespace component
