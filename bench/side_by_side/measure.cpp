/*
 * Measures time and memory and turns repeated runs into a table of results. Compare and Throughput
 * both take their samples from Sample, reduce them with StatsOf and pass them to AddRows, which
 * works out the ratios and stores rows through Add. Figures obtained elsewhere enter through Add
 * as well, and Find, Print and WriteData read the stored rows.
 */
#include "measure.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>

#include "profiler.h"

namespace bench {

double NowMs() {
    // Read once, on the first call: the counter's frequency is fixed while the system runs.
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / frequency;
}

std::size_t PrivateBytes() {
    // Walking the address space counts exactly what is committed and private, where the
    // process counters under Wine also count reserved ranges.
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION info;
    // VirtualQuery describes one region at a time, and the step goes to that region's end; the
    // walk stops when the call fails past the last address a process can use.
    for (const char *at = nullptr; VirtualQuery(at, &info, sizeof(info)) == sizeof(info);) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            total += info.RegionSize;
        const char *next = static_cast<const char *>(info.BaseAddress) + info.RegionSize;
        // An address that does not grow has wrapped around the top of the address space, and going
        // on would loop forever.
        if (next <= at)
            break;
        at = next;
    }
    return total;
}

std::size_t PeakPrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)))
        return 0;
    // The peak of the commit charge in bytes, despite the field's name.
    return counters.PeakPagefileUsage;
}

Stats StatsOf(std::vector<double> samples) {
    Stats stats;
    if (samples.empty())
        return stats;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    stats.min = samples.front();
    stats.max = samples.back();
    // An even count takes the mean of the middle two: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
    stats.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return stats;
}

std::vector<std::vector<double>> Report::Sample(const std::vector<Variant> &variants, int repeats) {
    std::vector<std::vector<double>> samples(variants.size());
    // An empty filter is found in any name, so without OnlyVariants every variant runs.
    const auto wanted = [this](const Variant &variant) { return variant.name.find(only) != std::string::npos; };
    const auto run = [this](const Variant &variant) {
        if (profiler)
            profiler->SetOn(true);
        const double ms = variant.run();
        if (profiler)
            profiler->SetOn(false);
        return ms;
    };
    // The warm-up times are thrown away, but these runs are profiled like the others.
    for (const Variant &variant : variants) {
        if (wanted(variant))
            run(variant);
    }
    for (int round = 0; round < repeats; round++) {
        // Samples stay at their variant's index; a variant filtered out keeps an empty list, which
        // StatsOf turns into zeros.
        for (std::size_t i = 0; i < variants.size(); i++) {
            if (wanted(variants[i]))
                samples[i].push_back(run(variants[i]));
        }
    }
    return samples;
}

void Report::AddRows(const std::string &group, int lines, const std::vector<Variant> &variants,
                     const std::vector<Stats> &stats, std::size_t reference, const char *unit) {
    for (std::size_t i = 0; i < variants.size(); i++) {
        Row row;
        row.group = group;
        row.variant = variants[i].name;
        row.lines = lines;
        row.stats = stats[i];
        row.unit = unit;
        // The ratio stays 0, which Print leaves blank, for the reference itself and when the
        // reference has no time to divide by, for example because it was filtered out.
        if (i != reference && stats[reference].median > 0)
            row.ratio = row.stats.median / stats[reference].median;
        row.reference = variants[reference].name;
        Add(row);
    }
}

void Report::Compare(const std::string &group, int lines, const std::vector<Variant> &variants,
                     std::size_t reference, int repeats) {
    std::vector<Stats> stats;
    for (const std::vector<double> &samples : Sample(variants, repeats))
        stats.push_back(StatsOf(samples));
    AddRows(group, lines, variants, stats, reference, "ms");
}

void Report::Throughput(const std::string &group, int lines, const std::vector<Variant> &variants,
                        std::size_t reference, int repeats, std::size_t bytes) {
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    std::vector<Stats> stats;
    for (const std::vector<double> &samples : Sample(variants, repeats)) {
        const Stats ms = StatsOf(samples);
        const auto rate = [mb](double t) { return t > 0 ? mb * 1000.0 / t : 0.0; };
        // Rate falls as time grows, so the longest time gives the minimum rate and the shortest
        // the maximum. For 2 MB, times of 4, 5 and 8 ms become 250, 400 and 500 MB/s.
        stats.push_back({rate(ms.max), rate(ms.median), rate(ms.min)});
    }
    AddRows(group, lines, variants, stats, reference, "MB/s");
}

void Report::Add(const Row &row) {
    rows.push_back(row);
    // Progress goes to stderr as each row arrives, apart from the stream Print is given.
    std::fprintf(stderr, "%-8s %-34s %7d %10.3f %s\n", row.group.c_str(), row.variant.c_str(), row.lines,
                 row.stats.median, row.unit.c_str());
}

// The pointer refers into the vector of rows, so a later Add may invalidate it. With equal keys
// the first row added wins.
const Row *Report::Find(const std::string &group, const std::string &variant, int lines) const {
    for (const Row &row : rows) {
        if (row.group == group && row.variant == variant && row.lines == lines)
            return &row;
    }
    return nullptr;
}

void Report::Print(std::FILE *out) const {
    std::fprintf(out, "%-8s %-34s %7s %10s %10s %10s %-5s %7s  %s\n", "case", "variant", "lines", "min",
                 "median", "max", "unit", "ratio", "against");
    std::string group;
    for (const Row &row : rows) {
        // A blank line separates groups only where neighbouring rows differ, so rows of one group
        // should be added together.
        if (row.group != group && !group.empty())
            std::fprintf(out, "\n");
        group = row.group;
        char ratio[32] = "";
        if (row.ratio > 0)
            std::snprintf(ratio, sizeof(ratio), "%7.2f", row.ratio);
        std::fprintf(out, "%-8s %-34s %7d %10.3f %10.3f %10.3f %-5s %7s  %s\n", row.group.c_str(),
                     row.variant.c_str(), row.lines, row.stats.min, row.stats.median, row.stats.max,
                     row.unit.c_str(), ratio, row.ratio > 0 ? row.reference.c_str() : "");
    }
}

bool Report::WriteData(const char *path) const {
    std::FILE *file = std::fopen(path, "w");
    if (!file)
        return false;
    for (const Row &row : rows) {
        std::fprintf(file, "%s\t%s\t%d\t%.6f\t%.6f\t%.6f\t%s\n", row.group.c_str(), row.variant.c_str(),
                     row.lines, row.stats.min, row.stats.median, row.stats.max, row.unit.c_str());
    }
    // Buffered output may reach the file only on closing, so a full disk can show up here first.
    return std::fclose(file) == 0;
}

}  // namespace bench
