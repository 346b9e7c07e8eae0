// The instructions of a fixed number of ticks, counted by callgrind, next to the instructions of
// their floor (the same native calls replayed into the same quiet host, and as many controller
// reads of the same user indices through the platform): a count that the machine's load does not
// move. Run it under
//
//     valgrind --tool=callgrind --collect-atstart=no kronavell_tick_cost [ticks]
//
// (scripts/tick-cost.sh does, and reads the counts): collection is switched on around the ticks
// of each case alone, and each case's count is dumped under "tick/<case>" or "floor/<case>".
// The program itself checks that no steady tick allocates, and fails when one does.
#include "allocation_count.h"
#include "quiet_host.h"
#include "tick_cases.h"

#include "backend/portable/threads.h"
#include "platform/platform.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace kv::bench;

template <class Fn> void counted(const std::string& name, Fn fn) {
    CALLGRIND_TOGGLE_COLLECT;
    fn();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

constexpr std::uint32_t keyPlus = 107;
constexpr std::uint32_t keyMinus = 109;

// One tick with a key held, the key released after it and the hotkey cooldown run out.
template <class Count> void tickWithKey(LoadedPlugin& plugin, std::uint32_t key, Count count) {
    plugin.host.pressKey(key);
    count([&] { plugin.tick(); });
    plugin.host.releaseKey(key);
    kv::platform::runHeldThreads();
    for (int settle = 0; settle < 8; ++settle) {
        plugin.tick();
    }
}

// The tick that changes a setting (slow down or faster: "Timescale" saved) against an idle tick of
// the same plug-in: "tick/step" and "floor/step". The settings keeper is held, so no write to the
// disc is counted, as the game's frame makes none; the text the tick changes and hands over
// allocates, so this case stays out of the allocation check.
void countSettingChanges(int ticks) {
    kv::platform::setThreadStarts(kv::platform::ThreadStarts::held);
    {
        LoadedPlugin plugin;
        plugin.settle();
        kv::platform::runHeldThreads();
        const int changes = std::max(1, ticks / 10);
        for (int i = 0; i < changes; ++i) {
            tickWithKey(plugin, i % 2 == 0 ? keyPlus : keyMinus,
                        [](auto tick) { counted("tick/step", tick); });
            counted("floor/step", [&] { plugin.tick(); });
        }
        std::printf("%-8s %d ticks that save \"Timescale\", each next to an idle tick\n", "step",
                    changes);
    }
    kv::platform::runHeldThreads();
    kv::platform::setThreadStarts(kv::platform::ThreadStarts::never);
}

} // namespace

int main(int argc, char** argv) {
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (ticks <= 0) {
        std::fprintf(stderr, "usage: kronavell_tick_cost [ticks]\n");
        return 2;
    }
    bool allocated = false;
    for (const TickCase& tickCase : tickCases) {
        LoadedPlugin plugin(tickCase.withController);
        tickCase.setUp();
        plugin.settle();
        const std::vector<RecordedCall> calls = recordCalls([&] { plugin.tick(); });

        std::array<std::uint64_t, 4> reads{};
        for (std::size_t port = 0; port < reads.size(); ++port) {
            reads[port] = plugin.host.controllers[port].stateReads;
        }
        const std::uint64_t before = allocationCount();
        counted(std::string("tick/") + tickCase.name, [&] {
            for (int i = 0; i < ticks; ++i) {
                plugin.tick();
            }
        });
        const std::uint64_t allocations = allocationCount() - before;
        std::uint64_t readCount = 0;
        for (std::size_t port = 0; port < reads.size(); ++port) {
            reads[port] = plugin.host.controllers[port].stateReads - reads[port];
            readCount += reads[port];
        }
        counted(std::string("floor/") + tickCase.name, [&] {
            for (int i = 0; i < ticks; ++i) {
                replay(calls);
            }
            kv::platform::PadState pad;
            for (std::size_t port = 0; port < reads.size(); ++port) {
                for (std::uint64_t r = 0; r < reads[port]; ++r) {
                    kv::platform::padGetState(static_cast<std::uint32_t>(port), pad);
                }
            }
        });

        std::printf("%-8s %5zu natives and %.3f controller reads per tick, %llu allocations in "
                    "%d steady ticks\n",
                    tickCase.name, calls.size(),
                    static_cast<double>(readCount) / static_cast<double>(ticks),
                    static_cast<unsigned long long>(allocations), ticks);
        allocated |= allocations != 0;
    }
    countSettingChanges(ticks);
    if (allocated) {
        std::printf("FAILED: a steady tick allocated\n");
        return 1;
    }
    return 0;
}
