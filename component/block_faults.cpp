/*
 * Draws a lexer's block faults as squiggles and line markers through a send callback, and answers
 * questions about such a list. Show remembers the marks it last drew and redraws when the new list
 * differs from them. Get and Next keep no state and read the list they are handed.
 */
#include "block_faults.h"

#include <algorithm>

namespace component {

void BlockFaults::Define(const Send &send) {
    send(SCI_INDICSETSTYLE, INDICATOR_BLOCKFAULT, INDIC_SQUIGGLE);
    send(SCI_INDICSETFORE, INDICATOR_BLOCKFAULT, 0x0000FF);
    send(SCI_MARKERDEFINE, MARKER_BLOCKFAULT, SC_MARK_SHORTARROW);
    send(SCI_MARKERSETBACK, MARKER_BLOCKFAULT, 0x0000FF);
    send(SCI_MARKERSETFORE, MARKER_BLOCKFAULT, 0x000080);
}

bool BlockFaults::Show(const List &faults, unsigned int version, const Send &send) {
    // Noted even when the marks turn out equal, so that ShowsVersion lets the caller skip this
    // version.
    shownVersion = version;
    std::vector<Mark> wanted;
    wanted.reserve(faults.size());
    for (const LexerBuiltin::Fault &fault : faults)
        wanted.push_back({fault.position, fault.length, fault.kind, fault.block, fault.related});
    if (wanted == shown)
        return false;
    const sptr_t length = send(SCI_GETLENGTH, 0, 0);
    send(SCI_SETINDICATORCURRENT, INDICATOR_BLOCKFAULT, 0);
    if (!shown.empty())
        send(SCI_INDICATORCLEARRANGE, 0, length);
    if (!shown.empty())
        send(SCI_MARKERDELETEALL, MARKER_BLOCKFAULT, 0);
    sptr_t lastLine = -1;
    for (const Mark &mark : wanted) {
        if (mark.position < 0 || mark.position + mark.length > length)
            continue;
        send(SCI_INDICATORFILLRANGE, static_cast<uptr_t>(mark.position), mark.length);
        const sptr_t line = send(SCI_LINEFROMPOSITION, static_cast<uptr_t>(mark.position), 0);
        // Scintilla would add the marker a second time for the next fault on the same line.
        if (line != lastLine)
            send(SCI_MARKERADD, static_cast<uptr_t>(line), MARKER_BLOCKFAULT);
        lastLine = line;
    }
    shown = std::move(wanted);
    return true;
}

sptr_t BlockFaults::Get(const List &faults, uptr_t index, Sci_BlockFault *out) {
    // The count is returned in any case, so a null out serves to ask for it.
    if (out && index < faults.size()) {
        const LexerBuiltin::Fault &fault = faults[index];
        *out = {fault.position, fault.length, fault.kind, fault.block, fault.related};
    }
    return static_cast<sptr_t>(faults.size());
}

sptr_t BlockFaults::Next(const List &faults, Sci_Position line, bool forward, const Send &send) {
    if (faults.empty())
        return -1;
    std::vector<sptr_t> lines;
    lines.reserve(faults.size());
    for (const LexerBuiltin::Fault &fault : faults)
        lines.push_back(send(SCI_LINEFROMPOSITION, static_cast<uptr_t>(fault.position), 0));
    if (forward) {
        const auto after = std::upper_bound(lines.begin(), lines.end(), line);
        return after != lines.end() ? *after : lines.front();
    }
    const auto before = std::lower_bound(lines.begin(), lines.end(), line);
    return before != lines.begin() ? *(before - 1) : lines.back();
}

}  // namespace component
