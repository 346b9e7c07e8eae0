#include "core/sound.h"
#include "settings/ini_text.h"
#include "settings/settings.h"
#include "standin/host.h"
#include "standin/part_state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Scaling one of the plug-in's sounds, as every play does (the shot sound: once per tick while
// the player fires in slow motion).
void scaleShotSound(benchmark::State& bench) {
    std::ifstream in(std::string(KRONAVELL_GAME_DIR) + "/Kronavell/sounds/shot_slowmo.wav",
                     std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    std::vector<std::uint8_t> image;
    for (auto _ : bench) {
        image = file;
        kv::scaleWavVolume(image.data(), static_cast<std::uint32_t>(image.size()), 0.37f);
        benchmark::DoNotOptimize(image.data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * file.size()));
}
BENCHMARK(scaleShotSound);

const char* const fullSettingsFile =
    "[Keys]\r\nSlow Down=107\r\nFaster=109\r\nToggle Slowmo=74\r\nToggle Interface=116\r\n"
    "Menu=79\r\nFlash Mode=90\r\n[Startup]\r\nFirst Start=0\r\n[Options]\r\nEffect "
    "Intensity=100\r\nSlowmo Step=5\r\nFlash When Walking=0\r\nKey Cooldown=100\r\nVolume=100\r\n"
    "Particle FX=1\r\nWalk On Water=0\r\nWall Running=0\r\nCamera Stearing=0\r\n[Controller]\r\n"
    "Slow Down=4\r\nFaster=8\r\nToggle Slowmo=128\r\nFlash Mode=2\r\n[Menu]\r\nUp=104\r\n"
    "Down=98\r\nLeft=100\r\nRight=102\r\nEnter=13\r\n[Debug]\r\nHUD=0\r\n[Saved]\r\n"
    "Timescale=100\r\n";

// One single-key write's text update (the file I/O around it is the disc's).
void writeOneKey(benchmark::State& bench) {
    int value = 0;
    for (auto _ : bench) {
        std::string updated = kv::ini::setValue(fullSettingsFile, "Saved", "Timescale",
                                                std::to_string(value++ % 100));
        benchmark::DoNotOptimize(updated);
    }
}
BENCHMARK(writeOneKey);

// Reading the last key of the file, as the start-up does 27 times.
void readOneKey(benchmark::State& bench) {
    for (auto _ : bench) {
        benchmark::DoNotOptimize(kv::ini::readInt(fullSettingsFile, "Saved", "Timescale", 0));
    }
}
BENCHMARK(readOneKey);

// One whole frame of the plug-in in the stand-in host: menu open, slow motion on, and with the
// debug overlay shown or not. The stand-in's recording is part of the cost.
void frame(benchmark::State& bench) {
    const auto documents = std::filesystem::temp_directory_path() / "kronavell-bench-documents";
    std::filesystem::create_directories(documents);
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    std::filesystem::current_path(KRONAVELL_GAME_DIR);
    kv::standin::Host host;
    host.load();
    host.runFrames(10);
    kv::dismissNotice();
    kv::part::timescale::record.slowmoEnabled = true;
    kv::part::settings::record.debugHud = bench.range(0) != 0 ? 1 : 0;
    host.pressKey(kv::settings.keyMenu);
    host.runFrames(1);
    host.releaseKey(kv::settings.keyMenu);
    for (auto _ : bench) {
        host.runFrames(1);
    }
    host.unload();
    std::filesystem::remove_all(documents);
}
BENCHMARK(frame)->Arg(0)->Arg(1);

} // namespace
