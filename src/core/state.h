#pragma once
// ScriptState: the one record of runtime (not persisted) state that every part of the plug-in
// shares. Every field starts at its at-load value and lives until the library unloads.
#include "core/menu_item.h"
#include "host/types.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The last keyboard event of one virtual-key code. The keyboard handler writes it from the host's
// thread while the tick reads it on the script fibre, so each word is an atomic (relaxed: no
// ordering is needed between the words, each is read and written whole).
struct KeyState {
    std::atomic<std::uint32_t> time{0}; // GetTickCount of the event
    std::atomic<std::uint32_t> isWithAlt{0};
    std::atomic<std::uint32_t> wasDownBefore{0};
    std::atomic<std::uint32_t> isUpNow{0}; // nonzero: the event was a release
    // Set by the first event: a key that never had one is never held, whatever the tick count.
    std::atomic<bool> hadEvent{false};
    // Set when a key capture takes the key: the press under way is used up, and the key counts as
    // held again only from its next fresh press (an event that is no release and no repeat).
    std::atomic<bool> spent{false};
};

// The mode of the last Flash tick, held in ScriptState::flashState; the debug overlay shows these
// numbers. (The field is a plain 16-bit integer: it shows whatever it holds.)
enum FlashState : std::int16_t {
    flashOnGround = 0,   // running on the ground
    flashOnWater = 1,    // running on water, held at its surface
    flashOnWall = 2,     // running up a wall
    flashAirborne = 3,   // in the air
    flashStandingBy = 4, // Flash mode on, but leaving the ped to the game
};

inline constexpr std::size_t keyStateCount = 255; // virtual-key codes 0 to 254
inline constexpr std::size_t noticeLineCount = 17;

struct ScriptState {
    // settings file and timing
    std::optional<std::string> settingsPath;
    std::int32_t lastTickClock = 0;
    std::int32_t frameTime = 0;
    std::int32_t menuCooldown = 0;
    std::int32_t menuNavCooldown = 0;

    // switches
    bool slowmoEnabled = false;
    bool flashModeEnabled = false;
    bool hideIndicator = false;

    // menu
    bool menuOpen = false;
    std::int32_t menuSelection = 0;
    std::vector<MenuItem> menuItems;

    // notice box
    bool noticeVisible = false;
    std::array<std::string, noticeLineCount> noticeLines;

    // key capture
    bool keyCaptureActive = false;
    KeyBindingId keyCaptureTarget = KeyBindingId::none;

    // controller
    std::vector<std::uint32_t> controllerPorts;
    std::uint32_t controllerCount = 0;
    std::uint32_t controllerPort = 0;
    std::uint32_t rumbleTicks = 0;
    // This tick's read of controllerPort: taken by the first test that needs it, then shared by
    // every test of the tick.
    bool padReadThisTick = false;
    std::uint16_t padButtonsThisTick = 0;
    // Set when controllerPort did not answer: the slot is not asked again before padAskAgainAtMs
    // (process-clock time), since asking XInput about an empty slot is slow.
    bool padSlotEmpty = false;
    std::int32_t padAskAgainAtMs = 0;

    // status indicator
    std::string indicatorStatus = "Disabled";

    // keyboard
    std::array<KeyState, keyStateCount> keyStates;

    // Flash mode
    Player playerId = 0;
    Ped playerPed = 0;
    float playerX = 0.0f;
    float playerY = 0.0f;
    float playerHeight = 0.0f;
    float facingHeading = 0.0f;
    float calculatedHeading = 0.0f;
    float cameraRotation = 0.0f;
    float multiplicator = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float velocityZ = 0.0f;
    float calculatedVelocity = 0.0f;
    std::int16_t flashState = flashOnGround; // a FlashState
    // Milliseconds of frame time short of a whole 20-ms step, kept for the next Flash tick; 0 when
    // Flash mode is switched on.
    std::int32_t flashStepCarry = 0;
    float waterHeight = 0.0f;
    float groundHeight = 0.0f;
    float wallPitch = 0.0f;
    std::uint32_t raysCast = 0;
    std::uint32_t hitsRegistered = 0;
    bool animationRuns = false;
    const char* flashAnimDict = "move_m@generic";
    const char* flashAnimName = "sprint";
    std::int32_t sparkHandle = 0;
};

// The one runtime record, alive from load to unload.
extern ScriptState state;

} // namespace kv
