// The soak: runs the plug-in in the stand-in host for many frames of random but reproducible play
// and checks it after every frame (see checks.h). Reports the simulated frames per second, the
// peak memory and the heap in use in the first and the last tenth of the run, which must not
// grow.
//
//     kronavell_soak [--seed N] [--frames N]     (defaults: seed 1, a million frames)
#include "checks.h"
#include "memory.h"
#include "play.h"

#include "standin/host.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The heap may differ by this much between the two tenths without counting as growth: the
// capacities of a few strings and lists that follow what is on screen.
constexpr std::uint64_t heapSlack = 32 * 1024;

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t frames = 1000000;
};

// Takes pairs of a flag and a decimal number. A flag without a value, an unknown word or
// characters left after the digits, as in 10k, refuse the whole command line. At least 10 frames
// are required because main compares two tenths of the run: with 9, the integer division gives 0
// and neither tenth would hold a frame.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--seed" || arg == "--frames") && i + 1 < argc) {
            char* end = nullptr;
            // The increment consumes the value, so the loop's own step lands on the next flag.
            const std::uint64_t value = std::strtoull(argv[++i], &end, 10);
            if (end == nullptr || *end != '\0') {
                return false;
            }
            (arg == "--seed" ? options.seed : options.frames) = value;
        } else {
            return false;
        }
    }
    return options.frames >= 10;
}

// A folder of its own with a documents folder and a game folder holding a copy of the sounds.
fs::path makeWorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "kronavell-soak-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("kronavell_soak: cannot make a work folder");
        std::exit(2);
    }
    const fs::path work = pattern;
    fs::create_directories(work / "Documents");
    fs::create_directories(work / "game" / "Kronavell");
    // A copy, so that whatever the run does to the sounds leaves the build's folder as it was.
    // Without the recursive option only the files directly in the folder are copied.
    fs::copy(fs::path(KRONAVELL_GAME_DIR) / "Kronavell" / "sounds",
             work / "game" / "Kronavell" / "sounds");
    return work;
}

// Reports on stderr when the whole percentage changes. A terminal gets one line that is rewritten
// in place; a pipe or a log gets a line for each multiple of 10, which makes eleven for a million
// frames, 0 and 100 included.
class Progress {
  public:
    explicit Progress(std::uint64_t total) : total_(total), tty_(::isatty(2) != 0) {}
    void show(std::uint64_t done, double seconds) {
        const std::uint64_t percent = done * 100 / total_;
        if (percent == lastPercent_ || (!tty_ && percent % 10 != 0)) {
            return;
        }
        lastPercent_ = percent;
        std::fprintf(stderr, "%ssoak: frame %llu of %llu (%llu %%), %.0f frames/s%s",
                     tty_ ? "\r" : "", static_cast<unsigned long long>(done),
                     static_cast<unsigned long long>(total_),
                     static_cast<unsigned long long>(percent),
                     seconds > 0 ? static_cast<double>(done) / seconds : 0.0, tty_ ? "" : "\n");
    }
    // The line on a terminal is left open for rewriting, so it is closed here before other output
    // follows.
    void end() {
        if (tty_) {
            std::fputc('\n', stderr);
        }
    }

  private:
    std::uint64_t total_;
    bool tty_;
    // Above any percentage a frame can give, so that 0 on the first frame still counts as a
    // change.
    std::uint64_t lastPercent_ = 101;
};

} // namespace

