#include "play.h"

#include "platform/platform.h"
#include "settings/settings.h"
#include "standin/part_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kv::soak {

namespace {

constexpr int normalFrameMs = 16;
constexpr std::array<const char*, 4> soundFiles{"slowdown.wav", "speedup.wav", "shot_slowmo.wav",
                                                "testsound.wav"};

} // namespace

Player::Player(standin::Host& host, std::uint64_t seed, std::filesystem::path game)
    : host_(host), random_(seed), sounds_(std::move(game) / "Kronavell" / "sounds") {}

void Player::buildScene() {
    standin::Scene& scene = host_.world.scene;
    scene.groundZ = 0.0f;
    scene.boxes = {standin::Box{-5.0f, 10.0f, 0.0f, 5.0f, 11.0f, 30.0f},   // a wall ahead
                   standin::Box{-5.0f, -30.0f, 0.0f, 5.0f, -10.0f, 6.0f}}; // a ledge behind
    scene.basins = {{10.0f, -20.0f, 60.0f, 20.0f, -8.0f}};                 // a flooded basin
    // Half a unit below the ground and 7.5 above the basin's floor at -8, so the basin holds water
    // while the land around it stays dry.
    scene.waterZ = -0.5f;
}

int Player::between(int low, int high) {
    // The standard leaves the distribution's algorithm to the library, so a seed repeats its play
    // only with the same standard library.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool Player::chance(double p) {
    return std::bernoulli_distribution(p)(random_);
}

void Player::tap(std::uint32_t key, int frames) {
    host_.pressKey(key);
    held_.push_back({key, frames});
    ++counts_.keyTaps;
}

void Player::releaseDueKeys() {
    for (HeldKey& held : held_) {
        // A tap of 1 frame is pressed in one beforeFrame and released in the next, so it lasts for
        // a single frame.
        if (--held.framesLeft <= 0) {
            host_.releaseKey(held.key);
        }
    }
    std::erase_if(held_, [](const HeldKey& held) { return held.framesLeft <= 0; });
}

void Player::beforeFrame() {
    // Undoes the last frame's hitch or odd pace; decide may set another for the coming frame.
    host_.frameMs = normalFrameMs;
    releaseDueKeys();
    if (busy_ > 0) {
        --busy_;
        return;
    }
    decide();
}

void Player::afterFrame() {
    // Counts the start of a capture, not its frames: one that spans 30 frames adds 1.
    if (keyCaptureActive() && !capturing_) {
        ++counts_.keyCaptures;
    }
    capturing_ = keyCaptureActive();
    if (!part::menu::record.menuOpen || part::menu::record.menuItems.empty()) {
        return;
    }
    // Each page is known by the start of its first row.
    constexpr std::array<std::string_view, 4> firstRows{"Mod Settings", "Slowmo Step",
                                                        "Toggle Slowmo", "Effect Intensity"};
    const std::string_view first = part::menu::record.menuItems.front().label;
    for (std::size_t page = 0; page < firstRows.size(); ++page) {
        if (first.starts_with(firstRows[page])) {
            // A first row starting with "Toggle Slowmo" has index 2 and sets the value 4; with all
            // four pages seen the mask is 15.
            counts_.menuPagesSeen |= 1u << page;
        }
    }
}

void Player::decide() {
    const Settings& s = settings;
    // Drawn first so that an action below can replace it. A value of 3 skips three frames and
    // decides on the fourth.
    busy_ = between(1, 20);
    // Sixteen equal chances: menu play and running about take three each, while 13 also has to
    // pass a 0.3 test, so the overlay switches about once in 53 decisions.
    switch (between(0, 15)) {
    case 0:
        tap(s.keyToggle, between(1, 4));
        break;
    case 1:
        tap(between(0, 1) != 0 ? s.keySlow : s.keyFast, between(1, 12));
        break;
    case 2:
        tap(s.keyInterface, between(1, 3));
        break;
    case 3:
        tap(s.keyFlash, between(1, 3));
        break;
    case 4:
        tap(s.keyMenu, between(1, 3));
        break;
    case 5:
    case 6:
    case 7:
        playInMenu();
        break;
    case 8:
    case 9:
    case 10:
        runAround();
        break;
    case 11: { // a controller comes and goes, its buttons pressed
        standin::Controller& pad = host_.controllers[static_cast<std::size_t>(between(0, 1))];
        pad.connected = chance(0.8);
        const std::array<std::uint32_t, 5> masks{s.padToggle, s.padSlow, s.padFast, s.padFlash, 0};
        pad.buttons = static_cast<std::uint16_t>(masks[static_cast<std::size_t>(between(0, 4))]);
        break;
    }
    case 12: // a hitch: one long frame
        host_.frameMs = between(100, 1000);
        ++counts_.hitches;
        break;
    case 13:
        if (chance(0.3)) {
            switchOverlay();
        }
        break;
    case 14:
        if (chance(0.2)) {
            toggleSound();
        }
        break;
    default: // frames of a steady but unusual pace
        host_.frameMs = between(1, 60);
        busy_ = 0;
        break;
    }
}

