// Resource and command IDs of the workbench. The text commands are the host's
// (host_commands.h); the standard ones come from afxres.h.
#pragma once

#define IDR_MAINFRAME 128       // main menu without a module window, accelerators, icon
#define IDR_MODULE 129          // menu while a module window is active

#define ID_VIEW_CONFIG 32801    // bring up the configuration window
#define ID_CONFIG_OPEN 32802    // open the module selected in the configuration window

#define IDS_READY 61000
