// The configuration folder: a manifest.txt that names each module of the
// configuration, its kind and its file. The format is described in README.md.
#pragma once

#include <string>
#include <vector>

namespace workbench {

enum class ModuleKind {
    Global,       // the global module: a plain module text
    Module,       // a module text of a configuration object
    Workbook,     // a form (placeholder page) with its module page
    Description,  // a description text; never has a configuration ID
    UserHelp,     // a help text
    External,     // a file opened by its path, outside the configuration
};

const char *KindName(ModuleKind kind);

struct ManifestEntry {
    long id = -1;             // above 0 for configuration objects, -1 for none
    ModuleKind kind = ModuleKind::Module;
    std::string file;         // as written in the manifest, relative to the folder
    std::string path;         // full path with backslashes
    std::string name;         // the full name for objects with an ID, else a caption
    // Where the configuration window shows it: the captions of the items above it
    // (kind, object, form), for a configuration read from a folder tree; empty for a
    // manifest's entries, which the window groups by kind.
    std::vector<std::string> place;
};

struct Manifest {
    std::string folder;       // ends with a backslash
    std::string title;
    std::vector<ManifestEntry> entries;
    bool tree = false;        // read from a folder tree: the entries know their place

    // The entry whose full name, caption or file (either slash) is `what`, or null.
    const ManifestEntry *Find(const std::string &what) const;
};

// Parses the manifest text (Windows-1251). On an error returns false and names the
// line and the fault in `error`.
bool ParseManifest(const std::string &text, const std::string &folder, Manifest &manifest,
                   std::string &error);

// Reads <folder>\manifest.txt.
bool LoadManifest(const std::string &folder, Manifest &manifest, std::string &error);

// The folder's name ending with a backslash, slashes turned into backslashes.
std::string NormaliseFolder(const std::string &folder);

}