// Returns 0 when the checks held, 1 when a frame failed or the heap grew, and 2 for bad arguments
// or when no work folder could be made.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: kronavell_soak [--seed N] [--frames N (at least 10)]\n");
        return 2;
    }
    const fs::path work = makeWorkFolder();
    ::setenv("XDG_DOCUMENTS_DIR", (work / "Documents").c_str(), 1);
    // Set, like the documents variable, before the plug-in is loaded, so that its settings file
    // and its relative sound paths fall inside the work folder.
    fs::current_path(work / "game");

    int status = 0;
    {
        // The inner scope destroys the checks, the player and the host before the work folder they
        // use is removed.
        kv::standin::Host host;
        kv::soak::Player player(host, options.seed, work / "game");
        kv::soak::Checks checks(host);
        player.buildScene();
        host.load();

        // Rounded down: for 1005 frames a tenth is 100, so the first covers frames 1 to 100 and
        // the last frames 906 to 1005.
        const std::uint64_t tenth = options.frames / 10;
        std::uint64_t firstTenthHeap = 0;
        std::uint64_t lastTenthHeap = 0;
        Progress progress(options.frames);
        const auto start = std::chrono::steady_clock::now();
        auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        for (std::uint64_t frame = 1; frame <= options.frames; ++frame) {
            player.beforeFrame();
            host.runFramesInline(1);
            player.afterFrame();
            if (const auto failure = checks.afterFrame()) {
                std::fprintf(stderr, "\nsoak: FAILED at frame %llu (seed %llu): %s\n",
                             static_cast<unsigned long long>(frame),
                             static_cast<unsigned long long>(options.seed), failure->c_str());
                status = 1;
                break;
            }
            // Must follow the checks, which read the calls recorded for this frame.
            host.forgetRecords(0);
            // Each tenth keeps its highest reading, so a rise that comes and goes in both does not
            // look like growth. With 10 frames or more the two tenths never overlap.
            if (frame <= tenth || frame > options.frames - tenth) {
                const std::uint64_t heap = kv::soak::heapInUse();
                std::uint64_t& peak = frame <= tenth ? firstTenthHeap : lastTenthHeap;
                peak = std::max(peak, heap);
            }
            progress.show(frame, seconds());
        }
        progress.end();
        // Taken before the unload, so that shutting down does not lower the reported frame rate.
        const double elapsed = seconds();
        host.unload();

        const auto& counts = player.counts();
        std::printf("soak: seed %llu, %llu frames checked, %llu settings file writes checked\n",
                    static_cast<unsigned long long>(options.seed),
                    static_cast<unsigned long long>(checks.framesChecked()),
                    static_cast<unsigned long long>(checks.writesChecked()));
        // menuPagesSeen is a set of bits, so the number printed is how many are set: binary 1011
        // gives 3 of 4.
        std::printf("soak: played %llu key taps, %d of 4 menu pages, %llu key captures, %llu "
                    "hitches, %llu overlay switches, %llu sounds taken away, %llu teleports\n",
                    static_cast<unsigned long long>(counts.keyTaps),
                    std::popcount(counts.menuPagesSeen),
                    static_cast<unsigned long long>(counts.keyCaptures),
                    static_cast<unsigned long long>(counts.hitches),
                    static_cast<unsigned long long>(counts.overlaySwitches),
                    static_cast<unsigned long long>(counts.soundsHidden),
                    static_cast<unsigned long long>(counts.teleports));
        std::printf("soak: %.0f simulated frames/s, peak resident memory %.1f MiB\n",
                    static_cast<double>(checks.framesChecked()) / elapsed,
                    static_cast<double>(kv::soak::peakResident()) / (1024.0 * 1024.0));
        // A run cut short by a failure may not have reached the last tenth, whose peak would still
        // be 0, so the heap is judged after a full run only.
        if (status == 0) {
            std::printf("soak: heap in use, first tenth %llu bytes, last tenth %llu bytes\n",
                        static_cast<unsigned long long>(firstTenthHeap),
                        static_cast<unsigned long long>(lastTenthHeap));
            // The slack is added to the first peak, since subtracting unsigned numbers would wrap
            // when the last peak is the lower one. From 100000 bytes, 132768 still passes and
            // 132769 fails.
            if (lastTenthHeap > firstTenthHeap + heapSlack) {
                std::printf("soak: FAILED: the heap grew by %llu bytes\n",
                            static_cast<unsigned long long>(lastTenthHeap - firstTenthHeap));
                status = 1;
            }
        }
    }
    // The overload with an error code does not throw when the folder cannot be deleted, so the
    // exit status still tells the result of the soak.
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return status;
}
