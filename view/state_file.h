// Where each module was left: the records of the state file of a configuration, and
// their text form. The file is the configuration's own (Config\VexiloState.dat beside
// the settings), so it is read as anybody may have left it: anything that is not a
// whole file of this format counts as no file at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/text_hash.h"

// A module as its last window left it.
struct KeptState {
    std::string strKey;          // the ModuleKey
    std::uint64_t nTextHash = 0;  // of the text the state belongs to
    int nLineCount = 0;
    // The host's selection: the point it started at and the caret (x column, y line).
    int nStartLine = 0, nStartColumn = 0;
    int nCaretLine = 0, nCaretColumn = 0;
    int nFirstVisibleLine = 0;    // a line of the document, not of the display
    std::vector<int> folded;      // header lines of the folded blocks, ascending
    std::vector<int> bookmarks;   // ascending

    // Within the run only: the host forgets unsaved changes at a restart, so the
    // markers would be wrong after one, and overtype is the moment's mode.
    bool bThisRun = false;
    bool bOvertype = false;
    std::vector<unsigned char> marks;  // one marker byte a line, or empty
};

// The number of modules the file keeps; the ones left longest ago go first.
const size_t nKeptStateLimit = 1000;
// A file above this size is no state file of ours.
const size_t nStateFileMaxSize = 64u << 20;

// The records, most recent first, as the file's bytes; records past the limit and keys
// the format cannot hold are left out.
std::string FormatStateFile(const std::vector<KeptState> &states);
// The records of a whole, sound file, most recent first; false, with none, for
// anything else (damaged, cut short, foreign, of another version).
bool ParseStateFile(const std::string &bytes, std::vector<KeptState> &states);
