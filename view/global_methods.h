// The procedures and functions of the configuration's global module. Their names are
// the fifth keyword set of the built-in language's lexer, so that calls of them are
// coloured in every module, and go to definition finds them. The list is built once
// per process from the global module as the host holds it, and again when that
// module's text is set or the configuration is saved.
#pragma once

#include <afxwin.h>

#include <text_document.h>

#include <string>
#include <vector>

#include "view/procedure_list.h"

class CVexiloView;

// Keyword set of the lexer that colours the global module's methods.
const int nGlobalMethodsKeywordSet = 4;

class CGlobalMethods {
public:
    // The global module's document, NULL when the configuration has none.
    static CTextDocument *Document();

    const std::vector<ProcedureInfo> &Procedures();
    const std::string &Names();

    // Gives a view of the built-in language the names.
    void ApplyTo(CVexiloView &view);
    // After the text of pDoc changed in the host (set or saved): when it is the global
    // module, the list is built again and the open views are recoloured.
    void OnDocumentChanged(CDocument *pDoc);

private:
    void Build();

    // The document the list was built from: another configuration's global module
    // is read afresh.
    CTextDocument *m_pBuiltFrom = NULL;
    bool m_bBuilt = false;
    std::vector<ProcedureInfo> m_procedures;
    std::string m_strNames;
};

extern CGlobalMethods g_globalMethods;
