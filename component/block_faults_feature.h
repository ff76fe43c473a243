// The block faults of lexer 90 as Scintilla shows them (block_faults.h), and the messages
// that list them and move between them. While the check is on, the rest of the text is
// styled while the user does nothing: a block left open is found only at the word that
// ends it, often far below what is shown.
#ifndef COMPONENT_BLOCK_FAULTS_FEATURE_H
#define COMPONENT_BLOCK_FAULTS_FEATURE_H

#include "block_faults.h"
#include "feature.h"

namespace component {

class BlockFaultsFeature : public Feature {
public:
    explicit BlockFaultsFeature(FeatureHost &host_);

    bool Handle(const Msg &m, sptr_t &result) override;
    void Modified(const Scintilla::Internal::DocModification &mh) override;
    void DocumentChanged() override;
    void AfterCall(const LexedLines &lexed) override;

private:
    const BlockFaults::List &Faults();

    // Scintilla itself as the display calls it.
    const BlockFaults::Send send;
    BlockFaults faults;
    bool idleStyling = false;
};

}  // namespace component

#endif
