/*
 * Joins the class library's document to the line store in CTextDocumentData, which also holds the
 * selection, bookmarks, undo steps and file line end. An edit sets the selection and then calls
 * Replace; _Replace changes the data, after which the document is marked modified and the views
 * are told. Undo sends a stored step along the same path. Loading converts a file to CR LF lines,
 * and saving writes them with the line end remembered from it.
 */
#include "text_document.h"

#include "common/patchable.h"
#include "document_data.h"
#include "text_file.h"

#include <utility>

using txtedt::TextPoint;

namespace {

// One callback for all documents of the process; while it is NULL, SaveCommand goes straight to
// DoFileSave.
CTextDocument::PFN_SAVE_OWNER pfnSaveOwner = NULL;

TextPoint ToText(CPoint pt) {
    return TextPoint{pt.x, pt.y};
}

CPoint ToPoint(TextPoint pt) {
    return CPoint(pt.x, pt.y);
}

}  // namespace

IMPLEMENT_DYNCREATE(CTextDocument, CDocument)

CTextDocument::CTextDocument() : m_pData(new CTextDocumentData) {
}

CTextDocument::~CTextDocument() {
    delete m_pData;
}

void CTextDocument::SetReadOnly(BOOL bReadOnly) {
    m_pData->bReadOnly = bReadOnly ? TRUE : FALSE;
}

BOOL CTextDocument::IsReadOnly() const {
    return m_pData->bReadOnly;
}

HOST_PATCHABLE BOOL CTextDocument::DoFileSave() {
    if (GetPathName().IsEmpty()) {
        AfxMessageBox("Документ не сохранен: у него нет файла.", MB_ICONEXCLAMATION);
        return 0;
    }
    if (!SaveFile(GetPathName()))
        return 0;
    // Cleared only after the file is written, so a failed save leaves the document marked as
    // changed.
    SetModifiedFlag(FALSE);
    return 1;
}

CString CTextDocument::GetText() const {
    std::string text = m_pData->text.GetText();
    return CString(text.data(), static_cast<int>(text.size()));
}

// The modified flag is left to the caller; LoadFile clears it afterwards.
HOST_PATCHABLE int CTextDocument::SetText(LPCSTR lpszText) {
    m_pData->text.SetText(lpszText);
    // The stored steps hold points of the old text and would put their pieces back in the wrong
    // places.
    m_pData->undo.clear();
    // Needs the new line count, so it has to follow the change of text.
    m_pData->bookmarks.Trim(m_pData->text.LineCount());
    m_pData->selStart = m_pData->selEnd = TextPoint{0, 0};
    UpdateAllViews(NULL, HINT_TEXT_CHANGED, NULL);
    return TRUE;
}

void CTextDocument::GetSel(CPoint& ptStart, CPoint& ptEnd) const {
    ptStart = ToPoint(m_pData->selStart);
    ptEnd = ToPoint(m_pData->selEnd);
}

void CTextDocument::SetSel(CPoint ptStart, CPoint ptEnd) {
    // Both points are moved into the text before they are compared, so the stored pair is in order
    // and inside the text, as _Replace expects.
    TextPoint a = m_pData->text.Clamp(ToText(ptStart));
    TextPoint b = m_pData->text.Clamp(ToText(ptEnd));
    if (b < a)
        std::swap(a, b);
    m_pData->selStart = a;
    m_pData->selEnd = b;
}

HOST_PATCHABLE void CTextDocument::Replace(LPCSTR lpszText) {
    _Replace(lpszText);
    SetModifiedFlag(TRUE);
    UpdateAllViews(NULL, HINT_TEXT_CHANGED, NULL);
}

HOST_PATCHABLE void CTextDocument::_Replace(LPCSTR lpszText) {
    // Must be read before the replacement, which takes this text out of the store.
    std::string removed = m_pData->text.Range(m_pData->selStart, m_pData->selEnd);
    txtedt::LineEdit edit;
    TextPoint end = m_pData->text.Replace(m_pData->selStart, m_pData->selEnd, lpszText, &edit);
    m_pData->bookmarks.Apply(edit);
    m_pData->selStart = m_pData->selEnd = end;
    // While Undo runs, its own replacement is not recorded; otherwise the next Undo would only
    // bring the undone text back.
    if (!m_pData->bUndoing) {
        std::vector<CTextDocumentData::UndoStep>& undo = m_pData->undo;
        // At 10000 steps the oldest one makes room for the new.
        if (undo.size() >= CTextDocumentData::nMaxUndo)
            undo.erase(undo.begin());
        undo.push_back(CTextDocumentData::UndoStep{edit.start, end, removed});
    }
}

BOOL CTextDocument::CanUndo() const {
    return !m_pData->undo.empty();
}

BOOL CTextDocument::Undo() {
    if (m_pData->undo.empty())
        return FALSE;
    // A copy, because pop_back destroys the stored step while its text is still needed below.
    CTextDocumentData::UndoStep step = m_pData->undo.back();
    m_pData->undo.pop_back();
    SetSel(CPoint(step.start.x, step.start.y), CPoint(step.end.x, step.end.y));
    m_pData->bUndoing = true;
    // Going through Replace also sets the modified flag, even when the text is back to what was
    // saved.
    Replace(step.removed.c_str());
    m_pData->bUndoing = false;
    return TRUE;
}

