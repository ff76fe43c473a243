#include "profiler.h"

#include <cstdio>
#include <cstring>

namespace bench {

namespace {

// The executable sections: pointers into a module's data on the stack are no callers.
void AddCode(HMODULE module, std::vector<std::pair<std::uintptr_t, std::uintptr_t>> &code) {
    // A module handle is the address where its image is mapped, with the headers at the front. A
    // section at 0x1000 of size 0x2000 in an image at 0x400000 gives the range 0x401000 up to, not
    // including, 0x403000.
    const auto base = reinterpret_cast<std::uintptr_t>(module);
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(module);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER *section = IMAGE_FIRST_SECTION(nt);
    for (int i = 0; i < nt->FileHeader.NumberOfSections; i++, section++) {
        if (section->Characteristics & IMAGE_SCN_MEM_EXECUTE)
            code.push_back({base + section->VirtualAddress, base + section->VirtualAddress + section->Misc.VirtualSize});
    }
}

}  // namespace

Profiler::~Profiler() {
    Stop();
}

void Profiler::Start() {
    if (thread)
        return;
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &target,
                    THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0);
    // The stack's committed pages run from here up to its base in one region.
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(&stack, &stack, sizeof(stack));
    stackBase = reinterpret_cast<std::uintptr_t>(stack.BaseAddress) + stack.RegionSize;
    code.clear();
    // The host stand-in's DLLs count as callers too, so that a key's time splits into the
    // plug-in's (this program), the component's and the stand-in's.
    for (const char *name : {static_cast<const char *>(nullptr), "Scintilla.dll", "TxtEdt.dll", "mfc42.dll",
                             "Seven.dll", "Frame.dll", "BkEnd.dll"}) {
        const HMODULE module = GetModuleHandleA(name);
        if (module)
            AddCode(module, code);
    }
    running = true;
    thread = CreateThread(nullptr, 0, Sampler, this, 0, nullptr);
}

void Profiler::Stop() {
    if (!thread)
        return;
    running = false;
    // Lets a sample in progress finish and resume the target before its handle is closed.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(target);
    thread = target = nullptr;
}

bool Profiler::Ours(std::uintptr_t address) const {
    for (const auto &[begin, end] : code) {
        if (address >= begin && address < end)
            return true;
    }
    return false;
}

DWORD WINAPI Profiler::Sampler(void *param) {
    Profiler *self = static_cast<Profiler *>(param);
    while (self->running) {
        Sleep(1);
        if (self->sampling)
            self->Sample();
    }
    return 0;
}

void Profiler::Sample() {
    if (SuspendThread(target) == static_cast<DWORD>(-1))
        return;
    // A fixed array, so nothing is allocated while the target is stopped.
    std::array<std::uintptr_t, depths> frames{};
    int found = 0;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(target, &context)) {
        frames[found++] = context.Eip;
        // Values on the stack that point into our code are taken for return addresses.
        const auto *slot = reinterpret_cast<const std::uintptr_t *>(context.Esp);
        const auto *top = reinterpret_cast<const std::uintptr_t *>(stackBase);
        // Reads at most 4096 slots, 16 KB of 4-byte values, and ends early once three callers have
        // joined the instruction itself.
        for (int n = 0; slot < top && n < 4096 && found < depths; slot++, n++) {
            if (Ours(*slot))
                frames[found++] = *slot;
        }
    }
    ResumeThread(target);
    // Counted only once the thread runs again: it may have been stopped holding the
    // heap's lock, which the counts' allocation needs.
    for (int depth = 0; depth < found; depth++)
        counts[{depth, frames[depth]}]++;
}

bool Profiler::Write(const char *path) const {
    std::FILE *file = std::fopen(path, "w");
    if (!file)
        return false;
    for (const auto &[key, count] : counts) {
        const auto [depth, address] = key;
        HMODULE module = nullptr;
        char name[MAX_PATH] = "?";
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               reinterpret_cast<LPCSTR>(address), &module))
            GetModuleFileNameA(module, name, sizeof(name));
        // Relative to the load address: 0x10012340 in a module at 0x10000000 gives 0x12340. An
        // address outside any module is written whole, under the name "?".
        const std::uintptr_t offset = module ? address - reinterpret_cast<std::uintptr_t>(module) : address;
        const char *base = std::strrchr(name, '\\');
        std::fprintf(file, "%d\t%s\t%#lx\t%u\n", depth, base ? base + 1 : name, static_cast<unsigned long>(offset), count);
    }
    return std::fclose(file) == 0;
}

}  // namespace bench
