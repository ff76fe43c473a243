// The state file's text: a first line naming the format, one line a module, and a last
// line with the count of modules, so that a file cut short is told from a whole one.
//
//   VexiloState 1
//   M <key> <text hash> <lines> <line>,<column> <line>,<column> <first line> <folds> <bookmarks>
//   end <count>
//
// Fields are separated by tabs, lines end in CR LF, numbers are decimal (the hash is 16
// hexadecimal digits), the two lists are comma-separated ascending lines, maybe empty.
#include "view/state_file.h"

#include <cstdio>
#include <set>

namespace {

const char szHeader[] = "VexiloState 1";
const char szRecord[] = "M";
const char szEnd[] = "end";
// Larger than any module's line count or line length.
const long nNumberLimit = 100000000;

// Asked both on writing and on reading: a tab or a line end inside a key would shift the fields or
// split the record.
bool KeyFits(const std::string &strKey) {
    if (strKey.empty() || strKey.size() > 4096)
        return false;
    for (const char c : strKey) {
        if (c == '\t' || c == '\r' || c == '\n' || c == 0)
            return false;
    }
    return true;
}

void AppendList(std::string &out, const std::vector<int> &lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i)
            out += ',';
        out += std::to_string(lines[i]);
    }
}

// Keeps empty parts: n separators give n + 1 parts, and an empty text gives one empty part, not
// none.
std::vector<std::string> Split(const std::string &text, char cSeparator) {
    std::vector<std::string> parts;
    size_t nStart = 0;
    for (;;) {
        const size_t nAt = text.find(cSeparator, nStart);
        parts.push_back(text.substr(nStart, nAt == std::string::npos ? std::string::npos : nAt - nStart));
        if (nAt == std::string::npos)
            return parts;
        nStart = nAt + 1;
    }
}

bool ParseNumber(const std::string &text, int &nValue) {
    // Nine digits at most, so n stays below 1000000000 and cannot overflow a 32-bit long before
    // the limit is checked.
    if (text.empty() || text.size() > 9)
        return false;
    long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n > nNumberLimit)
        return false;
    nValue = static_cast<int>(n);
    return true;
}

// Takes just what FormatStateFile writes: 16 digits, the letters in lower case.
bool ParseHash(const std::string &text, std::uint64_t &nHash) {
    if (text.size() != 16)
        return false;
    nHash = 0;
    for (const char c : text) {
        int nDigit;
        if (c >= '0' && c <= '9')
            nDigit = c - '0';
        else if (c >= 'a' && c <= 'f')
            nDigit = c - 'a' + 10;
        else
            return false;
        nHash = (nHash << 4) | static_cast<std::uint64_t>(nDigit);
    }
    return true;
}

bool ParsePoint(const std::string &text, int &nLine, int &nColumn) {
    const std::vector<std::string> parts = Split(text, ',');
    return parts.size() == 2 && ParseNumber(parts[0], nLine) && ParseNumber(parts[1], nColumn);
}

// Ascending lines of the module, none past its end.
bool ParseLines(const std::string &text, int nLineCount, std::vector<int> &lines) {
    lines.clear();
    // An empty field is an empty list; Split would make one empty part of it, which ParseNumber
    // refuses.
    if (text.empty())
        return true;
    const std::vector<std::string> parts = Split(text, ',');
    // Strictly ascending lines below nLineCount cannot be more than nLineCount, so a longer list
    // is refused before its numbers are read.
    if (parts.size() > static_cast<size_t>(nLineCount))
        return false;
    for (const std::string &part : parts) {
        int nLine = 0;
        // Equal neighbours fail too: with 10 lines "2,5" passes, while "2,5,5" and "2,10" do not.
        if (!ParseNumber(part, nLine) || nLine >= nLineCount || (!lines.empty() && nLine <= lines.back()))
            return false;
        lines.push_back(nLine);
    }
    return true;
}

