// Where modules were left, for a configuration of 1,000 modules: the state file written
// when the Configurator closes (the records of this run over what the file holds, then
// the atomic write) and read at the first opening of a module, against writing and
// reading the same bytes once.
#include "cases.h"

#include <cstdio>
#include <string>

#include "plugin/plugin.h"
#include "view/atomic_file.h"
#include "view/kept_states.h"

namespace bench {

namespace {

// A module of about 2,000 lines as its window left it: a caret, two dozen folded blocks
// and a few bookmarks.
KeptState ModuleLeft(int index) {
    KeptState state;
    state.strKey = "Документ.Накладная" + std::to_string(index) + ".МодульДокумента";
    state.nTextHash = 0x9E3779B97F4A7C15ull * static_cast<unsigned>(index + 1);
    state.nLineCount = 2000;
    state.nStartLine = state.nCaretLine = 1000 + index % 900;
    state.nStartColumn = state.nCaretColumn = 5;
    state.nFirstVisibleLine = state.nCaretLine - 20;
    for (int line = 10; line < 2000; line += 80)
        state.folded.push_back(line);
    for (int line = 100; line < 2000; line += 400)
        state.bookmarks.push_back(line);
    return state;
}

}  // namespace

void RunStateFile(Context &context) {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof(temp), temp);
    const std::string folder = std::string(temp) + "vexilo-bench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    const CString settingsPath = g_strSettingsPath;
    g_strSettingsPath = (folder + "Vexilo.ini").c_str();
    const std::string path = static_cast<LPCSTR>(CKeptStates::FilePath());
    const std::string copy = folder + "StateCopy.dat";
    const int modules = static_cast<int>(nKeptStateLimit);

    // Every module was opened in this run; the file already holds all of them.
    auto keepAll = [&](CKeptStates &states) {
        for (int i = 0; i < modules; i++)
            states.Keep(ModuleLeft(i));
    };
    {
        CKeptStates states;
        keepAll(states);
        states.Write();
    }
    std::string bytes;
    ReadFileBounded(path.c_str(), nStateFileMaxSize, bytes);
    context.report.Compare("state.write", modules,
                           {
                               {"state file written at exit", [&] {
                                    CKeptStates states;
                                    keepAll(states);
                                    const double start = NowMs();
                                    states.Write();
                                    return NowMs() - start;
                                }},
                               {"the same bytes written atomically", [&] {
                                    const double start = NowMs();
                                    WriteFileAtomically(copy.c_str(), bytes.data(), bytes.size());
                                    return NowMs() - start;
                                }},
                           },
                           1, context.repeats);
    context.report.Compare("state.read", modules,
                           {
                               {"state file at the first opening", [&] {
                                    CKeptStates states;
                                    const double start = NowMs();
                                    states.Find("Документ.Накладная500.МодульДокумента");
                                    return NowMs() - start;
                                }},
                               {"the same bytes read", [&] {
                                    std::string read;
                                    const double start = NowMs();
                                    ReadFileBounded(copy.c_str(), nStateFileMaxSize, read);
                                    return NowMs() - start;
                                }},
                           },
                           1, context.repeats);
    std::printf("state file of %d modules: %zu bytes\n", modules, bytes.size());
    DeleteFileA(path.c_str());
    DeleteFileA(copy.c_str());
    g_strSettingsPath = settingsPath;
}

}  // namespace bench
