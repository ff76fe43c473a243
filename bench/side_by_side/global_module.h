// A configuration whose global module declares many procedures and functions, for as
// long as the object lives: modules of the built-in language then open with their
// names as the lexer's fifth keyword set.
#ifndef BENCH_GLOBAL_MODULE_H
#define BENCH_GLOBAL_MODULE_H

#include <string>

class CConfigCont;
class CBodyTextDoc;

namespace bench {

// `count` exported procedures and functions with names of varied first letters, as a
// real global module has them.
std::string MakeGlobalModule(int count);

class GlobalModuleScope {
public:
    explicit GlobalModuleScope(int count);
    ~GlobalModuleScope();
    GlobalModuleScope(const GlobalModuleScope &) = delete;
    GlobalModuleScope &operator=(const GlobalModuleScope &) = delete;

private:
    CConfigCont *config;
    CBodyTextDoc *global;
};

}  // namespace bench

#endif
