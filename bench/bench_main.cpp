// Runs the table of benchmarks in the game's content set and prints each
// median with its ratio to the memcpy floor of the same run and its target.
// Times are the process's CPU time per iteration (Google Benchmark's own
// measure), so a busy machine's preemptions do not count as our work.
//
//   halvorick_bench --content=DIR [Google Benchmark flags]
//
// With --benchmark_repetitions=N the median of the N runs is shown;
// scripts/bench.sh passes the flags it uses. The exit code is 1 when a
// target was missed.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"

namespace {

struct Result {
    bool done = false;
    bool failed = false;
    double seconds = 0.0;  // median CPU time per iteration
    std::string error;
};

std::vector<Result> gResults;
int gChecked = 0;  // targets of the benchmarks that ran
int gMissed = 0;

std::string formatTime(double seconds)
{
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

void printRow(int row)
{
    const BenchRow& bench = gBenchRows[row];
    const Result& result = gResults[row];
    if (bench.target != TARGET_NONE) ++gChecked;
    if (result.failed) {
        std::printf("%-32s %12s   %s\n", bench.name, "failed", result.error.c_str());
        if (bench.target != TARGET_NONE) ++gMissed;
        return;
    }
    const Result& floor = gResults[0];
    char ratio[32] = "-";
    if (row != 0 && floor.done && !floor.failed && floor.seconds > 0.0)
        std::snprintf(ratio, sizeof ratio, "%.2fx", result.seconds / floor.seconds);
    else if (row == 0)
        std::snprintf(ratio, sizeof ratio, "1.00x");
    char target[32] = "";
    const char* met = "";
    if (bench.target == TARGET_RATIO) {
        std::snprintf(target, sizeof target, "<= %.1fx", bench.limit);
        bool ok = floor.done && !floor.failed && result.seconds <= bench.limit * floor.seconds;
        met = ok ? "met" : "MISSED";
        if (!ok) ++gMissed;
    } else if (bench.target == TARGET_MS) {
        std::snprintf(target, sizeof target, "<= %.1f ms", bench.limit);
        bool ok = result.seconds <= bench.limit * 1e-3;
        met = ok ? "met" : "MISSED";
        if (!ok) ++gMissed;
    }
    std::printf("%-32s %12s %9s   %-10s %s\n", bench.name, formatTime(result.seconds).c_str(), ratio,
                target, met);
    std::fflush(stdout);
}

int rowNamed(const std::string& name)
{
    for (int row = 0; row < gBenchRowCount; ++row)
        if (name == gBenchRows[row].name) return row;
    return -1;
}

// Takes the median of each benchmark's repetitions (or its only run).
class MedianReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override
    {
        std::printf("%-32s %12s %9s   %-10s %s\n", "benchmark", "median", "x memcpy", "target", "");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        int row = -1;
        for (const Run& run : runs) {
            row = rowNamed(run.run_name.function_name);
            if (row < 0) continue;
            Result& result = gResults[row];
            if (run.error_occurred) {
                result.failed = true;
                result.error = run.error_message;
                continue;
            }
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            result.done = true;
            result.seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        if (row >= 0 && (gResults[row].done || gResults[row].failed)) printRow(row);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const char* content = std::getenv("HALVORICK_BENCH_CONTENT");
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--content=", 10) == 0)
            content = argv[i] + 10;
        else
            args.push_back(argv[i]);
    }
    int count = (int)args.size();
    benchmark::Initialize(&count, args.data());
    if (content == nullptr || chdir(content) != 0) {
        std::fprintf(stderr, "halvorick_bench: give the content set with --content=DIR\n");
        return 2;
    }
    if (!benchBootGame()) {
        std::fprintf(stderr, "halvorick_bench: the game did not start in %s\n", content);
        return 2;
    }
    gResults.assign((size_t)gBenchRowCount, Result());
    for (int row = 0; row < gBenchRowCount; ++row) {
        const BenchRow& bench = gBenchRows[row];
        BenchFunction function = bench.function;
        int arg = bench.arg;
        benchmark::RegisterBenchmark(bench.name, [function, arg](benchmark::State& state) {
            function(state, arg);
        })
            ->MinTime(bench.minSeconds)
            ->Unit(benchmark::kMicrosecond);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (gMissed > 0)
        std::printf("%d of %d targets missed\n", gMissed, gChecked);
    else
        std::printf("%d of %d targets met\n", gChecked, gChecked);
    benchmark::Shutdown();
    return gMissed > 0 ? 1 : 0;
}
