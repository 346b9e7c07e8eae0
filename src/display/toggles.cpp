#include "display/toggles.h"

#include "display/menu.h"
#include "settings/settings.h"

#include <string>

namespace kv {

namespace {

// Integer options count as on only when exactly 1: 1 becomes 0, anything else (a hand-edited 2
// included) becomes 1.
std::int32_t flippedOption(std::int32_t value) {
    return value == 1 ? 0 : 1;
}

std::uint8_t flippedFlag(std::uint8_t value) {
    return value != 0 ? 0 : 1;
}

void relabel(const char* prefix, bool yes, void (*self)(std::int32_t)) {
    replaceSelectedItem(std::string(prefix) + yesNo(yes), false, self, -1);
}

void writeOption(const char* key, std::int32_t value) {
    writeSetting("Options", key, value);
}

} // namespace

void toggleFlashWhenWalking(std::int32_t /*unused*/) {
    settings.flashWhenWalking = flippedOption(settings.flashWhenWalking);
    relabel("Flash Sprint-Only: ", settings.flashWhenWalking != 1, toggleFlashWhenWalking);
    writeOption("Flash When Walking", settings.flashWhenWalking);
}

void toggleParticleFx(std::int32_t /*unused*/) {
    settings.particleFx = flippedOption(settings.particleFx);
    relabel("Particle Effects: ", settings.particleFx == 1, toggleParticleFx);
    writeOption("Particle FX", settings.particleFx);
}

void toggleWalkOnWater(std::int32_t /*unused*/) {
    settings.walkOnWater = flippedFlag(settings.walkOnWater);
    relabel("Run On Water: ", settings.walkOnWater != 0, toggleWalkOnWater);
    writeOption("Walk On Water", settings.walkOnWater);
}

void toggleWallRunning(std::int32_t /*unused*/) {
    settings.wallRunning = flippedFlag(settings.wallRunning);
    relabel("Wall Running: ", settings.wallRunning != 0, toggleWallRunning);
    writeOption("Wall Running", settings.wallRunning);
}

void toggleCameraSteering(std::int32_t /*unused*/) {
    settings.cameraSteering = flippedFlag(settings.cameraSteering);
    // The page itself builds this row as "Turn With Camera: "; a toggle relabels it in this
    // lower-case form until the page is built again.
    relabel("Turn with camera: ", settings.cameraSteering != 0, toggleCameraSteering);
    writeOption("Camera Stearing", settings.cameraSteering);
}

} // namespace kv
