#pragma once
// The plug-in loaded in a stand-in host whose natives the quiet host answers, and the four cases
// whose tick is measured: the benchmarks time them, the instruction count (tick_cost.cpp) counts
// them.
#include "standin/host.h"

#include <filesystem>

namespace kv::bench {

// The plug-in loaded in a stand-in host with its own documents folder, past its start-up and
// with the welcome notice gone; then the quiet host answers its natives.
class LoadedPlugin {
  public:
    // With a controller on user index 0, or none.
    explicit LoadedPlugin(bool withController = false);
    ~LoadedPlugin();
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    // One frame's tick, the clock moved on by a frame first.
    void tick();
    // Enough ticks for every countdown and cooldown to run out.
    void settle();

    standin::Host host;

  private:
    std::filesystem::path documents_;
};

// The four cases the benchmarks time ("tick/<name>" and "floor/<name>"), then the idle tick with
// a controller on user index 0 (the idle case has none), which only the instruction count takes.
inline constexpr int caseCount = 4;
inline constexpr int countedCaseCount = 5;
struct TickCase {
    const char* name;
    void (*setUp)(); // puts the loaded plug-in into the case
    bool withController;
};
extern const TickCase tickCases[countedCaseCount];

} // namespace kv::bench
