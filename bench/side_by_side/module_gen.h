// Module texts for the benchmarks: realistic in shape (procedures and functions with
// nested conditions, loops and try blocks, comments, continued strings, dates, custom
// blocks, Cyrillic names, tab indentation), Windows-1251 with CR LF line ends, and the
// same text for the same seed on every run and machine.
#ifndef BENCH_MODULE_GEN_H
#define BENCH_MODULE_GEN_H

#include <cstdint>
#include <string>

namespace bench {

// A module of the built-in language of exactly `lines` lines, each ended by CR LF.
std::string MakeBuiltinModule(int lines, std::uint32_t seed);
// A VBScript file of exactly `lines` lines, each ended by CR LF.
std::string MakeVBScriptModule(int lines, std::uint32_t seed);

}  // namespace bench

#endif
