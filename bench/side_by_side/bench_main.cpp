// The side-by-side benchmark: our plug-in and component against plain Scintilla, each case
// in this one process next to its reference. Prints the table to standard output.
//   side_by_side_bench.exe [--repeats N] [--keys N] [--sizes 1000,10000,...] [--cases open,fold,...]
//                          [--module FILE] [--only VARIANT] [--data FILE] [--profile FILE]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "cases.h"
#include "editors.h"
#include "module_gen.h"
#include "profiler.h"

#include "intercept/method_wrapper.h"
#include "plugin/plugin.h"
#include "settings/settings.h"

namespace {

// Empty items are dropped, so "1000,,5000," gives just "1000" and "5000", and an empty argument
// gives an empty list. The callers differ on that last case: for --sizes it ends the run at the
// check below the options, for --cases it selects every case.
std::vector<std::string> Split(const char *list) {
    std::vector<std::string> items;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty())
            items.push_back(item);
    return items;
}

// Appends to what the text already holds, so the caller passes an empty string. Binary mode keeps
// each "\r\n" as two bytes, as the editors are to get it.
bool ReadModule(const char *path, std::string &text) {
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return false;
    char buffer[65536];
    // Each pass appends the n bytes really read, so a last short block adds no stale buffer bytes:
    // a file of 150,000 bytes comes in as 65,536, 65,536 and 18,928.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return true;
}

// No list at all means every case. Otherwise the whole name must match: "open" does not select
// "open.global".
bool Wanted(const std::vector<std::string> &cases, const char *name) {
    if (cases.empty())
        return true;
    for (const std::string &c : cases)
        if (c == name)
            return true;
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    bench::Context context;
    context.sizes = {1000, 10000, 50000, 200000};
    std::vector<std::string> cases;
    const char *dataPath = nullptr;
    const char *profilePath = nullptr;
    const char *modulePath = nullptr;
    // Options come in pairs of name and value. The bound i + 1 < argc guarantees that argv[i + 1]
    // exists in every branch below.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--repeats") == 0) {
            // A value that is no number becomes 0 here, which the check after the loop turns down.
            context.repeats = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--keys") == 0) {
            context.keys = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--sizes") == 0) {
            // The given sizes replace the defaults instead of adding to them. Their order counts:
            // RunFolding takes the last one as its largest module, so they should ascend.
            context.sizes.clear();
            for (const std::string &size : Split(argv[i + 1]))
                context.sizes.push_back(std::atoi(size.c_str()));
        } else if (std::strcmp(argv[i], "--cases") == 0) {
            cases = Split(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--data") == 0) {
            dataPath = argv[i + 1];
        } else if (std::strcmp(argv[i], "--module") == 0) {
            modulePath = argv[i + 1];
        } else if (std::strcmp(argv[i], "--only") == 0) {
            context.report.OnlyVariants(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--profile") == 0) {
            profilePath = argv[i + 1];
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // Cases rely on this: RunFolding calls sizes.back(), which needs at least one element. Exit
    // code 2 stands for a bad command line, 1 for a failure while setting up or writing the data.
    if (context.repeats < 1 || context.keys < 1 || context.sizes.empty()) {
        std::fprintf(stderr, "nothing to measure\n");
        return 2;
    }

    if (!bench::RegisterPlainScintilla()) {
        std::fprintf(stderr, "plain Scintilla could not be registered\n");
        return 1;
    }
    // Loading the library registers the "Scintilla" window class, so it has to come before any
    // case creates an editor of that class.
    if (!LoadLibraryA("Scintilla.dll")) {
        std::fprintf(stderr, "Scintilla.dll not found\n");
        return 1;
    }
    // The plug-in's default settings: no settings file is read.
    g_hInstance = GetModuleHandleA(nullptr);
    g_strSettingsPath = "C:\\vexilo-bench-no-such-dir\\Vexilo.ini";
    // RunCompletion switches MarkOccurrences through this pointer, so it must be set before the
    // cases run.
    g_pSettings = new CSettingsDlg;
    g_pSettings->LoadSettings();
    // The host's routines patched as after the plug-in's attach, so that the host's changes
    // reach the component.
    InstallHooks();

    // Visible because the cases time repaints of its child editors, and Windows sends no paint to
    // children of a hidden window.
    context.parent = CreateWindowExA(0, "STATIC", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 820, 640,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (modulePath) {
        // A module of one's own instead of the generated ones, at its own size.
        std::string text;
        if (!ReadModule(modulePath, text)) {
            std::fprintf(stderr, "could not read %s\n", modulePath);
            return 1;
        }
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        // Replaces whatever --sizes gave. The cases look texts up by line count, so the size and
        // the keys of both maps must be the same number.
        context.sizes = {lines};
        context.builtinText[lines] = text;
        context.vbsText[lines] = text;
    } else {
        for (const int lines : context.sizes) {
            context.builtinText[lines] = bench::MakeBuiltinModule(lines, 1977);
            context.vbsText[lines] = bench::MakeVBScriptModule(lines, 1977);
        }
    }

    SYSTEM_INFO system;
    GetSystemInfo(&system);
    // Declared outside the condition because the report is given its address and the cases run
    // after that block.
    bench::Profiler profiler;
    if (profilePath) {
        profiler.SetOn(false);
        context.report.SampleRunsOnly(&profiler);
        profiler.Start();
    }
    // The cases run in this fixed order, whatever order --cases names them in.
    if (Wanted(cases, "open"))
        bench::RunOpening(context);
    if (Wanted(cases, "open.global"))
        bench::RunOpeningGlobal(context);
    if (Wanted(cases, "typing"))
        bench::RunTyping(context);
    if (Wanted(cases, "marks"))
        bench::RunMarkedTyping(context);
    if (Wanted(cases, "fold")) {
        bench::RunFolding(context);
        bench::RunLineList(context);
    }
    if (Wanted(cases, "filter"))
        bench::RunProcedureFilter(context);
    if (Wanted(cases, "lexer"))
        bench::RunLexers(context);
    if (Wanted(cases, "save"))
        bench::RunSaving(context);
    if (Wanted(cases, "recovery"))
        bench::RunRecovery(context);
    if (Wanted(cases, "config"))
        bench::RunConfiguration(context);
    if (Wanted(cases, "state"))
        bench::RunStateFile(context);
    if (Wanted(cases, "completion"))
        bench::RunCompletion(context);
    if (profilePath) {
        // Sampling ends before the samples are written. A failed write is only reported here and
        // leaves the exit code alone, unlike one of --data.
        profiler.Stop();
        if (!profiler.Write(profilePath))
            std::fprintf(stderr, "could not write %s\n", profilePath);
    }

    std::printf("%lu processors, %d repeats after one warm-up; times in ms; ratio = median / the "
                "median of the variant named last (for MB/s: higher is faster)\n\n",
                system.dwNumberOfProcessors, context.repeats);
    context.report.Print(stdout);
    // Taken after the last case, so the peak covers the whole run, generated texts included.
    // 157,286,400 bytes print as 150.0 MB.
    std::printf("\npeak private memory of the process: %.1f MB\n",
                static_cast<double>(bench::PeakPrivateBytes()) / (1024.0 * 1024.0));
    // Comes after the table is printed, so a failed write does not cost the results on standard
    // output.
    if (dataPath && !context.report.WriteData(dataPath)) {
        std::fprintf(stderr, "could not write %s\n", dataPath);
        return 1;
    }
    DestroyWindow(context.parent);
    return 0;
}
