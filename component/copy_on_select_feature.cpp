#include "copy_on_select_feature.h"

#include "component_ext.h"

using Scintilla::FlagSet;
using Scintilla::ModificationFlags;

namespace component {

bool CopyOnSelectFeature::Handle(const Msg &m, sptr_t &result) {
    if (m.msg != SCI_ENABLECOPYONSELECT)
        return false;
    copy.Enable();
    result = 0;
    return true;
}

void CopyOnSelectFeature::Modified(const Scintilla::Internal::DocModification &mh) {
    // Told before the change itself: Scintilla, a watcher before this one, moves the
    // selection for the change and tells the owner, who may call here meanwhile.
    if (FlagSet(mh.modificationType, ModificationFlags::BeforeInsert) ||
        FlagSet(mh.modificationType, ModificationFlags::BeforeDelete))
        copy.Edited();
}

void CopyOnSelectFeature::StretchEnds(bool byUser) {
    // Whose a new selection is, the user's or the program's, is seen where the two meet:
    // a notification of the user's click may well be answered by a selection of the owner's.
    if (copy.On())
        copy.Seen(host.Sci(SCI_GETSELECTIONSTART), host.Sci(SCI_GETSELECTIONEND), byUser);
}

void CopyOnSelectFeature::AfterCall(const LexedLines &) {
    // While the mouse is still selecting, the selection is not finished yet.
    if (copy.On() && copy.Wants(GetCapture() == host.Window()))
        host.Sci(SCI_COPY);
}

}  // namespace component
