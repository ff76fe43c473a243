// Timing and memory inside the process: the performance counter, repeated runs taken in
// turns so that a busy machine weighs on every variant of a case alike, and the table
// that the runs end up in.
#ifndef BENCH_MEASURE_H
#define BENCH_MEASURE_H

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

class Profiler;

double NowMs();

// Bytes of private memory the process has committed (heap, stacks, data; not images).
std::size_t PrivateBytes();
// The most private memory the process has committed so far, as the system counts it.
std::size_t PeakPrivateBytes();

struct Stats {
    double min = 0;
    double median = 0;
    double max = 0;
};
Stats StatsOf(std::vector<double> samples);

// One way of doing a case's work. `run` does it once and returns the milliseconds that
// count (setting up and tearing down around the timed part stay out of them).
struct Variant {
    std::string name;
    std::function<double()> run;
};

struct Row {
    std::string group;   // the case, e.g. "open"
    std::string variant;
    int lines = 0;
    Stats stats;
    std::string unit;    // "ms", "MB/s" or "MB"
    double ratio = 0;    // median over the reference's median; 0 for the reference itself
    std::string reference;
};

class Report {
public:
    // Runs every variant once to warm up, then `repeats` rounds of all of them in turn;
    // ratios are taken against variants[reference].
    void Compare(const std::string &group, int lines, const std::vector<Variant> &variants,
                 std::size_t reference, int repeats);
    // The same, as throughput: `bytes` over each run's time, in MB/s.
    void Throughput(const std::string &group, int lines, const std::vector<Variant> &variants,
                    std::size_t reference, int repeats, std::size_t bytes);
    // Runs only the variants whose names contain `part` (while profiling one of them).
    void OnlyVariants(const std::string &part) { only = part; }
    // Samples only while a variant runs (set-up between the runs stays out of the profile).
    void SampleRunsOnly(Profiler *sampler) { profiler = sampler; }
    // A figure measured some other way (memory).
    void Add(const Row &row);
    const Row *Find(const std::string &group, const std::string &variant, int lines) const;
    void Print(std::FILE *out) const;
    // One line a row, tab-separated, for the chart.
    bool WriteData(const char *path) const;

private:
    std::vector<std::vector<double>> Sample(const std::vector<Variant> &variants, int repeats);
    void AddRows(const std::string &group, int lines, const std::vector<Variant> &variants,
                 const std::vector<Stats> &stats, std::size_t reference, const char *unit);
    std::vector<Row> rows;
    std::string only;
    Profiler *profiler = nullptr;
};

}  // namespace bench

#endif