int CTextDocument::GetLineCount() const {
    return m_pData->text.LineCount();
}

int CTextDocument::GetLineLength(int nLine) const {
    return m_pData->text.LineLength(nLine);
}

CString CTextDocument::GetLine(int nLine) const {
    const std::string& line = m_pData->text.Line(nLine);
    return CString(line.data(), static_cast<int>(line.size()));
}

CString CTextDocument::GetTextRange(CPoint ptStart, CPoint ptEnd) const {
    std::string text = m_pData->text.Range(ToText(ptStart), ToText(ptEnd));
    return CString(text.data(), static_cast<int>(text.size()));
}

HOST_PATCHABLE void CTextDocument::SetBookMark(int nLine, BOOL bSet) {
    // A line outside the text is ignored without telling the views.
    if (nLine < 0 || nLine >= GetLineCount())
        return;
    m_pData->bookmarks.Set(nLine, bSet != FALSE);
    UpdateAllViews(NULL, HINT_TEXT_CHANGED, NULL);
}

BOOL CTextDocument::IsSetBookMark(int nLine) const {
    return m_pData->bookmarks.IsSet(nLine);
}

int CTextDocument::GetNextBookMark(int nLine) const {
    return m_pData->bookmarks.Next(nLine);
}

int CTextDocument::GetPrevBookMark(int nLine) const {
    return m_pData->bookmarks.Previous(nLine);
}

void CTextDocument::SetFileText(LPCSTR pBytes, int nLength) {
    // A NULL pointer or a length that is not positive gives an empty text.
    const std::string bytes(pBytes ? pBytes : "", pBytes && nLength > 0 ? static_cast<size_t>(nLength) : 0);
    SetText(txtedt::ToCrLf(bytes).c_str());
    // Taken from the original bytes, since after the conversion every line end is CR LF.
    SetFileLineEnd(txtedt::FirstLineEnd(bytes).c_str());
}

CString CTextDocument::GetFileLineEnd() const {
    return m_pData->fileLineEnd.c_str();
}

void CTextDocument::SetFileLineEnd(LPCSTR lpszLineEnd) {
    const std::string lineEnd = lpszLineEnd ? lpszLineEnd : "";
    m_pData->fileLineEnd = lineEnd == "\n" || lineEnd == "\r" ? lineEnd : "\r\n";
}

// Hands the reason back in strError instead of showing it, unlike LoadFile.
BOOL CTextDocument::ReadFileText(LPCSTR lpszPathName, CString& strText, CString& strError) {
    std::string bytes;
    if (!txtedt::ReadTextFile(lpszPathName, &bytes, &strError))
        return FALSE;
    const std::string text = txtedt::ToCrLf(bytes);
    strText = CString(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

BOOL CTextDocument::LoadFile(LPCSTR lpszPathName) {
    std::string bytes;
    CString strError;
    // Reading comes first, so a failure leaves text, path name and flags untouched.
    if (!txtedt::ReadTextFile(lpszPathName, &bytes, &strError)) {
        AfxMessageBox(strError, MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetFileText(bytes.data(), static_cast<int>(bytes.size()));
    // FALSE keeps the file off the list of recently used files.
    SetPathName(lpszPathName, FALSE);
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Leaves the path name and the modified flag alone, as SaveModules also uses it to write copies
// into other folders.
BOOL CTextDocument::SaveFile(LPCSTR lpszPathName) {
    CString strError;
    // The lines go to the file as they are, without the whole text joined in memory.
    const txtedt::TextLines& text = m_pData->text;
    const std::string& lineEnd = m_pData->fileLineEnd;
    // WriteTextFile calls this with its buffer; each piece of the text goes to Put, whose false
    // reports a failed write.
    const auto write = [&text, &lineEnd](txtedt::FileBuffer& file) {
        return text.Pieces([&file](const char* pBytes, size_t nBytes) { return file.Put(pBytes, nBytes); }, lineEnd);
    };
    if (!txtedt::WriteTextFile(lpszPathName, write, &strError)) {
        AfxMessageBox(strError, MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

int CTextDocument::SaveCommand() {
    if (pfnSaveOwner) {
        BOOL bHandled = FALSE;
        int nResult = pfnSaveOwner(this, &bHandled);
        // The flag decides, not the result: a handled save that returns 0 has failed and must not
        // be followed by DoFileSave.
        if (bHandled)
            return nResult;
    }
    return DoFileSave();
}

void CTextDocument::SetSaveOwner(PFN_SAVE_OWNER pfn) {
    pfnSaveOwner = pfn;
}

IMPLEMENT_DYNCREATE(CBodyTextDoc, CTextDocument)

CBodyTextDoc::CBodyTextDoc() {
}

CBodyTextDoc::~CBodyTextDoc() {
}

CString CBodyTextDoc::GetLineAsString(int nLine) {
    return GetLine(nLine);
}