void Player::playInMenu() {
    const Settings& s = settings;
    if (keyCaptureActive()) {
        // Any key may be captured, the ones the menu uses included.
        tap(static_cast<std::uint32_t>(between(0, 253)), between(1, 3));
        return;
    }
    if (!part::menu::record.menuOpen) {
        tap(s.keyMenu, 2);
        return;
    }
    // Down and enter stand twice, so each is drawn 2 times in 7, against once for the other
    // entries.
    const std::array<std::uint32_t, 7> keys{s.menuKeyDown,  s.menuKeyDown,  s.menuKeyUp,
                                            s.menuKeyEnter, s.menuKeyEnter, s.menuKeyLeft,
                                            s.menuKeyRight};
    tap(keys[static_cast<std::size_t>(between(0, 6))], between(1, 8));
    busy_ = between(0, 8);
}

void Player::runAround() {
    standin::World& w = host_.world;
    switch (between(0, 7)) {
    case 0:
        w.holdControl(1, 21); // sprint
        w.holdControl(2, 32); // forward
        busy_ = between(10, 120);
        break;
    case 1:
        w.releaseControl(1, 21);
        w.releaseControl(2, 32);
        break;
    case 2: // steering
        // Both directions are let go first, so that at most one of them is held.
        w.releaseControl(2, 34);
        w.releaseControl(2, 9);
        w.holdControl(2, between(0, 1) != 0 ? 34 : 9, between(128, 254));
        break;
    case 3: { // somewhere near the wall, the ledge or the water
        // Height 7 at (0, -20) is one unit above the ledge's top at 6, and (30, 0) lies over the
        // basin.
        const std::array<standin::Point3, 4> places{
            {{0.0f, 5.0f, 1.0f}, {0.0f, -20.0f, 7.0f}, {30.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}}};
        w.position = places[static_cast<std::size_t>(between(0, 3))];
        w.velocity = {};
        w.heading = static_cast<float>(between(0, 359));
        ++counts_.teleports;
        break;
    }
    case 4:
        w.cameraYaw = static_cast<float>(between(-180, 180));
        w.viewMode = chance(0.2) ? 4 : 1;
        break;
    case 5:
        w.shooting = chance(0.3);
        break;
    case 6:
        w.ragdoll = chance(0.1);
        w.inVehicle = chance(0.1);
        w.freeAiming = chance(0.1);
        w.loopedEffectExists = chance(0.5);
        break;
    default: // Flash options as the menu sets them
        changeSetting(&Settings::wallRunning, chance(0.7) ? 1 : 0);
        changeSetting(&Settings::walkOnWater, chance(0.5) ? 1 : 0);
        break;
    }
}

// The overlay is switched as its menu item does (its value goes to the file at once).
void Player::switchOverlay() {
    changeSetting(&Settings::debugHud, settings.debugHud != 0 ? 0 : 1);
    ++counts_.overlaySwitches;
}

void Player::toggleSound() {
    const std::filesystem::path file =
        sounds_ / soundFiles[static_cast<std::size_t>(between(0, soundFiles.size() - 1))];
    std::filesystem::path hidden = file;
    hidden += ".away";
    std::error_code ignored;
    // The name on disc is the only record of a sound's state: found under its own name it is
    // hidden, otherwise it is renamed back. A rename that fails only fills the error code, and
    // play goes on.
    if (std::filesystem::exists(file)) {
        std::filesystem::rename(file, hidden, ignored);
        ++counts_.soundsHidden;
    } else {
        std::filesystem::rename(hidden, file, ignored);
    }
}

} // namespace kv::soak
