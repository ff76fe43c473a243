// Saving the largest module through the host (a temporary file, flushed, then moved into
// place) with the plug-in's editor view open and with the host's own view, the plug-in's
// own part of a save timed alone (the lines marked saved, the recovery copy told), the
// component's part of that (the markers against the text saved now) beside the same
// lines marked saved in the edit-recording markers alone, and for scale writing the same
// bytes once: into a new file, flushed and moved into place as an atomic save must,
// flushed, and neither.
#include "cases.h"

#include <cstdlib>
#include <string>

#include "host_opening.h"
#include "mod_marks.h"

#include "view/module_state.h"
#include "view/recovery.h"

namespace bench {

namespace {

std::string TempFolder() {
    char path[MAX_PATH] = "";
    GetTempPathA(sizeof(path), path);
    std::string folder = std::string(path) + "vexilo-bench";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder + "\\";
}

void Flush(const std::string &path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FlushFileBuffers(file);
    CloseHandle(file);
}

double WriteOnce(const std::string &path, const std::string &bytes, bool flush) {
    const double start = NowMs();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (flush)
        FlushFileBuffers(file);
    CloseHandle(file);
    const double ms = NowMs() - start;
    // Bytes left unflushed go to the disk with the next flush of any file (Linux writes a
    // file rewritten from empty out soon after it is closed) and would be timed there.
    if (!flush)
        Flush(path);
    return ms;
}

// What any atomic save costs at the least: the same bytes written once into a new file,
// flushed, and moved over the old one.
double WriteAtomically(const std::string &path, const std::string &bytes) {
    const std::string temporary = path + ".saving~";
    const double start = NowMs();
    WriteOnce(temporary, bytes, true);
    MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return NowMs() - start;
}

}  // namespace

void RunSaving(Context &context) {
    const int lines = context.sizes.back();
    const std::string &text = context.builtinText[lines];
    const std::string folder = TempFolder();
    const std::string hostPath = folder + "Module.txt";
    const std::string plainPath = folder + "Plain.txt";
    const std::string atomicPath = folder + "Atomic.txt";
    const std::string ownViewPath = folder + "OwnView.txt";
    HostOpening host(text, hostPath.c_str());
    host.Open();
    HostOpening ownView(text, ownViewPath.c_str(), RUNTIME_CLASS(CBodyTextView));
    ownView.Open();
    CVexiloView *view = host.View();
    // Each save finds a line in a hundred changed since the last one, and marks it saved.
    const std::size_t count = static_cast<std::size_t>(view ? view->SendSciMessage(SCI_GETLINECOUNT) : 0);
    unsigned char *marks = static_cast<unsigned char *>(std::calloc(count + 1, 1));
    for (std::size_t line = 50; line < count; line += 100)
        marks[line] = SC_MODMARK_MODIFIED;
    const auto changeLines = [&] {
        if (view)
            view->SendSciMessage(SCI_SETMODMARKS, reinterpret_cast<WPARAM>(marks));
    };
    // The edit-recording markers of the same lines: the record the exact markers add to.
    component::ModMarks recorded(static_cast<std::ptrdiff_t>(count));
    const auto changeRecorded = [&] {
        recorded.Set(marks, static_cast<std::ptrdiff_t>(count));
    };
    const auto save = [](CBodyTextDoc *doc) {
        doc->SetModifiedFlag(TRUE);
        const double start = NowMs();
        doc->DoFileSave();
        return NowMs() - start;
    };
    context.report.Compare("save", lines,
                           {
                               {"host save (atomic), view open", [&] { changeLines(); return save(host.Document()); }},
                               {"host save, host's own view", [&] { return save(ownView.Document()); }},
                               {"plug-in's part: marked saved, recovery told", [&] {
                                    changeLines();
                                    const double start = NowMs();
                                    MarkDocumentSaved(host.Document());
                                    g_recovery.OnDocumentSaved(host.Document());
                                    return NowMs() - start;
                                }},
                               {"component: exact markers marked saved", [&] {
                                    changeLines();
                                    const double start = NowMs();
                                    if (view)
                                        view->SendSciMessage(SCI_MODMARKSSAVED);
                                    return NowMs() - start;
                                }},
                               {"edit-recording markers alone marked saved", [&] {
                                    changeRecorded();
                                    const double start = NowMs();
                                    recorded.Saved();
                                    return NowMs() - start;
                                }},
                               {"one write, flushed, moved", [&] { return WriteAtomically(atomicPath, text); }},
                               {"one write, flushed", [&] { return WriteOnce(plainPath, text, true); }},
                               {"one write", [&] { return WriteOnce(plainPath, text, false); }},
                           },
                           1, context.repeats);
    std::free(marks);
    host.Close();
    ownView.Close();
    DeleteFileA(hostPath.c_str());
    DeleteFileA(ownViewPath.c_str());
    DeleteFileA(plainPath.c_str());
    DeleteFileA(atomicPath.c_str());
}

}  // namespace bench
