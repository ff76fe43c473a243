// Wine offers no guard-page heap, so an overrun shows as a damaged heap: both the
// process heap and the C run-time's are walked after every case.
#pragma once

#include <windows.h>
#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace reliability {

inline bool HeapsIntact() {
    return HeapValidate(GetProcessHeap(), 0, nullptr) && _heapchk() == _HEAPOK;
}

// The seed of a seeded run: VEXILO_SEED when set, else a fresh one. Printed by the
// caller so that a failing run can be repeated.
inline std::uint32_t SeedFromEnvironment() {
    if (const char *text = std::getenv("VEXILO_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    return std::random_device{}();
}

// How many cases a run tries: `name` from the environment when set (the long runs of
// scripts/soak), else `usual`.
inline int CountFromEnvironment(const char *name, int usual) {
    const char *text = std::getenv(name);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : usual;
}

}  // namespace reliability
