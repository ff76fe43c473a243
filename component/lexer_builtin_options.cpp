/*
 * Builds the tables through which a host can discover and set up the lexer: boolean properties,
 * word list descriptions and style names. The constructor ties each property name to a field of
 * OptionsBuiltin, so a value set by name ends up in that field. The word list and style arrays are
 * constant data, and the constructor passes the former on to the option set.
 */
#include "lexer_builtin_options.h"

#include <iterator>

#include "component_ext.h"

namespace component {

OptionSetBuiltin::OptionSetBuiltin() {
    // The fields start out false, so a property has no effect until it is set; Lexilla reads the
    // value as an integer, "0" being false and "1" true.
    DefineProperty(SC_1C_PROP_FOLD, &OptionsBuiltin::fold, "Set fold levels at all.");
    DefineProperty(SC_1C_PROP_FOLDCOMMENTS, &OptionsBuiltin::foldComments,
                   "Fold runs of two or more whole-line comments.");
    DefineProperty(SC_1C_PROP_FOLDLOOPS, &OptionsBuiltin::foldLoops,
                   "Fold loops: Пока and Для up to КонецЦикла.");
    DefineProperty(SC_1C_PROP_FOLDCONDITIONS, &OptionsBuiltin::foldConditions,
                   "Fold conditions (Если up to КонецЕсли) and Попытка up to КонецПопытки.");
    DefineProperty(SC_1C_PROP_FOLDMETHODS, &OptionsBuiltin::foldMethods,
                   "Fold procedures and functions.");
    DefineProperty(SC_1C_PROP_FOLDCUSTOMBLOCKS, &OptionsBuiltin::foldCustomBlocks,
                   "Fold custom blocks between comments that start with a word of list 2 and of list 3.");
    DefineProperty(SC_1C_PROP_FOLDSUBCONDITIONS, &OptionsBuiltin::foldSubConditions,
                   "Fold the branches of a condition (ИначеЕсли, Иначе) and the Исключение section.");
    DefineProperty(SC_1C_PROP_SKIPINPROC, &OptionsBuiltin::skipInProc,
                   "Do not fold comment runs inside procedures and functions.");
    DefineProperty(SC_1C_PROP_CUSTOMWORDSASCLASSES, &OptionsBuiltin::customWordsAsClasses,
                   "Style a name after a word of list 1 and a dot as that list's words.");
    // With this off, CloseBlock, CheckBranch and CheckHeader record no fault, while blocks still
    // open and close on the stack.
    DefineProperty(SC_1C_PROP_CHECKBLOCKS, &OptionsBuiltin::checkBlocks,
                   "Find words that open, divide or close a block without their partner.");
    // Reads descriptions up to the null pointer, so the array must keep its terminator.
    DefineWordListSets(wordListsBuiltin);
}

// The position is the list's number, counted from 0: the comment words that open a custom block
// are list 2. Reordering entries would make the property descriptions above wrong.
const char *const wordListsBuiltin[] = {
    "Keywords and functions of the language",
    "Extra words (object kinds such as Справочник)",
    "Comment words that open a custom block",
    "Comment words that close a custom block",
    "Procedures and functions of the global module",
    nullptr,
};

const Lexilla::LexicalClass lexicalClassesBuiltin[] = {
    {SCE_1C_DEFAULT, "SCE_1C_DEFAULT", "default", "White space and other text"},
    {SCE_1C_COMMENT, "SCE_1C_COMMENT", "comment", "Comment"},
    {SCE_1C_NUMBER, "SCE_1C_NUMBER", "literal numeric", "Number"},
    {SCE_1C_KEYWORD, "SCE_1C_KEYWORD", "keyword", "Keyword or function of list 0"},
    {SCE_1C_STRING, "SCE_1C_STRING", "literal string", "String, also over \"|\" lines"},
    {SCE_1C_DATE, "SCE_1C_DATE", "literal date", "Date in single quotes"},
    {SCE_1C_OPERATOR, "SCE_1C_OPERATOR", "operator", "Operator"},
    {SCE_1C_IDENTIFIER, "SCE_1C_IDENTIFIER", "identifier", "Name, label or member after a dot"},
    {SCE_1C_EXTRAWORD, "SCE_1C_EXTRAWORD", "identifier", "Word of list 1"},
    {SCE_1C_GLOBALMETHOD, "SCE_1C_GLOBALMETHOD", "identifier", "Method of the global module"},
};

// Must stay below the array in this file: the header declares it without a bound, so its size
// can't be taken elsewhere.
const std::size_t lexicalClassCountBuiltin = std::size(lexicalClassesBuiltin);

}  // namespace component
