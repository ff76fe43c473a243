// A configuration of 2,000 modules kept as a repository's folder tree, 150 lines a module
// (300,000 lines): listing it as the workbench does when it opens the folder (the tree read,
// and read and put into a tree control), and finding the references of a global procedure
// in every module through the configuration's module list, the list dialog filled.
#include "cases.h"

#include <commctrl.h>

#include <config_cont.h>
#include <text_document.h>

#include <cstdio>

#include "config_tree.h"
#include "module_gen.h"
#include "module_tree.h"

#include "linelist/line_list_dlg.h"
#include "resource.h"
#include "view/references.h"

namespace bench {

namespace {

constexpr int moduleLines = 150;

// Kinds, objects of each and what each object holds: 2,000 modules with the global one.
struct KindShape {
    const char *folder;
    int objects;
    bool posting;      // a document's posting module beside its form's
    bool listForm;     // a further form in a ".fls" folder
};
const KindShape shapes[] = {
    {"Документы", 500, true, false},
    {"Справочники", 300, false, true},
    {"Отчеты", 200, false, false},
    {"Обработки", 199, false, false},
};

// Called in every module; a quarter of the modules call the other one, name it in a
// comment and a string too.
const char everywhere[] = "глВездесущая";
const char quarter[] = "глОбщаяПроцедура";

std::string GlobalText() {
    return std::string("Процедура ") + everywhere + "() Экспорт\r\nКонецПроцедуры\r\n\r\nПроцедура " + quarter +
           "(Параметр) Экспорт\r\nКонецПроцедуры\r\n";
}

std::string ModuleText(int n) {
    std::string text = MakeBuiltinModule(moduleLines - 2, 7000 + static_cast<std::uint32_t>(n));
    text += std::string("\t") + everywhere + "();\r\n";
    text += n % 4 == 0 ? std::string("\tА = \"") + quarter + "\"; " + quarter + "(1); // " + quarter + "\r\n"
                       : std::string("\tА = 1;\r\n");
    return text;
}

void Put(const std::string &path, const std::string &bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The tree in a temporary folder, with the files a decompiler writes beside the modules.
class TreeOnDisk {
public:
    TreeOnDisk() {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        root = std::string(temp) + "vexilo_bench_tree_" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(root.c_str(), nullptr);
        Put(root + "ГлобальныйМодуль.1s", GlobalText());
        Put(root + "ОбъектыМетаданных.txt", "Документы\r\n");
        int n = 0;
        for (const KindShape &shape : shapes) {
            const std::string kind = root + shape.folder + "\\";
            CreateDirectoryA(kind.c_str(), nullptr);
            for (int i = 0; i < shape.objects; i++) {
                const std::string object = kind + "Объект" + std::to_string(i) + "\\";
                CreateDirectoryA(object.c_str(), nullptr);
                Put(object + "МодульФормы.1s", ModuleText(n++));
                Put(object + "Описание.txt", "Описание объекта\r\n");
                Put(object + "Форма.frm", std::string("\xD0\xCF\x11\xE0\0\0", 6));
                Put(object + "Структура.mdp", "Реквизит\r\n");
                if (shape.posting)
                    Put(object + "МодульПроведения.1s", ModuleText(n++));
                if (shape.listForm) {
                    CreateDirectoryA((object + "ФормаСписка.fls").c_str(), nullptr);
                    Put(object + "ФормаСписка.fls\\МодульФормы.1s", ModuleText(n++));
                }
            }
        }
        modules = n + 1;
    }
    ~TreeOnDisk() { RemoveAll(root); }

    std::string root;
    int modules = 0;

private:
    static void RemoveAll(const std::string &folder) {
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = data.cFileName;
                if (name == "." || name == "..")
                    continue;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveAll(folder + name + "\\");
                else
                    DeleteFileA((folder + name).c_str());
            } while (FindNextFileA(find, &data));
            FindClose(find);
        }
        RemoveDirectoryA(folder.c_str());
    }
};

}  // namespace

void RunConfiguration(Context &context) {
    const TreeOnDisk tree;
    const int lines = (tree.modules - 1) * moduleLines;
    workbench::Manifest manifest;
    std::string error;
    const auto read = [&] {
        const double start = NowMs();
        if (!workbench::ReadConfigFolder(tree.root, manifest, error))
            std::fprintf(stderr, "tree: %s\n", error.c_str());
        return NowMs() - start;
    };
    const auto readAndShow = [&] {
        HWND control = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES,
                                       0, 0, 300, 600, context.parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        const double start = NowMs();
        workbench::ReadConfigFolder(tree.root, manifest, error);
        workbench::FillModuleTree(control, manifest);
        RedrawWindow(control, nullptr, nullptr, RDW_UPDATENOW);
        const double ms = NowMs() - start;
        DestroyWindow(control);
        return ms;
    };
    const std::string count = std::to_string(tree.modules) + " modules";
    context.report.Compare("tree", lines,
                           {{"list the folder tree, " + count, read},
                            {"list it and fill the tree control", readAndShow}},
                           0, context.repeats);

    // The configuration as the workbench makes it: every module listed, none open but
    // the global one.
    CConfigCont config;
    config.SetFolder(tree.root.c_str());
    CBodyTextDoc global;
    global.m_bAutoDelete = FALSE;
    for (const workbench::ManifestEntry &entry : manifest.entries) {
        if (entry.id > 0)
            config.AddModule(entry.id, workbench::KindName(entry.kind), entry.name.c_str(), entry.file.c_str());
        if (entry.kind == workbench::ModuleKind::Global) {
            global.SetText(GlobalText().c_str());
            config.AddDocument(&global, entry.id, "Global", entry.name.c_str(), entry.file.c_str());
        }
    }
    size_t found = 0;
    const auto references = [&](const char *name) {
        return [&, name] {
            const double start = NowMs();
            const CReferenceList list = CollectReferences(config, name);
            CLineListDlg dialog;
            dialog.m_pReferences = &list;
            if (!dialog.Create(MAKEINTRESOURCE(IDD_LINE_LIST_DLG), nullptr))
                std::fprintf(stderr, "references: the dialog did not open\n");
            dialog.ShowWindow(SW_SHOW);
            RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            const double ms = NowMs() - start;
            found = list.references.size();
            dialog.DestroyWindow();
            return ms;
        };
    };
    context.report.Compare("refs", lines, {{"references, name in 1 of 4 modules", references(quarter)}}, 0,
                           context.repeats);
    std::fprintf(stderr, "references in 1 of 4 modules: %u\n", static_cast<unsigned>(found));
    context.report.Compare("refs", lines, {{"references, name in every module", references(everywhere)}}, 0,
                           context.repeats);
    std::fprintf(stderr, "references in every module: %u\n", static_cast<unsigned>(found));
    config.RemoveDocument(&global);
}

}  // namespace bench
