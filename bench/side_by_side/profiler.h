// A sampling profiler for finding where a slow case spends its time: a thread that stops
// the measured thread about once a millisecond and notes where it was. The time often
// goes to the system (window and drawing calls), so each sample also names the innermost
// few callers in this program and the component, found on the stack as return addresses
// into their code. The file it writes has one line per depth and address,
// "depth<TAB>module<TAB>offset<TAB>samples" (depth 0: the instruction itself), which
// scripts/bench --profile resolves to functions.
#ifndef BENCH_PROFILER_H
#define BENCH_PROFILER_H

#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace bench {

class Profiler {
public:
    ~Profiler();
    // Samples the calling thread until Stop.
    void Start();
    void Stop();
    // Between Start and Stop: samples only while on (Report turns it on for each run).
    void SetOn(bool on) { sampling = on; }
    bool Write(const char *path) const;

private:
    static constexpr int depths = 4;
    static DWORD WINAPI Sampler(void *self);
    bool Ours(std::uintptr_t address) const;
    void Sample();
    HANDLE target = nullptr;
    HANDLE thread = nullptr;
    std::uintptr_t stackBase = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> code;  // our modules' images
    std::atomic<bool> running{false};
    std::atomic<bool> sampling{true};
    std::map<std::pair<int, std::uintptr_t>, unsigned> counts;
};

}  // namespace bench

#endif
