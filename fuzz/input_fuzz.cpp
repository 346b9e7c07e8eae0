// The input path: any sequence of keyboard events (any code, flags and timing, the tick count's
// wrap included), controller words, clock jumps and frame times, and the player's state in the
// stand-in world, driving the whole tick with the menu, key capture and Flash mode. After every
// frame: the menu selection lies inside the page, the time scale within 0 to 100, every heading
// set within 0 to 360, and no native gets a float that is not a number.
//
// The plug-in runs on the fuzzer's own thread (the stand-in host's inline frames); it has no
// documents folder, so the settings live in memory only.
#include "fuzz_check.h"
#include "settings/settings.h"
#include "standin/host.h"
#include "standin/part_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using kv::fuzz::fail;
using kv::standin::Box;
using kv::standin::Host;

Host* host = nullptr;

// Flat land with a wall ahead, a ledge behind and a flooded basin to the side.
void buildScene(kv::standin::World& world) {
    world.scene.groundZ = 0.0f;
    world.scene.boxes = {Box{-5.0f, 10.0f, 0.0f, 5.0f, 11.0f, 20.0f},
                         Box{-5.0f, -20.0f, 0.0f, 5.0f, -10.0f, 5.0f}};
    world.scene.basins = {{10.0f, -10.0f, 30.0f, 10.0f, -5.0f}};
    world.scene.waterZ = -0.5f;
}

// The keys the plug-in listens to, so that the fuzzer reaches the menu and the hotkeys often.
std::uint32_t boundKey(std::uint8_t choice) {
    const kv::Settings& s = kv::settings;
    const std::uint32_t keys[] = {s.keyToggle,   s.keySlow,      s.keyFast,     s.keyMenu,
                                  s.keyFlash,    s.keyInterface, s.menuKeyUp,   s.menuKeyDown,
                                  s.menuKeyLeft, s.menuKeyRight, s.menuKeyEnter};
    return keys[choice % std::size(keys)];
}

void checkFrame() {
    const auto items = static_cast<std::int32_t>(kv::part::menu::record.menuItems.size());
    if (items != 0 && (kv::part::menu::record.menuSelection < 0 ||
                       kv::part::menu::record.menuSelection >= items)) {
        fail("menu selection " + std::to_string(kv::part::menu::record.menuSelection) +
             " outside a page of " + std::to_string(items));
    }
    if (kv::settings.timescale < 0 || kv::settings.timescale > 100) {
        fail("time scale " + std::to_string(kv::settings.timescale));
    }
    for (const auto& call : host->frame().calls) {
        for (const auto& arg : call.args) {
            if (arg.kind == 'f' && std::isnan(arg.real)) {
                fail("NaN passed to " + call.text());
            }
        }
        if (call.name == "SET_ENTITY_HEADING") {
            const float heading = call.floatArg(1);
            if (!(heading >= 0.0f && heading <= 360.0f)) {
                fail("heading set: " + call.text());
            }
        }
    }
}

float finiteIn(FuzzedDataProvider& input, float low, float high) {
    return input.ConsumeFloatingPointInRange(low, high);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // No documents folder: nothing is read or written.
    ::setenv("XDG_DOCUMENTS_DIR", "", 1);
    ::setenv("HOME", "/nonexistent-kronavell-fuzz-home", 1);
    // The sounds are played from the build's game folder, as the game plays them from its own.
    std::filesystem::current_path(KRONAVELL_GAME_DIR);
    host = new Host;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    host->unload();
    host->world = kv::standin::World{};
    buildScene(host->world);
    host->controllers = {};
    host->processClockMs = 0;
    host->tickCount = 100000;
    host->frameMs = 16;
    host->load();
    host->runFramesInline(1);
    if (input.ConsumeBool()) {
        kv::showNotice(kv::NoticeLines{});
    } else {
        kv::dismissNotice();
    }
    host->forgetRecords();

    std::uint32_t lastKey = 0;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange<int>(0, 11)) {
        case 0: // any keyboard event
            host->keyEvent(input.ConsumeIntegral<std::uint32_t>(), input.ConsumeBool(),
                           input.ConsumeBool(), input.ConsumeBool());
            break;
        case 1: // one of the plug-in's keys pressed
            lastKey = boundKey(input.ConsumeIntegral<std::uint8_t>());
            host->pressKey(lastKey);
            break;
        case 2:
            host->releaseKey(lastKey);
            break;
        case 3: { // a controller plugged, unplugged or its buttons changed
            auto& pad = host->controllers[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
            pad.connected = input.ConsumeBool();
            pad.buttons = input.ConsumeIntegral<std::uint16_t>();
            break;
        }
        case 4: // the clocks jump by any amount, backwards included
            host->advanceClock(input.ConsumeIntegral<std::int32_t>());
            break;
        case 5: // the tick count just before its wrap
            host->tickCount = 0xFFFFFFFFu - input.ConsumeIntegral<std::uint16_t>();
            break;
        case 6: // the frame time of the frames to come
            host->frameMs = input.ConsumeIntegralInRange(-50, 5000);
            break;
        case 7: { // controls held or released
            constexpr std::pair<int, int> controls[] = {{1, 21}, {2, 32}, {2, 34}, {2, 9}};
            const auto [group, control] = controls[input.ConsumeIntegralInRange<int>(0, 3)];
            if (input.ConsumeBool()) {
                host->world.holdControl(group, control, input.ConsumeIntegralInRange(0, 254));
            } else {
                host->world.releaseControl(group, control);
            }
            break;
        }
        case 8: { // the player's state and the camera
            auto& w = host->world;
            w.swimming = input.ConsumeBool();
            w.ragdoll = input.ConsumeBool();
            w.gettingUp = input.ConsumeBool();
            w.climbing = input.ConsumeBool();
            w.inVehicle = input.ConsumeBool();
            w.freeAiming = input.ConsumeBool();
            w.shooting = input.ConsumeBool();
            w.loopedEffectExists = input.ConsumeBool();
            w.cameraYaw = finiteIn(input, -180.0f, 180.0f);
            w.viewMode = input.ConsumeIntegralInRange(0, 4);
            break;
        }
        case 9: { // the player somewhere near the wall, the ledge or the water
            auto& w = host->world;
            w.position = {finiteIn(input, -40.0f, 40.0f), finiteIn(input, -40.0f, 40.0f),
                          finiteIn(input, -4.0f, 30.0f)};
            w.heading = finiteIn(input, 0.0f, 360.0f);
            break;
        }
        case 10: { // options as a hand-edited file would set them
            kv::Settings& s = kv::part::settings::record;
            s.wallRunning = input.ConsumeBool();
            s.walkOnWater = input.ConsumeBool();
            s.particleFx = input.ConsumeIntegralInRange(0, 2);
            s.debugHud = input.ConsumeBool();
            s.flashWhenWalking = input.ConsumeIntegralInRange(0, 2);
            s.cameraSteering = input.ConsumeBool();
            break;
        }
        default: // frames pass
            for (int n = input.ConsumeIntegralInRange(1, 4); n > 0; --n) {
                host->runFramesInline(1);
                checkFrame();
                host->forgetRecords();
            }
            break;
        }
    }
    host->runFramesInline(1);
    checkFrame();
    host->forgetRecords();
    return 0;
}
