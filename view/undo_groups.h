// One step of the user's that the component carries out itself can reach the host
// document as several replacements: a rectangle changes each of its lines on its own.
// The host takes back one replacement at a time; the steps of several replacements,
// counted here against the host's history of each document, let one undo take back
// one step of the user's.
#pragma once

#include <text_document.h>

#include <map>
#include <vector>

class CUndoGroups {
public:
    // Around a step of the user's carried out by a component of pDoc.
    void Open(CTextDocument *pDoc);
    void Close();
    // Every replacement in a host document (the document hook reports them).
    void OnReplace(CTextDocument *pDoc);
    // The host forgot its history of pDoc (a new text).
    void Forget(CTextDocument *pDoc);
    // Around an undo in pDoc: how many replacements it takes back, those of the last
    // step when that step is the newest part of the host's history, else one.
    int BeginUndo(CTextDocument *pDoc);
    void EndUndo();

private:
    struct Group {
        int nEnd;    // the depth of the host's history after the group
        int nSize;   // replacements in it, more than one
    };
    struct History {
        int nDepth = 0;   // replacements made since the plug-in came, less those undone
        std::vector<Group> groups;
    };
    // The host keeps this many replacements; older groups are of no use.
    static const size_t nMaxGroups = 10000;

    std::map<CTextDocument *, History> m_histories;
    CTextDocument *m_pOpen = nullptr;
    int m_nOpenDepth = 0;
    CTextDocument *m_pUndoing = nullptr;
};

extern CUndoGroups g_undoGroups;
