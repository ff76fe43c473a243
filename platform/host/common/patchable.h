// Routines that the plug-in patches at their first bytes: each is a function of its
// own (never inlined, cloned or merged with a look-alike), starts on a 16-byte
// boundary so that the 8 bytes written over it stay inside it, and is reached at its
// entry by every caller. The libraries are also built with -fno-ipa-icf and
// -falign-functions=16.
#pragma once

#define HOST_PATCHABLE __attribute__((noipa, aligned(16)))
