// The configuration window's tree control filled with the modules of a configuration:
// a manifest's by kind, a folder tree's by kind and object as the Configurator shows
// them, each module under its object by the last part of its full name. Each module's
// item holds its entry's index; the items above hold -1.
#pragma once

#include <windows.h>

#include "manifest.h"

namespace workbench {

// Fills the empty tree control; the first module is selected, so the keyboard has a
// place to begin.
void FillModuleTree(HWND tree, const Manifest &manifest);

}
