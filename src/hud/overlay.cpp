#include "hud/overlay.h"

#include "core/frame_clock.h"
#include "core/hotkey_cooldown.h"
#include "core/input.h"
#include "core/version.h"
#include "draw/draw.h"
#include "flash/flash_run.h"
#include "host/native.h"
#include "host/natives.h"
#include "hud/indicator.h"
#include "hud/text_line.h"
#include "menu/menu.h"
#include "settings/settings.h"
#include "slowmo/timescale.h"

#include <array>

namespace kv {

namespace {

using host::call;
namespace n = natives;

// The build's time and date, "14:29:53 Nov  6 2015" (UTC): the commit's, which the build sets
// (cmake/source_date.cmake), so that two builds of one commit are the same bytes.
constexpr const char* buildTimestamp = KRONAVELL_BUILD_TIMESTAMP;

// One row's value as text in a fixed buffer (hud/text_line.h). Fixed notation never needs more
// than 39 integer digits for a float, plus sign, point and six decimals.
struct Value {
    TextLine<64> line;

    void integer(std::int32_t value) { line.integer(value); }
    void unsignedInteger(std::uint32_t value) { line.integer(value); }
    void flag(bool value) { line.text(value ? "1" : "0"); }
    void real(float value) { line.fixed(static_cast<double>(value)); }
    void string(const char* value) { line.text(value); }
    const char* text() { return line.c_str(); }
};

Ped playerPed() {
    return call<Ped>(n::PLAYER_PED_ID);
}

// One row of the overlay: its label and how its value is read.
struct RowSpec {
    const char* label;
    void (*read)(Value& value);
};

// The rows in order, top to bottom. The player character is looked up afresh for its speed and
// heading.
constexpr auto rowSpecs = std::to_array<RowSpec>({
    {"Timestamp", [](Value& v) { v.string(buildTimestamp); }},
    {"Version", [](Value& v) { v.string(versionText); }},
    {"Frametime", [](Value& v) { v.integer(frameTime()); }},
    {"Slowmo Enabled", [](Value& v) { v.flag(isSlowmoEnabled()); }},
    {"Timescale", [](Value& v) { v.integer(settings.timescale); }},
    {"Hide Indicator", [](Value& v) { v.flag(indicatorHidden()); }},
    {"Menu Open", [](Value& v) { v.flag(menuOpen()); }},
    {"Menu Selection", [](Value& v) { v.integer(menuSelection()); }},
    {"Menu Cooldown", [](Value& v) { v.integer(hotkeyCooldown()); }},
    {"Number of Controllers", [](Value& v) { v.unsignedInteger(controllerCount()); }},
    {"Flash Mode Enabled", [](Value& v) { v.flag(flashRun().flashModeEnabled); }},
    {"Flash State", [](Value& v) { v.integer(flashRun().flashState); }},
    {"Multiplicator", [](Value& v) { v.real(flashRun().inverseTimeScale); }},
    {"Allow Particle FX", [](Value& v) { v.integer(settings.particleFx); }},
    {"Walk On Water", [](Value& v) { v.flag(settings.walkOnWater != 0); }},
    {"Wall Running", [](Value& v) { v.flag(settings.wallRunning != 0); }},
    {"Camera Steering in 3rd Pers.", [](Value& v) { v.flag(settings.cameraSteering != 0); }},
    {"Animation Runs", [](Value& v) { v.flag(flashRun().animationRuns); }},
    {"Velocity", [](Value& v) { v.real(call<float>(n::GET_ENTITY_SPEED, playerPed())); }},
    {"Velocity (Calculated)", [](Value& v) { v.real(flashRun().calculatedSpeed); }},
    {"Heading", [](Value& v) { v.real(call<float>(n::GET_ENTITY_HEADING, playerPed())); }},
    {"Heading (Calculated)", [](Value& v) { v.real(flashRun().calculatedHeading); }},
    {"Camera Rotation", [](Value& v) { v.real(flashRun().cameraYaw); }},
    {"Water Height", [](Value& v) { v.real(flashRun().waterHeight); }},
    {"Ground Height", [](Value& v) { v.real(flashRun().groundHeight); }},
    {"Player Height", [](Value& v) { v.real(flashRun().playerZ); }},
});
static_assert(rowSpecs.size() == 26, "the overlay shows 26 rows");

// Each strip is one pixel short of a row, so a line of the game shows between rows. A screen
// that reports no height gets full rows rather than a division by zero.
float stripHeight() {
    const std::int32_t height = screenResolution().height;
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
    // Every value is read before anything is drawn.
    std::array<Value, rowSpecs.size()> values;
    for (std::size_t i = 0; i < rowSpecs.size(); ++i) {
        rowSpecs[i].read(values[i]);
    }
    const float height = stripHeight();
    for (std::size_t i = 0; i < rowSpecs.size(); ++i) {
        const float y = static_cast<float>(i) * 0.02f;
        drawRow(rowSpecs[i].label, values[i].text(), y, y + 0.01f, height);
    }
}

void drawRayCounters() {
    const float height = stripHeight();
    TextLine<16> rays;
    rays.integer(static_cast<std::int32_t>(flashRun().raysCast));
    drawRow("Rays casted this tick:", rays.c_str(), 0.96f, 0.97f, height);
    TextLine<16> hits;
    hits.integer(static_cast<std::int32_t>(flashRun().hitsRegistered));
    drawRow("Hits registered this tick:", hits.c_str(), 0.98f, 0.99f, height);
}

} // namespace kv
