// Runs the benchmarks, then sets each tick case beside its floor (CPU time per tick; the median
// when the benchmarks are repeated). Fails when a steady tick allocated.
#include "allocation_count.h"
#include "tick_bench.h"
#include "tick_cases.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

// The console report, remembering each benchmark's real time per iteration.
class FloorReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median of them stands for the benchmark.
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            if (run.run_type == Run::RT_Iteration && !medians_.contains(run.run_name.str())) {
                nanoseconds[run.run_name.str()] = run.GetAdjustedCPUTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                nanoseconds[run.run_name.str()] = run.GetAdjustedCPUTime();
                medians_.insert(run.run_name.str());
            }
        }
    }
    std::map<std::string, double> nanoseconds; // CPU time per iteration

  private:
    std::set<std::string> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    FloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    constexpr double goal = 1.5;
    bool printed = false;
    for (int which = 0; which < kv::bench::caseCount; ++which) {
        const char* name = kv::bench::tickCases[which].name;
        const auto tick = reporter.nanoseconds.find(std::string("tick/") + name);
        const auto floor = reporter.nanoseconds.find(std::string("floor/") + name);
        if (tick == reporter.nanoseconds.end() || floor == reporter.nanoseconds.end()) {
            continue;
        }
        if (!printed) {
            std::printf("\n%-8s %12s %12s %8s   (goal: at most %.1f x the floor)\n", "case",
                        "tick CPU ns", "floor CPU ns", "ratio", goal);
            printed = true;
        }
        const double ratio = tick->second / floor->second;
        std::printf("%-8s %12.0f %12.0f %8.2f   %s\n", name, tick->second, floor->second, ratio,
                    ratio <= goal ? "within the goal" : "ABOVE THE GOAL");
    }
    // The settings file's ticks against the idle tick of the same plug-in.
    const auto idle = reporter.nanoseconds.find("settings/idle");
    if (idle != reporter.nanoseconds.end()) {
        std::printf("\n%-28s %12s %8s\n", "settings case", "CPU ns", "x idle");
        for (const char* name : {"settings/step", "settings/keyCapture",
                                 "settings/editedFileTakenIn", "settings/startUp"}) {
            const auto found = reporter.nanoseconds.find(name);
            if (found != reporter.nanoseconds.end()) {
                std::printf("%-28s %12.0f %8.2f\n", name, found->second,
                            found->second / idle->second);
            }
        }
    }
    if (!kv::bench::allocationsCounted()) {
        std::printf("allocations are not counted in this build (sanitizers)\n");
    }
    if (kv::bench::steadyTickAllocated) {
        std::printf("FAILED: a steady tick allocated\n");
        return 1;
    }
    return 0;
}
