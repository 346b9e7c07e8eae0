#include "display/overlay.h"

#include "core/state.h"
#include "core/version.h"
#include "display/draw.h"
#include "host/native.h"
#include "host/natives.h"
#include "settings/settings.h"

#include <array>
#include <cstdio>
#include <string>

namespace kv {

namespace {

using host::call;
namespace n = natives;

// When this file was compiled: "14:29:53 Nov  6 2015".
constexpr const char* buildTimestamp = __TIME__ " " __DATE__;

constexpr std::size_t rowCount = 26;

struct Row {
    const char* label;
    std::string value;
};

std::string integerText(std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

std::string unsignedText(std::uint32_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(value));
    return text;
}

std::string flagText(bool value) {
    return value ? "1" : "0";
}

std::string floatText(float value) {
    // Fixed notation never needs more than 39 integer digits for a float, plus sign, point and six
    // decimals.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

Ped playerPed() {
    return call<Ped>(n::PLAYER_PED_ID);
}

std::array<Row, rowCount> buildRows() {
    // Built in row order: the player character is looked up afresh for its speed and heading.
    auto rows = std::to_array<Row>({
        {"Timestamp", buildTimestamp},
        {"Version", versionText},
        {"Frametime", integerText(state.frameTime)},
        {"Slowmo Enabled", flagText(state.slowmoEnabled)},
        {"Timescale", integerText(settings.timescale)},
        {"Hide Indicator", flagText(state.hideIndicator)},
        {"Menu Open", flagText(state.menuOpen)},
        {"Menu Selection", integerText(state.menuSelection)},
        {"Menu Cooldown", integerText(state.menuCooldown)},
        {"Number of Controllers", unsignedText(state.controllerCount)},
        {"Flash Mode Enabled", flagText(state.flashModeEnabled)},
        {"Flash State", integerText(state.flashState)},
        {"Multiplicator", floatText(state.multiplicator)},
        {"Allow Particle FX", integerText(settings.particleFx)},
        {"Walk On Water", flagText(settings.walkOnWater != 0)},
        {"Wall Running", flagText(settings.wallRunning != 0)},
        {"Camera Steering in 3rd Pers.", flagText(settings.cameraSteering != 0)},
        {"Animation Runs", flagText(state.animationRuns)},
        {"Velocity", floatText(call<float>(n::GET_ENTITY_SPEED, playerPed()))},
        {"Velocity (Calculated)", floatText(state.calculatedVelocity)},
        {"Heading", floatText(call<float>(n::GET_ENTITY_HEADING, playerPed()))},
        {"Heading (Calculated)", floatText(state.calculatedHeading)},
        {"Camera Rotation", floatText(state.cameraRotation)},
        {"Water Height", floatText(state.waterHeight)},
        {"Ground Height", floatText(state.groundHeight)},
        {"Player Height", floatText(state.playerHeight)},
    });
    // A row left out of the list would be an empty one.
    static_assert(std::tuple_size_v<decltype(rows)> == rowCount, "one entry per overlay row");
    return rows;
}

// Each strip is one pixel short of a row, so a line of the game shows between rows. A screen
// that reports no height gets full rows rather than a division by zero.
float stripHeight() {
    std::int32_t width = 0;
    std::int32_t height = 0;
    call(n::_GET_SCREEN_ACTIVE_RESOLUTION, &width, &height);
    if (height <= 0) {
        return 0.02f;
    }
    return 0.02f - 1.0f / static_cast<float>(height);
}

// Label at x 0.8, value at x 0.9, then the strip behind them.
void drawRow(const std::string& label, const std::string& value, float y, float stripY,
             float height) {
    drawDebugText(label, 0.8f, y);
    drawDebugText(value, 0.9f, y);
    drawDebugRowBackground(stripY, height);
}

} // namespace

void drawDebugOverlay() {
    const std::array<Row, rowCount> rows = buildRows();
    const float height = stripHeight();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = static_cast<float>(i) * 0.02f;
        drawRow(rows[i].label, rows[i].value, y, y + 0.01f, height);
    }
}

void drawRayCounters() {
    const float height = stripHeight();
    drawRow("Rays casted this tick:", integerText(static_cast<std::int32_t>(state.raysCast)), 0.96f,
            0.97f, height);
    drawRow("Hits registered this tick:",
            integerText(static_cast<std::int32_t>(state.hitsRegistered)), 0.98f, 0.99f, height);
    state.raysCast = 0;
    state.hitsRegistered = 0;
}

} // namespace kv
