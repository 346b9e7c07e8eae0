// Live mode under a virtual X display: a key pressed in the window reaches the plug-in's keyboard
// handler, and the window shows the same pixels as the screenshot of the same frame.
#include "live/live.h"
#include "render/screen.h"
#include "sandbox_fixture.h"
#include "settings/settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace kv::sandbox::test {
namespace {

// Xvfb on a display number of its own, ended with the test.
class VirtualDisplay {
  public:
    static std::string program() {
        for (const char* path : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
            if (::access(path, X_OK) == 0) {
                return path;
            }
        }
        return "";
    }

    VirtualDisplay() {
        int number = 90;
        while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
               std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
            ++number;
        }
        name_ = ":" + std::to_string(number);
        const std::string path = program();
        std::vector<std::string> words{path,           name_,       "-screen", "0",
                                       "1920x1080x24", "-nolisten", "tcp",     "-noreset"};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
            return;
        }
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ready_ = std::filesystem::exists(socket);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = 0;
    bool ready_ = false;
    std::string name_;
};

// SDL's video sets up the D-Bus library (for the input method), whose buffers SDL 2.26 never
// gives back; under the leak checker, what this thread allocates while the window is open is not
// counted. The plug-in's own thread is still checked.
struct LibraryBuffersUncounted {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler disabler;
#endif
};

void pushKey(SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(LiveMode, AKeyInTheWindowReachesThePlugInAndTheWindowShowsTheScreenshot) {
    if (VirtualDisplay::program().empty()) {
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb; scripts/install-deps.sh)";
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.ready()) << "Xvfb did not start on " << display.name();
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);

    ScenarioRun run("setting Startup First Start = 0\nstart\nwait 10\n");
    [[maybe_unused]] const LibraryBuffersUncounted uncounted;
    LiveWindow window;
    LiveOptions options;
    options.frameMs = 16;
    options.frames = 1;
    // The player faces west; the camera, looking north, swings round behind it a tenth of the
    // way each frame.
    run.host->world.heading = 90.0f;
    // A scripted key press on the window: keypad + down for four frames, then up.
    pushKey(SDL_SCANCODE_KP_PLUS, true);
    for (int frame = 0; frame < 4; ++frame) {
        playLive(window, *run.host, *run.runner, options);
    }
    pushKey(SDL_SCANCODE_KP_PLUS, false);
    for (int frame = 0; frame < 4; ++frame) {
        playLive(window, *run.host, *run.runner, options);
    }
    EXPECT_EQ(kv::settings.timescale, 95);
    EXPECT_NEAR(run.host->world.cameraYaw, 90.0f * (1.0f - std::pow(0.9f, 8.0f)), 0.01f);
    EXPECT_LT(run.find("indicator", "\"Slowmo: 95 %\""), run.events().size());

    // The game screen's part of the window holds the screenshot of the last frame, pixel for pixel.
    const Image shown = window.readBack();
    const WorldView view = viewOf(run.host->world);
    const Image screenshot =
        composeScreen(run.host->frame(), view, LiveWindow::screenWidth, LiveWindow::screenHeight);
    int differing = 0;
    for (int y = 0; y < LiveWindow::screenHeight; ++y) {
        for (int x = 0; x < LiveWindow::screenWidth; ++x) {
            differing += shown.at(x, y) == screenshot.at(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // The indicator's backing is in it, at the top centre, over the world.
    const Image world = composeScreen(standin::FrameRecord{}, view, LiveWindow::screenWidth,
                                      LiveWindow::screenHeight);
    EXPECT_NE(shown.at(640, 10), world.at(640, 10));
    EXPECT_EQ(shown.at(640, 40), world.at(640, 40));
    // And the world is the one the camera sees: the runner's red shirt at the middle of its back
    // (0.2 m above its position), land at the bottom corner.
    const std::optional<standin::ScreenPoint> back =
        view.camera.project({0.0f, 0.0f, run.host->world.position.z + 0.2f});
    ASSERT_TRUE(back.has_value());
    const Rgb shirt = shown.at(static_cast<int>(back->x * LiveWindow::screenWidth),
                               static_cast<int>(back->y * LiveWindow::screenHeight));
    EXPECT_GT(shirt.r, 2 * shirt.g) << int{shirt.r} << "," << int{shirt.g} << "," << int{shirt.b};
    const Rgb land = shown.at(5, LiveWindow::screenHeight - 5);
    EXPECT_GT(land.g, land.r);
    EXPECT_GT(land.g, land.b);
}

} // namespace
} // namespace kv::sandbox::test
