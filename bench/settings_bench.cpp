// What the settings file costs the tick, each next to an idle tick of the same plug-in: a tick
// that changes a setting (slow down or faster: "Timescale" saved), a key capture's tick (the key
// bound and the whole file saved), and the tick that takes in a file edited elsewhere (read by the
// keeper beforehand, as in the game). The keeper is held, so the disc is never written inside a
// measured tick, as the game's frame never writes it; the start-up's load and full save are timed
// too (its read is the disc's).
#include "tick_cases.h"

#include "backend/portable/local_path.h"
#include "backend/portable/threads.h"
#include "settings/settings.h"
#include "standin/part_state.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace kv::bench {

namespace {

constexpr std::uint32_t keyPlus = 107;
constexpr std::uint32_t keyMinus = 109;

// The plug-in loaded with the settings keeper held: what it is handed waits until let run.
class HeldKeeper {
  public:
    HeldKeeper() { platform::setThreadStarts(platform::ThreadStarts::held); }
    ~HeldKeeper() {
        platform::runHeldThreads();
        platform::setThreadStarts(platform::ThreadStarts::never);
    }
};

void settingsIdle(benchmark::State& bench) {
    const HeldKeeper keeper;
    LoadedPlugin plugin;
    plugin.settle();
    platform::runHeldThreads();
    for (auto _ : bench) {
        plugin.tick();
    }
}

void settingsStep(benchmark::State& bench) {
    const HeldKeeper keeper;
    LoadedPlugin plugin;
    plugin.settle();
    bool slower = true;
    for (auto _ : bench) {
        bench.PauseTiming();
        const std::uint32_t key = slower ? keyPlus : keyMinus;
        slower = !slower;
        plugin.host.pressKey(key);
        bench.ResumeTiming();
        plugin.tick();
        bench.PauseTiming();
        plugin.host.releaseKey(key);
        platform::runHeldThreads();
        for (int i = 0; i < 8; ++i) { // past the hotkey cooldown
            plugin.tick();
        }
        bench.ResumeTiming();
    }
}

void settingsKeyCapture(benchmark::State& bench) {
    const HeldKeeper keeper;
    LoadedPlugin plugin;
    plugin.settle();
    std::uint32_t key = 75;
    for (auto _ : bench) {
        plugin.tick();
        rebindKey(&Settings::keyToggle, key);
        key = key == 75 ? 74 : 75;
        bench.PauseTiming();
        platform::runHeldThreads();
        bench.ResumeTiming();
    }
}

void settingsEditedFileTakenIn(benchmark::State& bench) {
    const HeldKeeper keeper;
    LoadedPlugin plugin;
    plugin.settle();
    const std::filesystem::path file = platform::localPath(*settingsPath());
    int edit = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << "[Startup]\r\nFirst Start=0\r\n[Options]\r\nSlowmo Step="
                << (edit % 2 == 0 ? 7 : 6) << "\r\nVolume=80\r\n";
        }
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() +
                                                   std::chrono::seconds(++edit));
        plugin.tick(); // a tick starts the keeper again
        platform::runHeldThreads();
        bench.ResumeTiming();
        plugin.tick();
    }
}

void settingsStartUp(benchmark::State& bench) {
    const HeldKeeper keeper;
    LoadedPlugin plugin;
    plugin.settle();
    for (auto _ : bench) {
        loadSettings();
        saveSettings();
        bench.PauseTiming();
        platform::runHeldThreads();
        bench.ResumeTiming();
    }
}

} // namespace

BENCHMARK(settingsIdle)->Name("settings/idle");
BENCHMARK(settingsStep)->Name("settings/step");
BENCHMARK(settingsKeyCapture)->Name("settings/keyCapture");
BENCHMARK(settingsEditedFileTakenIn)->Name("settings/editedFileTakenIn");
BENCHMARK(settingsStartUp)->Name("settings/startUp");

} // namespace kv::bench
