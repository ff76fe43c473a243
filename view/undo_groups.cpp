/*
 * Keeps a running depth of replacements for each host document and records which stretches of it
 * were one step. Open notes the depth, OnReplace moves it and Close stores the stretch as a group.
 * BeginUndo gives the group's size and, until EndUndo, makes OnReplace count down for that
 * document.
 */
#include "view/undo_groups.h"

CUndoGroups g_undoGroups;

void CUndoGroups::Open(CTextDocument *pDoc) {
    m_pOpen = pDoc;
    m_nOpenDepth = pDoc ? m_histories[pDoc].nDepth : 0;
}

void CUndoGroups::Close() {
    if (!m_pOpen)
        return;
    History &history = m_histories[m_pOpen];
    // Opened at depth 5 and closed at 8, the group is {8, 3}; an undo at depth 8 gets 3, but at 9
    // it gets 1.
    const int nSize = history.nDepth - m_nOpenDepth;
    m_pOpen = nullptr;
    if (nSize < 2)
        return;
    if (history.groups.size() >= nMaxGroups)
        history.groups.erase(history.groups.begin());
    history.groups.push_back(Group{history.nDepth, nSize});
}

void CUndoGroups::OnReplace(CTextDocument *pDoc) {
    if (!pDoc)
        return;
    History &history = m_histories[pDoc];
    if (pDoc == m_pUndoing)
        history.nDepth--;
    else
        history.nDepth++;
}

void CUndoGroups::Forget(CTextDocument *pDoc) {
    m_histories.erase(pDoc);
}

int CUndoGroups::BeginUndo(CTextDocument *pDoc) {
    // Set ahead of the early returns, since the undo of a single replacement must count down too.
    m_pUndoing = pDoc;
    auto it = m_histories.find(pDoc);
    if (!pDoc || it == m_histories.end())
        return 1;
    History &history = it->second;
    if (history.groups.empty() || history.groups.back().nEnd != history.nDepth)
        return 1;
    const int nSize = history.groups.back().nSize;
    history.groups.pop_back();
    return nSize;
}

void CUndoGroups::EndUndo() {
    auto it = m_histories.find(m_pUndoing);
    m_pUndoing = nullptr;
    if (it == m_histories.end())
        return;
    // Groups that the undo went into are gone from the host's history.
    History &history = it->second;
    while (!history.groups.empty() && history.groups.back().nEnd > history.nDepth)
        history.groups.pop_back();
}
