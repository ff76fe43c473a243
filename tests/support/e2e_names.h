// The names the end-to-end tests know the workbench's windows by: window classes, the
// plug-in's commands and controls (res/), the host's dialogs, and the component's
// messages and styles. The tests reach the workbench only through its windows, so
// they take numbers from these headers, never code.
#pragma once

#include <windows.h>

#include <colordlg.h>  // the controls of the system's colour dialog
#include <dlgs.h>      // and of its font dialog

#include "Scintilla.h"
#include "component_ext.h"

#include "../../platform/host/txtedt/txtedt_res.h"
#include "../../res/resource.h"
#include "../../res/settings_ids.h"

// Window classes.
const char componentClass[] = "Scintilla";
const char hostEditorClass[] = "AfxFrameOrView42";
const char treeClass[] = "SysTreeView32";

// The plug-in's commands the tests send or choose most.
const UINT idExpandAll = ID_EDITOR_EXPAND_ALL;
const UINT idBookmarkList = ID_EDITOR_BOOKMARK_LIST;
const UINT idModifiedList = ID_EDITOR_MODIFIED_LIST;
const UINT idColourBlock = ID_EDITOR_COLOUR_BLOCK;

// The list of the bookmark, modified-line and procedure dialogs.
const int idLineList = IDC_LINE_LIST;
