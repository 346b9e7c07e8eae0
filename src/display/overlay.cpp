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

// One row: its label and its value as text in a fixed buffer, so that building the overlay on
// every tick allocates nothing. Fixed notation never needs more than 39 integer digits for a
// float, plus sign, point and six decimals.
struct Row {
    const char* label = "";
    char value[64] = {};
};

// Fills the rows in order.
class RowWriter {
  public:
    explicit RowWriter(std::array<Row, rowCount>& rows) : rows_(rows) {}
    void integer(const char* label, std::int32_t value) { put(label, "%d", value); }
    void unsignedInteger(const char* label, std::uint32_t value) {
        put(label, "%lu", static_cast<unsigned long>(value));
    }
    void flag(const char* label, bool value) { put(label, "%s", value ? "1" : "0"); }
    void real(const char* label, float value) { put(label, "%f", static_cast<double>(value)); }
    void text(const char* label, const char* value) { put(label, "%s", value); }

  private:
    // A row beyond the 26 is dropped (and the overlay tests see it missing); a row left out
    // stays empty.
    template <class T> void put(const char* label, const char* format, T value) {
        if (next_ >= rows_.size()) {
            return;
        }
        Row& row = rows_[next_++];
        row.label = label;
        std::snprintf(row.value, sizeof row.value, format, value);
    }
    std::array<Row, rowCount>& rows_;
    std::size_t next_ = 0;
};

Ped playerPed() {
    return call<Ped>(n::PLAYER_PED_ID);
}

void buildRows(std::array<Row, rowCount>& rows) {
    // Built in row order: the player character is looked up afresh for its speed and heading.
    RowWriter row(rows);
    row.text("Timestamp", buildTimestamp);
    row.text("Version", versionText);
    row.integer("Frametime", state.frameTime);
    row.flag("Slowmo Enabled", state.slowmoEnabled);
    row.integer("Timescale", settings.timescale);
    row.flag("Hide Indicator", state.hideIndicator);
    row.flag("Menu Open", state.menuOpen);
    row.integer("Menu Selection", state.menuSelection);
    row.integer("Menu Cooldown", state.menuCooldown);
    row.unsignedInteger("Number of Controllers", state.controllerCount);
    row.flag("Flash Mode Enabled", state.flashModeEnabled);
    row.integer("Flash State", state.flashState);
    row.real("Multiplicator", state.multiplicator);
    row.integer("Allow Particle FX", settings.particleFx);
    row.flag("Walk On Water", settings.walkOnWater != 0);
    row.flag("Wall Running", settings.wallRunning != 0);
    row.flag("Camera Steering in 3rd Pers.", settings.cameraSteering != 0);
    row.flag("Animation Runs", state.animationRuns);
    row.real("Velocity", call<float>(n::GET_ENTITY_SPEED, playerPed()));
    row.real("Velocity (Calculated)", state.calculatedVelocity);
    row.real("Heading", call<float>(n::GET_ENTITY_HEADING, playerPed()));
    row.real("Heading (Calculated)", state.calculatedHeading);
    row.real("Camera Rotation", state.cameraRotation);
    row.real("Water Height", state.waterHeight);
    row.real("Ground Height", state.groundHeight);
    row.real("Player Height", state.playerHeight);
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
void drawRow(const char* label, const char* value, float y, float stripY, float height) {
    drawDebugText(label, 0.8f, y);
    drawDebugText(value, 0.9f, y);
    drawDebugRowBackground(stripY, height);
}

} // namespace

void drawDebugOverlay() {
    std::array<Row, rowCount> rows;
    buildRows(rows);
    const float height = stripHeight();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = static_cast<float>(i) * 0.02f;
        drawRow(rows[i].label, rows[i].value, y, y + 0.01f, height);
    }
}

void drawRayCounters() {
    const float height = stripHeight();
    char count[16];
    std::snprintf(count, sizeof count, "%d", static_cast<std::int32_t>(state.raysCast));
    drawRow("Rays casted this tick:", count, 0.96f, 0.97f, height);
    std::snprintf(count, sizeof count, "%d", static_cast<std::int32_t>(state.hitsRegistered));
    drawRow("Hits registered this tick:", count, 0.98f, 0.99f, height);
    state.raysCast = 0;
    state.hitsRegistered = 0;
}

} // namespace kv
