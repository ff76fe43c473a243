#include "block_faults_feature.h"

#include "lexer_builtin.h"

using Scintilla::FlagSet;
using Scintilla::ModificationFlags;

namespace component {

namespace {

const BlockFaults::List noFaults;

}  // namespace

BlockFaultsFeature::BlockFaultsFeature(FeatureHost &host_)
    : Feature(host_), send([this](unsigned int m, uptr_t w, sptr_t l) { return host.Sci(m, w, l); }) {
    BlockFaults::Define(send);
}

const BlockFaults::List &BlockFaultsFeature::Faults() {
    LexerBuiltin *lexer = host.OwnLexer();
    return lexer ? lexer->Faults() : noFaults;
}

bool BlockFaultsFeature::Handle(const Msg &m, sptr_t &result) {
    switch (m.msg) {
    case SCI_GETBLOCKFAULT:
        result = BlockFaults::Get(Faults(), m.wParam, reinterpret_cast<Sci_BlockFault *>(m.lParam));
        return true;
    case SCI_NEXTBLOCKFAULT:
    case SCI_PREVBLOCKFAULT:
        result = BlockFaults::Next(Faults(), static_cast<Sci_Position>(m.wParam), m.msg == SCI_NEXTBLOCKFAULT, send);
        return true;
    case SCI_SETILEXER:
        faults.Clear(send);
        return false;
    }
    return false;
}

// What lexing found on the changed line and below is no longer known: its words may
// have moved.
void BlockFaultsFeature::Modified(const Scintilla::Internal::DocModification &mh) {
    if (!FlagSet(mh.modificationType, ModificationFlags::InsertText) &&
        !FlagSet(mh.modificationType, ModificationFlags::DeleteText))
        return;
    Scintilla::Internal::Document *doc = host.Doc();
    LexerBuiltin *lexer = host.OwnLexer();
    if (doc && lexer)
        lexer->ForgetFaultsFoundFrom(doc->SciLineFromPosition(mh.position));
}

void BlockFaultsFeature::DocumentChanged() {
    faults.Clear(send);
}

// Once the whole text is styled: until then a block left open above may still be found
// closed further down, and the marks shown stay as they are, moving with the text.
void BlockFaultsFeature::AfterCall(const LexedLines &) {
    LexerBuiltin *lexer = host.OwnLexer();
    const bool checking = lexer && lexer->ChecksBlocks();
    if (checking != idleStyling) {
        host.Sci(SCI_SETIDLESTYLING, checking ? SC_IDLESTYLING_AFTERVISIBLE : SC_IDLESTYLING_NONE);
        idleStyling = checking;
    }
    if (!lexer) {
        if (faults.Showing())
            faults.Clear(send);
        return;
    }
    Scintilla::Internal::Document *doc = host.Doc();
    if (faults.ShowsVersion(lexer->FaultsVersion()) || !doc || doc->GetEndStyled() < doc->Length())
        return;
    if (faults.Show(lexer->Faults(), lexer->FaultsVersion(), send)) {
        SCNotification scn{};
        scn.nmhdr.code = SCN_BLOCKFAULTS;
        host.Notify(scn);
    }
}

}  // namespace component
