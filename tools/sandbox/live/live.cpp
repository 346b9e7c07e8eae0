/*
 * Runs the sandbox by hand in an SDL window. playLive drives the loop: it feeds waiting input to
 * the host, sets the frame's length, runs one frame, and then hands the composed screen and the
 * plot to LiveWindow::show. Input takes two paths, as key codes and pad buttons for the plug-in
 * and as held game controls that move the player. The SDL handles live in LiveWindow::Sdl, and the
 * texture keeps the last shown picture, which readBack draws again and copies out.
 */
#include "live/live.h"

#include "live/keys.h"
#include "render/label.h"
#include "render/plot.h"
#include "render/screen.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kv::sandbox {

namespace {

// 1760 - 1280 leaves 480 pixels for the side column. The plot's height below multiplies before it
// divides, since the integer quotient plotHeight / plotWidth would lose the ratio.
constexpr int sideWidth = LiveWindow::width - LiveWindow::screenWidth;
constexpr int plotShownHeight = sideWidth * plotHeight / plotWidth;

// Sticks and triggers count as pushed beyond this.
constexpr int deadZone = 8000;

// The size must match the number of lines: a larger one would leave null pointers for drawLabel.
// The lines are drawn 30 pixels apart, so the last starts 360 pixels below the first and must
// still fit under the plot.
constexpr std::array<const char*, 13> keyHelp{{
    "Keys go to the plug-in as in the game:",
    "  J  slow motion on/off",
    "  keypad + / -  slower / faster",
    "  Z  Flash mode    O  menu    F5  indicator",
    "  keypad 8 / 2 / 4 / 6 and Return in the menu",
    "",
    "They also move the player:",
    "  Left Shift  sprint    W  forward",
    "  A / D  turn left / right",
    "  (the camera swings round behind)",
    "A controller: its buttons are the pad's;",
    "  left stick moves, right trigger sprints.",
    "Close the window to stop.",
}};

// The value counts only while the control is held; a release ignores it.
void holdOrRelease(standin::World& world, int group, int control, bool held, int value = 254) {
    if (held) {
        world.holdControl(group, control, value);
    } else {
        world.releaseControl(group, control);
    }
}

// The game controls a key also drives, as the game's own keyboard controls would.
void moveWithKey(standin::World& world, SDL_Scancode scancode, bool down) {
    switch (scancode) {
    case SDL_SCANCODE_W:
        holdOrRelease(world, 2, 32, down);
        break;
    case SDL_SCANCODE_LSHIFT:
        holdOrRelease(world, 1, 21, down);
        break;
    case SDL_SCANCODE_A:
        holdOrRelease(world, 2, 34, down);
        break;
    case SDL_SCANCODE_D:
        holdOrRelease(world, 2, 9, down);
        break;
    default:
        break;
    }
}

// SDL's vertical axis is negative when the stick is pushed forward. Each event either holds or
// releases, so a stick coming back inside the dead zone lets its control go.
void moveWithAxis(standin::World& world, SDL_GameControllerAxis axis, int value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTY:
        holdOrRelease(world, 2, 32, value < -deadZone);
        break;
    case SDL_CONTROLLER_AXIS_LEFTX:
        // Scales the push to the control's upper half: just past the dead zone, 127 + 8001 / 258 =
        // 158, and at the full 32767, 127 + 127 = 254.
        holdOrRelease(world, 2, 9, value > deadZone, 127 + value / 258);
        holdOrRelease(world, 2, 34, value < -deadZone);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        holdOrRelease(world, 1, 21, value > deadZone);
        break;
    default:
        break;
    }
}

