// The lines of the configuration's modules where a name is used, as the reference
// search finds them: each with its module, whose text is kept for the preview, since
// the module need not be open.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

// A module's text split into lines, without their line ends (CR LF, LF or CR).
class CModuleLines {
public:
    CModuleLines(const CString &strName, long nID, const char *pszText, size_t nLength);

    const CString &Name() const { return m_strName; }
    long ID() const { return m_nID; }
    int LineCount() const { return static_cast<int>(m_starts.size()); }
    // The empty string outside the text.
    CString Line(int nLine) const;

private:
    CString m_strName;
    long m_nID;
    std::string m_text;
    std::vector<size_t> m_starts;  // where each line starts in m_text
};

struct CReferenceList {
    struct Reference {
        int nModule;  // into modules
        int nLine;    // from 0
        int nColumn;  // where the name starts on the line
    };
    CString strName;  // the name looked for
    std::vector<CModuleLines> modules;
    std::vector<Reference> references;  // in module order, then line order
};
