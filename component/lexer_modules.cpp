/*
 * Maps a language number to a new lexer through a catalogue of three modules; a number that none
 * of them has gives null.
 */
#include "lexer_modules.h"

#include <cstring>
#include <vector>

#include "SciLexer.h"
#include "LexerModule.h"
#include "CatalogueModules.h"

#include "component_ext.h"
#include "lexer_builtin.h"
#include "lexer_builtin_options.h"

extern Lexilla::LexerModule lmVBScript;
extern Lexilla::LexerModule lmCPP;

namespace component {

namespace {

Lexilla::LexerModule lm1C(SCLEX_1C, LexerBuiltin::Create, "1c", wordListsBuiltin);

// Built once, on the first call, and shared by later ones.
const Lexilla::CatalogueModules &Catalogue() {
    static const Lexilla::CatalogueModules catalogue = [] {
        Lexilla::CatalogueModules modules;
        // The catalogue holds pointers, so the modules must outlive it; all three are globals.
        for (Lexilla::LexerModule *module : {&lm1C, &lmVBScript, &lmCPP})
            modules.AddLexerModule(module);
        return modules;
    }();
    return catalogue;
}

}  // namespace

Scintilla::ILexer5 *CreateLexer(int language) {
    const Lexilla::LexerModule *module = Catalogue().Find(language);
    return module ? module->Create() : nullptr;
}

}  // namespace component
