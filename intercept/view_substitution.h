// Substitution of the plug-in's editor view for the host's module view in splitters.
#pragma once

#include <afxext.h>

// Splitter class name -> that class's virtual table; a name here means its
// CreateView slot is patched.
extern CMapStringToPtr g_mapSplitterVtables;
// Splitter class name -> the CreateView its slot held before the patch.
extern CMapStringToPtr g_mapHostCreateView;

// Patches the CreateView slot of the splitter's class, once per class name.
void PatchCreateView(CSplitterWnd* pSplitter);
