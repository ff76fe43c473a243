// The characters typed through the host's editor rather than into the component: word
// characters, blanks and the few punctuation and control keys the host's own typing
// rules handle (indentation, line breaks, deletion).
#pragma once

#include <windows.h>

BOOL IsTypedThroughHost(UINT nChar);

// The component's own bindings of the keys whose characters go to the host: Scintilla
// would act on them at the key-down already, and the host's insertion would double it.
struct HostKeyBinding {
    int nKey;
    int nModifiers;
};
extern const HostKeyBinding g_aHostKeyBindings[];
extern const int g_nHostKeyBindings;