bool ParseRecord(const std::string &line, KeptState &state) {
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() != 9 || fields[0] != szRecord || !KeyFits(fields[1]))
        return false;
    state.strKey = fields[1];
    // The order matters: && goes from left to right, and both lists are checked against the line
    // count read from field 3. On failure the state may be left half filled, so the caller must
    // discard it.
    return ParseHash(fields[2], state.nTextHash) && ParseNumber(fields[3], state.nLineCount) &&
           ParsePoint(fields[4], state.nStartLine, state.nStartColumn) &&
           ParsePoint(fields[5], state.nCaretLine, state.nCaretColumn) &&
           ParseNumber(fields[6], state.nFirstVisibleLine) &&
           ParseLines(fields[7], state.nLineCount, state.folded) &&
           ParseLines(fields[8], state.nLineCount, state.bookmarks);
}

}  // namespace

// The states past nKeptStateLimit are dropped from the end, so those to be kept must come first.
// Keys have to differ, since ParseStateFile refuses a file that repeats one.
std::string FormatStateFile(const std::vector<KeptState> &states) {
    std::string out = szHeader;
    out += "\r\n";
    size_t nCount = 0;
    // Sixteen digits and the terminating zero.
    char szHash[17];
    for (const KeptState &state : states) {
        if (nCount == nKeptStateLimit)
            break;
        // Skipped without being counted, so that the last line gives the number of records really
        // written.
        if (!KeyFits(state.strKey))
            continue;
        std::snprintf(szHash, sizeof szHash, "%016llx", static_cast<unsigned long long>(state.nTextHash));
        out += szRecord;
        out += '\t' + state.strKey + '\t' + szHash + '\t' + std::to_string(state.nLineCount) + '\t';
        out += std::to_string(state.nStartLine) + ',' + std::to_string(state.nStartColumn) + '\t';
        out += std::to_string(state.nCaretLine) + ',' + std::to_string(state.nCaretColumn) + '\t';
        out += std::to_string(state.nFirstVisibleLine) + '\t';
        AppendList(out, state.folded);
        out += '\t';
        AppendList(out, state.bookmarks);
        out += "\r\n";
        ++nCount;
    }
    out += std::string(szEnd) + ' ' + std::to_string(nCount) + "\r\n";
    return out;
}

bool ParseStateFile(const std::string &bytes, std::vector<KeptState> &states) {
    states.clear();
    if (bytes.size() > nStateFileMaxSize || bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        return false;
    // The final line end is cut off first, or Split would return an empty part behind the "end"
    // line.
    std::vector<std::string> lines = Split(bytes.substr(0, bytes.size() - 2), '\n');
    // Every line but the last, whose CR LF is gone already, ends in its CR.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].empty() || lines[i].back() != '\r')
            return false;
        lines[i].pop_back();
    }
    // The size is checked first, as size() - 2 would wrap round for a single line. Header and end
    // line are the two taken off: four lines hold two records.
    if (lines.size() < 2 || lines.front() != szHeader || lines.size() - 2 > nKeptStateLimit)
        return false;
    int nCount = -1;
    const std::string &last = lines.back();
    // sizeof szEnd is 4 as it counts the terminating zero, which equals the length of "end" with
    // its space; the number therefore starts at index 4.
    if (last.compare(0, sizeof szEnd, std::string(szEnd) + ' ') != 0 ||
        !ParseNumber(last.substr(sizeof szEnd), nCount) || static_cast<size_t>(nCount) != lines.size() - 2)
        return false;
    std::set<std::string> keys;
    // Records are gathered apart and swapped in at the end, so one bad record leaves the caller
    // with an empty list, not with part of the file.
    std::vector<KeptState> parsed(lines.size() - 2);
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        KeptState &state = parsed[i - 1];
        if (!ParseRecord(lines[i], state) || !keys.insert(state.strKey).second)
            return false;
    }
    states.swap(parsed);
    return true;
}
