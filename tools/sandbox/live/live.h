#pragma once
// Live mode: an SDL2 window that shows the composed game screen and the plot of the Flash run,
// and hands real key presses to the plug-in's keyboard handler and a connected game controller to
// it as the XInput pad.
#include "render/image.h"
#include "scenario/runner.h"
#include "standin/host.h"

#include <memory>

namespace kv::sandbox {

struct LiveOptions {
    int frames = 0;  // frames to run; 0: until the window is closed
    int frameMs = 0; // the length of each frame; 0: the real time between two frames
};

// The window: the game's screen on the left, the plot and a key list on the right.
class LiveWindow {
  public:
    static constexpr int width = 1760;
    static constexpr int height = 720;
    static constexpr int screenWidth = 1280; // the game screen's part, at the top left
    static constexpr int screenHeight = 720;

    // Opens the window; throws std::runtime_error when there is no display.
    LiveWindow();
    ~LiveWindow();
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;

    // Plugs the first connected game controller in as the host's pad 0.
    void plugControllers(standin::Host& host);
    // Hands the waiting events to the host: keys to the keyboard handler (W, A, D and Left Shift
    // also hold the game's forward, turn and sprint controls), controller buttons and sticks to
    // pad 0 and the controls. False once the window has been closed.
    bool pollEvents(standin::Host& host);
    // Runs the host's rumble on the controller.
    void rumble(const standin::Host& host);
    // Shows the screen (screenWidth x screenHeight) and the plot beside it.
    void show(const Image& screen, const Image& plot);
    // What the window's renderer shows, read back from it.
    Image readBack() const;

  private:
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    Image side_;
};

// Runs frames in the window until it is closed (or for options.frames frames), each frame timed
// by the clock unless options.frameMs fixes it.
void playLive(LiveWindow& window, standin::Host& host, Runner& runner, const LiveOptions& options);

} // namespace kv::sandbox
