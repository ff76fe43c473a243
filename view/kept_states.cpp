// Where each module was left, kept for the process and in the configuration's file.
#include "view/kept_states.h"

#include <set>

#include "plugin/plugin.h"
#include "view/atomic_file.h"

CKeptStates g_keptStates;

CString CKeptStates::FilePath() {
    const int nSlash = g_strSettingsPath.ReverseFind('\\');
    if (nSlash < 0)
        return CString();
    return g_strSettingsPath.Left(nSlash + 1) + "VexiloState.dat";
}

std::vector<KeptState> CKeptStates::ReadRecords() {
    std::vector<KeptState> states;
    const CString strPath = FilePath();
    std::string bytes;
    // Damaged or foreign, the file counts as none; the next write replaces it whole.
    if (strPath.IsEmpty() || ReadFileBounded(strPath, nStateFileMaxSize, bytes) != rfRead ||
        !ParseStateFile(bytes, states))
        states.clear();
    return states;
}

void CKeptStates::Load() {
    if (m_bLoaded)
        return;
    // Set before the read, so a missing or damaged file is tried once and not again at each Find
    // until Reset.
    m_bLoaded = true;
    m_states = ReadRecords();
}

// The pointer leads into m_states and is good only until the next Keep, Write or Reset, which
// rearrange or empty the vector.
const KeptState *CKeptStates::Find(const CString &strKey) {
    Load();
    const std::string key(strKey);
    for (const KeptState &state : m_states) {
        if (state.strKey == key)
            return &state;
    }
    return NULL;
}

// The argument must not be a record of m_states itself: the erase would shift or destroy it before
// it is copied in.
void CKeptStates::Keep(const KeptState &state) {
    Load();
    for (size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].strKey == state.strKey) {
            m_states.erase(m_states.begin() + static_cast<long>(i));
            break;
        }
    }
    m_states.insert(m_states.begin(), state);
    m_states.front().bThisRun = true;
}

BOOL CKeptStates::Write(DWORD *pdwError) {
    Load();
    const CString strPath = FilePath();
    if (strPath.IsEmpty()) {
        if (pdwError)
            *pdwError = ERROR_PATH_NOT_FOUND;
        return FALSE;
    }
    // This run's records go in first and claim their keys, so the file's record of the same module
    // is skipped below: with A and B from this run and B and C in the file, the result is A, B, C.
    std::vector<KeptState> merged;
    std::set<std::string> keys;
    for (const KeptState &state : m_states) {
        if (state.bThisRun) {
            merged.push_back(state);
            keys.insert(state.strKey);
        }
    }
    std::vector<KeptState> others = ReadRecords();
    // A file damaged since it was read leaves the records read at the start.
    if (others.empty()) {
        for (const KeptState &state : m_states) {
            if (!state.bThisRun)
                others.push_back(state);
        }
    }
    for (KeptState &state : others) {
        if (merged.size() == nKeptStateLimit)
            break;
        if (keys.insert(state.strKey).second)
            merged.push_back(std::move(state));
    }
    // The first loop does not check the limit, so this run's records alone may pass it; the cut
    // drops those at the tail, kept longest ago.
    if (merged.size() > nKeptStateLimit)
        merged.resize(nKeptStateLimit);
    // The merged list is in memory before the write, so it stays there even when the write fails.
    m_states.swap(merged);
    const std::string bytes = FormatStateFile(m_states);
    return WriteFileAtomically(strPath, bytes.data(), bytes.size(), pdwError);
}

void CKeptStates::MarkSaved() {
    for (KeptState &state : m_states) {
        // Zero stays zero and any other mark becomes 2: 0, 1, 2 turn into 0, 2, 2.
        for (unsigned char &mark : state.marks) {
            if (mark)
                mark = 2;
        }
    }
}

void CKeptStates::Reset() {
    m_bLoaded = false;
    m_states.clear();
}
