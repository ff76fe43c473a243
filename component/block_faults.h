// The faults of lexer 90's block check as the user sees them: the words underlined with an
// indicator of their own, their lines marked in the bookmark margin; and the answers to the
// messages that list them and move between them.
#ifndef COMPONENT_BLOCK_FAULTS_H
#define COMPONENT_BLOCK_FAULTS_H

#include <functional>
#include <vector>

#include "Scintilla.h"

#include "component_ext.h"
#include "lexer_builtin.h"

namespace component {

class BlockFaults {
public:
    using Send = std::function<sptr_t(unsigned int, uptr_t, sptr_t)>;
    using List = std::vector<LexerBuiltin::Fault>;

    // The indicator's and the marker's look, in the colour the owner may change.
    static void Define(const Send &send);
    // Shows the faults of the lexer's version instead of those shown, when they differ;
    // true when they did.
    bool Show(const List &faults, unsigned int version, const Send &send);
    bool ShowsVersion(unsigned int version) const noexcept { return version == shownVersion; }
    void Clear(const Send &send) { Show({}, 0, send); }
    bool Showing() const noexcept { return !shown.empty(); }

    // SCI_GETBLOCKFAULT, SCI_NEXTBLOCKFAULT, SCI_PREVBLOCKFAULT.
    static sptr_t Get(const List &faults, uptr_t index, Sci_BlockFault *out);
    static sptr_t Next(const List &faults, Sci_Position line, bool forward, const Send &send);

private:
    struct Mark {
        Sci_Position position;
        Sci_Position length;
        int kind;
        int block;
        Sci_Position related;
        bool operator==(const Mark &other) const noexcept {
            return position == other.position && length == other.length && kind == other.kind &&
                   block == other.block && related == other.related;
        }
    };
    std::vector<Mark> shown;
    unsigned int shownVersion = 0;
};

}  // namespace component

#endif
