// The instructions of a fixed number of ticks, counted by callgrind, next to the instructions of
// their floor (the same native calls replayed into the same quiet host): a count that the
// machine's load does not move. Run it under
//
//     valgrind --tool=callgrind --collect-atstart=no kronavell_tick_cost [ticks]
//
// (scripts/tick-cost.sh does, and reads the counts): collection is switched on around the ticks
// of each case alone, and each case's count is dumped under "tick/<case>" or "floor/<case>".
// The program itself checks that no steady tick allocates, and fails when one does.
#include "allocation_count.h"
#include "quiet_host.h"
#include "tick_cases.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace kv::bench;

template <class Fn> void counted(const std::string& name, int ticks, Fn fn) {
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < ticks; ++i) {
        fn();
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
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
        LoadedPlugin plugin;
        tickCase.setUp();
        plugin.settle();
        const std::vector<RecordedCall> calls = recordCalls([&] { plugin.tick(); });

        const std::uint64_t before = allocationCount();
        counted(std::string("tick/") + tickCase.name, ticks, [&] { plugin.tick(); });
        const std::uint64_t allocations = allocationCount() - before;
        counted(std::string("floor/") + tickCase.name, ticks, [&] { replay(calls); });

        std::printf("%-8s %5zu natives per tick, %llu allocations in %d steady ticks\n",
                    tickCase.name, calls.size(), static_cast<unsigned long long>(allocations),
                    ticks);
        allocated |= allocations != 0;
    }
    if (allocated) {
        std::printf("FAILED: a steady tick allocated\n");
        return 1;
    }
    return 0;
}