// The game's camera swings round behind a player who turns: a tenth of the way each frame, the
// shorter way round.
void swingCameraBehind(standin::World& world) {
    // Brings an angle into -180 to 180, so that a difference means the shorter turn. With the
    // camera at 10 and the heading at 350, the difference 340 becomes -20 and the camera moves to
    // 8.
    const auto wrap = [](float degrees) {
        while (degrees > 180.0f) {
            degrees -= 360.0f;
        }
        while (degrees < -180.0f) {
            degrees += 360.0f;
        }
        return degrees;
    };
    // The outer wrap keeps the stored yaw in range when a step crosses 180: 179 + 2 = 181 is
    // stored as -179.
    world.cameraYaw = wrap(world.cameraYaw + 0.1f * wrap(world.heading - world.cameraYaw));
}

} // namespace

// The SDL side of the window; each part is let go in its destructor, also when the window's
// construction fails half-way.
struct LiveWindow::Sdl {
    Sdl() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
            throw std::runtime_error(std::string("live mode needs a display: ") + SDL_GetError());
        }
    }
    // Goes from the inside out, as the texture belongs to the renderer and the renderer to the
    // window. Handles are still null when the window's constructor threw before making them.
    ~Sdl() {
        if (controller != nullptr) {
            SDL_GameControllerClose(controller);
        }
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
    // A copy would destroy the same handles a second time.
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_GameController* controller = nullptr;
    // The motor speeds last sent, which rumble compares with the pad's.
    std::uint16_t leftMotor = 0, rightMotor = 0;
};

// Each handle is made only if the one before it exists, so the single check of the texture catches
// a failure at any step. The throw destroys sdl_, which is already complete, and so frees what was
// made.
LiveWindow::LiveWindow() : sdl_(std::make_unique<Sdl>()), side_(sideWidth, height, {24, 24, 28}) {
    sdl_->window = SDL_CreateWindow("Kronavell sandbox", SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (sdl_->window != nullptr) {
        sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
        if (sdl_->renderer == nullptr) {
            sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (sdl_->renderer != nullptr) {
        sdl_->texture = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_RGB24,
                                          SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (sdl_->texture == nullptr) {
        throw std::runtime_error(std::string("cannot open the live window: ") + SDL_GetError());
    }
    // The key list does not change, so it is drawn once here and show pastes it into every
    // picture.
    for (std::size_t i = 0; i < keyHelp.size(); ++i) {
        drawLabel(side_, keyHelp[i], 16.0f,
                  static_cast<float>(plotShownHeight + 24) + 30.0f * static_cast<float>(i), 20.0f,
                  {225, 225, 225});
    }
}

// Defined here because unique_ptr needs the complete Sdl type to delete it.
LiveWindow::~LiveWindow() = default;

// Tries devices in turn until one opens, passing over joysticks for which SDL has no controller
// mapping. A controller already open is kept on a second call.
void LiveWindow::plugControllers(standin::Host& host) {
    for (int i = 0; i < SDL_NumJoysticks() && sdl_->controller == nullptr; ++i) {
        if (SDL_IsGameController(i)) {
            sdl_->controller = SDL_GameControllerOpen(i);
        }
    }
    host.controllers[0].connected = sdl_->controller != nullptr;
}

bool LiveWindow::pollEvents(standin::Host& host) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Scancode scancode = event.key.keysym.scancode;
            if (const std::optional<std::uint32_t> key = virtualKey(scancode)) {
                // The third argument is true for a release and for an auto-repeat, the events in
                // which the key was already down.
                host.keyEvent(*key, !down, !down || event.key.repeat != 0,
                              (event.key.keysym.mod & KMOD_ALT) != 0);
            }
            // Keys without a virtual-key code still get here. Repeats are dropped because the
            // control is already held.
            if (event.key.repeat == 0) {
                moveWithKey(host.world, scancode, down);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::uint16_t mask = xinputButton(event.cbutton.button);
            std::uint16_t& buttons = host.controllers[0].buttons;
            // Events carry one button each, so the pad's state is built up bit by bit: with 5
            // held, releasing mask 4 leaves 1.
            buttons = event.type == SDL_CONTROLLERBUTTONDOWN
                          ? static_cast<std::uint16_t>(buttons | mask)
                          : static_cast<std::uint16_t>(buttons & ~mask);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            moveWithAxis(host.world, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                         event.caxis.value);
            break;
        default:
            break;
        }
    }
    return true;
}

void LiveWindow::rumble(const standin::Host& host) {
    const standin::Controller& pad = host.controllers[0];
    // Sends only changes, as each SDL rumble call replaces the effect that is running; speeds of 0
    // stop it.
    if (sdl_->controller == nullptr ||
        (pad.leftMotor == sdl_->leftMotor && pad.rightMotor == sdl_->rightMotor)) {
        return;
    }
    sdl_->leftMotor = pad.leftMotor;
    sdl_->rightMotor = pad.rightMotor;
    // Until the plug-in sets the motors again (it stops them itself).
    SDL_GameControllerRumble(sdl_->controller, pad.leftMotor, pad.rightMotor, 10000);
}

void LiveWindow::show(const Image& screen, const Image& plot) {
    // The side column goes in before the plot, which covers its top. SDL copies the pixels during
    // the update, so this image may end with the call.
    Image whole(width, height);
    whole.paste(side_, screenWidth, 0);
    whole.paste(screen, 0, 0);
    whole.paste(plot.scaled(sideWidth, plotShownHeight), screenWidth, 0);
    SDL_UpdateTexture(sdl_->texture, nullptr, whole.bytes().data(), width * 3);
    SDL_RenderClear(sdl_->renderer);
    SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, nullptr);
    SDL_RenderPresent(sdl_->renderer);
}

// Needs an earlier call of show, which is what fills the texture.
Image LiveWindow::readBack() const {
    // Drawn again without presenting, so that the renderer's buffer holds the picture for sure.
    SDL_RenderClear(sdl_->renderer);
    SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, nullptr);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 3));
    if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(),
                             width * 3) != 0) {
        throw std::runtime_error(std::string("cannot read the live window: ") + SDL_GetError());
    }
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>((y * width + x) * 3);
            image.set(x, y, {pixels[i], pixels[i + 1], pixels[i + 2]});
        }
    }
    return image;
}

