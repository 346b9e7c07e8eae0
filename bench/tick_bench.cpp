// The plug-in's cost per tick in four cases, each next to its floor: the same native calls with
// the same arguments replayed through the same host table into the same quiet host. A steady
// tick must not allocate; a case whose ticks do is reported as an error and fails the run.
#include "tick_bench.h"

#include "allocation_count.h"
#include "quiet_host.h"
#include "tick_cases.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kv::bench {

bool steadyTickAllocated = false;

// The benchmarks are named after these two: "tick/<case>" and "floor/<case>".
namespace cost {

void tick(benchmark::State& bench, int which) {
    LoadedPlugin plugin;
    tickCases[which].setUp();
    plugin.settle();
    const std::uint64_t before = allocationCount();

    for (auto _ : bench) {
        plugin.tick();
    }
    const std::uint64_t allocations = allocationCount() - before;
    bench.counters["allocations/tick"] =
        static_cast<double>(allocations) / static_cast<double>(bench.iterations());
    if (allocations != 0) {
        steadyTickAllocated = true;
        bench.SkipWithError(
            ("a steady tick allocated (" + std::to_string(allocations) + " times)").c_str());
    }
}

void floor(benchmark::State& bench, int which) {
    LoadedPlugin plugin;
    tickCases[which].setUp();
    plugin.settle();
    const std::vector<RecordedCall> calls = recordCalls([&] { plugin.tick(); });
    for (auto _ : bench) {
        replay(calls);
    }
    bench.counters["natives/tick"] = static_cast<double>(calls.size());
}

BENCHMARK_CAPTURE(tick, idle, 0);
BENCHMARK_CAPTURE(floor, idle, 0);
BENCHMARK_CAPTURE(tick, menu, 1);
BENCHMARK_CAPTURE(floor, menu, 1);
BENCHMARK_CAPTURE(tick, flash, 2);
BENCHMARK_CAPTURE(floor, flash, 2);
BENCHMARK_CAPTURE(tick, overlay, 3);
BENCHMARK_CAPTURE(floor, overlay, 3);

} // namespace cost

} // namespace kv::bench
