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

#include "platform/platform.h"

#include <valgrind/callgrind.h>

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
    if (allocated) {
        std::printf("FAILED: a steady tick allocated\n");
        return 1;
    }
    return 0;
}
