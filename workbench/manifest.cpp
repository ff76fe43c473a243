#include "manifest.h"

#include "module_file.h"

#include <cstdlib>
#include <set>

namespace workbench {

namespace {

struct KindRecord {
    ModuleKind kind;
    const char *name;
};

const KindRecord kinds[] = {
    {ModuleKind::Global, "Global"},
    {ModuleKind::Module, "Module"},
    {ModuleKind::Workbook, "Workbook"},
    {ModuleKind::Description, "Description"},
    {ModuleKind::UserHelp, "UserHelp"},
    {ModuleKind::External, "External"},
};

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

std::string Trim(const std::string &s) {
    size_t start = 0;
    size_t end = s.size();
    while (start < end && IsBlank(s[start]))
        start++;
    while (end > start && (IsBlank(s[end - 1]) || s[end - 1] == '\r'))
        end--;
    return s.substr(start, end - start);
}

// Splits off the first blank-separated field of `rest`.
std::string TakeField(std::string &rest) {
    size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end]))
        end++;
    std::string field = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return field;
}

bool ParseKind(const std::string &text, ModuleKind &kind) {
    for (const KindRecord &record : kinds) {
        if (text == record.name) {
            kind = record.kind;
            return true;
        }
    }
    return false;
}

bool ParseId(const std::string &text, long &id) {
    if (text == "-") {
        id = -1;
        return true;
    }
    if (text.empty() || text.size() > 9)
        return false;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return false;
    }
    id = std::atol(text.c_str());
    return id > 0;
}

bool IsAbsolute(const std::string &file) {
    return (file.size() > 1 && file[1] == ':') || (!file.empty() && (file[0] == '\\' || file[0] == '/'));
}

std::string Backslashes(std::string s) {
    for (char &ch : s) {
        if (ch == '/')
            ch = '\\';
    }
    return s;
}

std::string LineError(int line, const std::string &what) {
    return "manifest.txt, строка " + std::to_string(line) + ": " + what;
}

// Checks what the kind demands of the ID and the name.
bool CheckEntry(const ManifestEntry &entry, std::string &what) {
    const bool needsId = entry.kind == ModuleKind::Global || entry.kind == ModuleKind::Module ||
        entry.kind == ModuleKind::UserHelp;
    const bool forbidsId = entry.kind == ModuleKind::Description || entry.kind == ModuleKind::External;
    if (needsId && entry.id < 0) {
        what = std::string("у модуля вида ") + KindName(entry.kind) + " должен быть ID";
        return false;
    }
    if (forbidsId && entry.id > 0) {
        what = std::string("у объекта вида ") + KindName(entry.kind) + " не бывает ID, пишите \"-\"";
        return false;
    }
    if (entry.id > 0 && entry.name.empty()) {
        what = "не указано полное имя модуля";
        return false;
    }
    return true;
}

}

const char *KindName(ModuleKind kind) {
    for (const KindRecord &record : kinds) {
        if (record.kind == kind)
            return record.name;
    }
    return "";
}

const ManifestEntry *Manifest::Find(const std::string &what) const {
    const std::string wanted = Backslashes(what);
    for (const ManifestEntry &entry : entries) {
        if (entry.name == what || Backslashes(entry.file) == wanted || entry.path == wanted)
            return &entry;
    }
    return nullptr;
}

std::string NormaliseFolder(const std::string &folder) {
    std::string result = Backslashes(folder);
    if (!result.empty() && result.back() != '\\')
        result += '\\';
    return result;
}

bool ParseManifest(const std::string &text, const std::string &folder, Manifest &manifest,
                   std::string &error) {
    manifest = Manifest();
    manifest.folder = NormaliseFolder(folder);
    std::set<long> ids;
    std::set<std::string> names;
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        lineNumber++;
        if (line.empty() || line[0] == '#')
            continue;
        std::string rest = line;
        const std::string first = TakeField(rest);
        if (first == "title") {
            manifest.title = rest;
            continue;
        }
        ManifestEntry entry;
        if (!ParseId(first, entry.id)) {
            error = LineError(lineNumber, "ID должен быть числом больше нуля или \"-\": \"" + first + "\"");
            return false;
        }
        const std::string kind = TakeField(rest);
        if (!ParseKind(kind, entry.kind)) {
            error = LineError(lineNumber, "неизвестный вид модуля \"" + kind + "\"");
            return false;
        }
        entry.file = TakeField(rest);
        if (entry.file.empty()) {
            error = LineError(lineNumber, "не указан файл модуля");
            return false;
        }
        entry.path = IsAbsolute(entry.file) ? Backslashes(entry.file) : manifest.folder + Backslashes(entry.file);
        entry.name = rest;
        std::string what;
        if (!CheckEntry(entry, what)) {
            error = LineError(lineNumber, what);
            return false;
        }
        if (entry.id > 0 && !ids.insert(entry.id).second) {
            error = LineError(lineNumber, "ID " + std::to_string(entry.id) + " уже занят");
            return false;
        }
        if (entry.id > 0 && !names.insert(entry.name).second) {
            error = LineError(lineNumber, "модуль \"" + entry.name + "\" уже есть");
            return false;
        }
        if (entry.name.empty())
            entry.name = entry.file;
        manifest.entries.push_back(entry);
    }
    return true;
}

bool LoadManifest(const std::string &folder, Manifest &manifest, std::string &error) {
    std::string text;
    const std::string path = NormaliseFolder(folder) + "manifest.txt";
    if (!ReadFileBytes(path, text, error))
        return false;
    return ParseManifest(text, folder, manifest, error);
}

}
