// The process's record of where each module was left, behind the configuration's state
// file: read at the first opening of a module, written whenever a module's window
// closes (so at the Configurator's end too, which closes them all).
#pragma once

#include <afx.h>

#include <string>
#include <vector>

#include "view/state_file.h"

class CKeptStates {
public:
    // The module's record, or null. The first call reads the file.
    const KeptState *Find(const CString &strKey);
    // The module's record of this run, ahead of the others.
    void Keep(const KeptState &state);
    // Writes the file whole: this run's records over what the file holds now, so that
    // another process's modules stay and, for a module both had, the later write wins.
    // FALSE, with the system's error code in *pdwError, when the file could not be written.
    BOOL Write(DWORD *pdwError = NULL);
    // After a save of the configuration: this run's markers of lines changed since the
    // last save count as changed before it.
    void MarkSaved();
    // Forgets everything; the next Find reads the file again.
    void Reset();
    // Config\VexiloState.dat beside the settings file; empty without one.
    static CString FilePath();

private:
    void Load();
    std::vector<KeptState> ReadRecords();

    bool m_bLoaded = false;
    std::vector<KeptState> m_states;  // most recent first
};

extern CKeptStates g_keptStates;
