// The plug-in's costly single actions: a full settings save (every key written to the file, as
// start-up, the settings reset and every key capture do) and one play of a one-second sound; and
// the once-a-second question whether the settings file was edited elsewhere, which must not
// allocate.
#include "allocation_count.h"
#include "tick_bench.h"

#include "backend/portable/file_observer.h"
#include "core/sound.h"
#include "settings/settings.h"
#include "standin/host.h"
#include "standin/part_state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path temporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "kronavell-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

void fullSettingsSave(benchmark::State& bench) {
    const fs::path documents = temporaryFolder();
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    kv::resetSettingsForLoad();
    kv::buildSettingsPath();
    kv::loadSettings(); // as the start-up does: the file is opened and kept
    kv::saveSettings();
    for (auto _ : bench) {
        kv::part::settings::record.timescale =
            kv::settings.timescale == 50 ? 60 : 50; // the file changes
        kv::saveSettings();
    }
    kv::resetSettingsForLoad(); // no settings path: later cases write nothing
    std::error_code ignored;
    fs::remove_all(documents, ignored);
}
BENCHMARK(fullSettingsSave)->Unit(benchmark::kMicrosecond);

// One poll of the settings file that finds it unchanged: a question for its last-write time.
void settingsFilePoll(benchmark::State& bench) {
    const fs::path documents = temporaryFolder();
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    kv::resetSettingsForLoad();
    kv::buildSettingsPath();
    kv::loadSettings(); // as the start-up does: the file is opened and kept
    kv::saveSettings(); // the file as seen
    std::int32_t nowMs = 0;
    kv::reloadSettingsIfChanged(nowMs); // the first question keeps its spelling of the path
    bool reread = false;
    kv::platform::fileReadObserver = [&reread](const std::string&) { reread = true; };
    const std::uint64_t before = kv::bench::allocationCount();
    for (auto _ : bench) {
        nowMs += 1000; // every call is due
        kv::reloadSettingsIfChanged(nowMs);
    }
    const std::uint64_t allocations = kv::bench::allocationCount() - before;
    kv::platform::fileReadObserver = nullptr;
    if (reread) {
        bench.SkipWithError("an unchanged file was read again");
    } else if (allocations != 0) {
        kv::bench::steadyTickAllocated = true;
        bench.SkipWithError("the poll allocated");
    }
    kv::resetSettingsForLoad(); // no settings path: later cases write nothing
    std::error_code ignored;
    fs::remove_all(documents, ignored);
}
BENCHMARK(settingsFilePoll);

// One second of 16-bit mono sound at 44.1 kHz, read, scaled and handed to the (stand-in) player.
void playOneSecondSound(benchmark::State& bench) {
    const fs::path game = temporaryFolder();
    fs::create_directories(game / "Kronavell" / "sounds");
    {
        const std::uint32_t samples = 44100;
        const std::uint32_t dataBytes = samples * 2;
        std::vector<std::uint8_t> file(44 + dataBytes, 0);
        const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                file[at + static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>(value >> (8 * i));
            }
        };
        std::copy_n("RIFF", 4, file.begin());
        put(4, 36 + dataBytes, 4);
        std::copy_n("WAVEfmt ", 8, file.begin() + 8);
        put(16, 16, 4);
        put(20, 1, 2);
        put(22, 1, 2);
        put(24, 44100, 4);
        put(28, 88200, 4);
        put(32, 2, 2);
        put(34, 16, 2);
        std::copy_n("data", 4, file.begin() + 36);
        put(40, dataBytes, 4);
        for (std::uint32_t i = 0; i < samples; ++i) {
            put(44 + 2 * std::size_t{i}, (i * 37) & 0x7FFF, 2);
        }
        std::ofstream(game / "Kronavell" / "sounds" / "second.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
    }
    const fs::path before = fs::current_path();
    fs::current_path(game);
    kv::standin::Host host; // the player; the plug-in itself is not loaded
    for (auto _ : bench) {
        kv::playSoundFile("Kronavell\\sounds\\second.wav", 0.5f);
        host.sounds.clear(); // the stand-in keeps a copy of every image it was handed
    }
    fs::current_path(before);
    std::error_code ignored;
    fs::remove_all(game, ignored);
}
BENCHMARK(playOneSecondSound)->Unit(benchmark::kMicrosecond);

} // namespace
