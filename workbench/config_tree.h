// A configuration kept in a repository: the folder tree that the common decompilers
// write, one folder per kind of object and one per object, the modules as ".1s" files
// and the descriptions as "Описание.txt". Read into the same list of modules as a
// manifest gives, with the names the Configurator shows.
#pragma once

#include <string>

#include "manifest.h"

namespace workbench {

// The root of the configuration tree in `folder`: the folder itself, or the one
// folder below it that holds the tree (src\, conf\, ...). Empty when there is none.
// A folder is a tree's root when it holds the global module, the metadata list or
// the decompiler's settings.
std::string FindConfigTree(const std::string &folder);

// Lists the tree under `root` (from FindConfigTree): the global module first, then
// each kind in the Configurator's order, objects by name. Modules get the IDs 1, 2, ...
// in that order; descriptions have none. Files of other kinds are left out.
bool ReadConfigTree(const std::string &root, Manifest &manifest, std::string &error);

// A configuration folder: by its manifest.txt when it has one, else as a tree.
bool ReadConfigFolder(const std::string &folder, Manifest &manifest, std::string &error);

// The Configurator's name of a kind folder's objects ("Документы" -> "Документ");
// a folder it does not know keeps its own name.
std::string ObjectKindName(const std::string &folder);

}
