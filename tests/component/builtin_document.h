// A document of Scintilla's own, styled by lexer 90 as it is read, without a window.
#ifndef TESTS_COMPONENT_BUILTIN_DOCUMENT_H
#define TESTS_COMPONENT_BUILTIN_DOCUMENT_H

#include <memory>
#include <string>
#include <vector>

#include "lexer_builtin.h"
#include "scintilla_document.h"

namespace component {

class BuiltinDocument {
public:
    explicit BuiltinDocument(const std::string &text, const std::vector<const char *> &properties = {})
        : doc(std::make_unique<Scintilla::Internal::Document>(Scintilla::DocumentOption::Default)) {
        auto lexInterface = std::make_unique<Scintilla::Internal::LexInterface>(doc.get());
        lexer = static_cast<LexerBuiltin *>(LexerBuiltin::Create());
        lexer->WordListSet(0, "процедура функция конецпроцедуры конецфункции если тогда иначеесли "
                              "иначе конецесли пока для по цикл конеццикла попытка исключение "
                              "конецпопытки далее экспорт возврат if then endif while do enddo");
        for (const char *property : properties)
            lexer->PropertySet(property, "1");
        lexInterface->SetInstance(lexer);
        doc->SetLexInterface(std::move(lexInterface));
        doc->InsertString(0, text.c_str(), static_cast<Sci_Position>(text.size()));
    }
    Scintilla::Internal::Document &Doc() { return *doc; }
    LexerBuiltin &Lexer() { return *lexer; }
    Sci_Position Styled() const { return doc->GetEndStyled(); }

private:
    std::unique_ptr<Scintilla::Internal::Document> doc;
    LexerBuiltin *lexer = nullptr;  // the document's lex interface owns it
};

}  // namespace component

#endif
