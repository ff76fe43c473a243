// Saving the largest module through the host (a temporary file, flushed, then moved into
// place) against writing the same bytes once.
#include "cases.h"

#include <string>

#include "view/editor_view.h"

namespace bench {

namespace {

std::string TempFolder() {
    char path[MAX_PATH] = "";
    GetTempPathA(sizeof(path), path);
    std::string folder = std::string(path) + "vexilo-bench";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder + "\\";
}

double WriteOnce(const std::string &path, const std::string &bytes) {
    const double start = NowMs();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return NowMs() - start;
}

}  // namespace

void RunSaving(Context &context) {
    const int lines = context.sizes.back();
    const std::string &text = context.builtinText[lines];
    const std::string folder = TempFolder();
    const std::string hostPath = folder + "Module.txt";
    const std::string plainPath = folder + "Plain.txt";
    CBodyTextDoc *doc = new CBodyTextDoc;
    doc->m_bAutoDelete = FALSE;
    doc->SetText(text.c_str());
    doc->SetPathName(hostPath.c_str(), FALSE);
    context.report.Compare("save", lines,
                           {
                               {"host save (atomic)", [&] {
                                    doc->SetModifiedFlag(TRUE);
                                    const double start = NowMs();
                                    doc->DoFileSave();
                                    return NowMs() - start;
                                }},
                               {"one write", [&] { return WriteOnce(plainPath, text); }},
                           },
                           1, context.repeats);
    delete doc;
    DeleteFileA(hostPath.c_str());
    DeleteFileA(plainPath.c_str());
}

}  // namespace bench
