// Drives a real modal dialog from inside its own modal loop: a thread timer finds the
// dialog once it shows and hands it to the test, which works it with the dialog's
// own messages and ends it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Runs `run` (which opens a modal dialog and returns its result); `act` gets the
// dialog's window as soon as it is visible. `act` must end the dialog.
INT_PTR WithDialog(const std::function<INT_PTR()> &run, const std::function<void(HWND)> &act);

// A button pressed as a click does it: the dialog gets its BN_CLICKED.
void PressButton(HWND hDlg, int nID);
// A list box item selected, or double-clicked, with the notification the list sends.
void SelectListItem(HWND hDlg, int nListID, int nItem);
void DoubleClickListItem(HWND hDlg, int nListID, int nItem);

std::string WindowText(HWND hWnd);
std::string ListItemText(HWND hList, int nItem);
// The colour dialog's red, green and blue fields set to the colour.
void SetColourDialogColour(HWND hDlg, COLORREF crColour);
