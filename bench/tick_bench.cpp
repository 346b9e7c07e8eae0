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

// The idle tick's controller calls, with a controller on user index 0 and with none. An empty
// slot's read is made to cost what Windows' does (tens of microseconds), so a tick that asks it
// too often shows in the time, and the counters give the calls per tick.
namespace xinput {

constexpr std::uint32_t emptySlotReadWork = 50'000;

void poll(benchmark::State& bench, bool withController) {
    LoadedPlugin plugin(withController);
    plugin.host.emptySlotReadWork = emptySlotReadWork;
    plugin.settle();
    const standin::Controller& pad = plugin.host.controllers[0];
    const std::uint64_t readsBefore = pad.stateReads;
    const std::uint64_t writesBefore = pad.vibrationWrites;

    for (auto _ : bench) {
        plugin.tick();
    }
    const auto ticks = static_cast<double>(bench.iterations());
    bench.counters["XInput reads/tick"] = static_cast<double>(pad.stateReads - readsBefore) / ticks;
    bench.counters["XInput writes/tick"] =
        static_cast<double>(pad.vibrationWrites - writesBefore) / ticks;
}

BENCHMARK_CAPTURE(poll, noController, false);
BENCHMARK_CAPTURE(poll, controller, true);

} // namespace xinput

} // namespace kv::bench
