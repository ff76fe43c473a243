// What the component window asks of the window it lies in, the editor view: the
// direction flags around input that the host's editor handles, and the host's
// selection. The view implements it; the component window knows nothing else of it.
#pragma once

#include <afxwin.h>

class CEditorOwner {
public:
    // While cleared, the component's edits (selections) are not copied to the host.
    virtual void SetTextToHost(BOOL bOn) = 0;
    virtual void SetSelToHost(BOOL bOn) = 0;
    // TRUE when the host's editor has a non-empty selection.
    virtual BOOL HostHasSelection() = 0;
    // Copies the host editor's selection into the component.
    virtual void SyncSelectionToEditor(BOOL bScroll) = 0;
    // Around a key the component handles itself: the host's changes made meanwhile
    // are one step of the user's, taken back by one undo.
    virtual void BeginComponentEdit() = 0;
    virtual void EndComponentEdit() = 0;
    // After the host's editor has typed a character the user gave the component: the
    // completion list filters on, a tip may open.
    virtual void AfterHostKey(UINT) {}

protected:
    ~CEditorOwner() {}
};