// The frame's length must be set before the runner steps, and the camera and rumble follow the
// step because they use its results.
void playLive(LiveWindow& window, standin::Host& host, Runner& runner, const LiveOptions& options) {
    constexpr std::uint32_t frameGoalMs = 16;
    std::uint32_t last = SDL_GetTicks();
    // A value no sample count reaches, so the first pass draws the plot even for an empty run.
    std::size_t plotted = static_cast<std::size_t>(-1);
    Image plot(plotWidth, plotHeight);
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!window.pollEvents(host)) {
            break;
        }
        const std::uint32_t now = SDL_GetTicks();
        // A pause of 700 ms counts as 100, and two passes within one millisecond count as 1, so
        // time never stands still.
        host.frameMs = options.frameMs > 0
                           ? options.frameMs
                           : static_cast<int>(std::clamp<std::uint32_t>(now - last, 1, 100));
        last = now;
        runner.runFrames(1);
        swingCameraBehind(host.world);
        window.rumble(host);
        // The plot is drawn again once a second while the run grows; a slow frame counts as 100 ms
        // at most, so that drawing it does not throw the runner.
        const std::size_t samples = runner.latestRun().size();
        if (plotted == static_cast<std::size_t>(-1) || (samples != plotted && frame % 60 == 0)) {
            plot = drawPlot(runner.latestRun(), host.world.scene);
            plotted = samples;
        }
        window.show(composeScreen(host.frame(), viewOf(host.world), LiveWindow::screenWidth,
                                  LiveWindow::screenHeight),
                    plot);
        const std::uint32_t spent = SDL_GetTicks() - now;
        // Waits out the rest of the 16 ms, 11 after 5 spent; the comparison also keeps the
        // unsigned subtraction from wrapping. With a fixed frame length there is no wait and
        // frames run as fast as they can be drawn.
        if (options.frameMs == 0 && spent < frameGoalMs) {
            SDL_Delay(frameGoalMs - spent);
        }
    }
}

} // namespace kv::sandbox
