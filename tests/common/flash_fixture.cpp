/*
 * Puts a started plug-in into Flash mode and turns the native calls recorded in the host's current
 * frame into lists a test can compare. A test captures the calls of one operation, then reduces
 * them to names or to one native, and sets them against expected lists built from probe sequences.
 */
#include "flash_fixture.h"

namespace kv::test {

void FlashTest::SetUp() {
    writeSettingsFile("[Startup]\nFirst Start=0\n");
    start();
    // Set after the start, so that the start-up cannot overwrite these values.
    part::flash_run::record.flashModeEnabled = true;
    part::flash_run::record.playerPed = host.world.playerPed;
    part::frame_clock::record.frameTime = 20;
    part::flash_run::record.inverseTimeScale = 1.0f;
}

std::vector<standin::NativeCallRecord> FlashTest::callsDuring(const std::function<void()>& fn) {
    // An offset is kept, not an iterator, because recording more calls may reallocate the list.
    // The function passed in must not advance the frame, or the offset would belong to another
    // record.
    const std::size_t before = host.frame().calls.size();
    fn();
    const auto& calls = host.frame().calls;
    return {calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()};
}

std::vector<std::string> FlashTest::names(const std::vector<standin::NativeCallRecord>& calls) {
    std::vector<std::string> result;
    for (const auto& call : calls) {
        result.push_back(call.name);
    }
    return result;
}

std::vector<standin::NativeCallRecord>
FlashTest::only(const std::vector<standin::NativeCallRecord>& calls, const std::string& name) {
    std::vector<standin::NativeCallRecord> result;
    for (const auto& call : calls) {
        if (call.name == name) {
            result.push_back(call);
        }
    }
    return result;
}

std::vector<std::string> probeCalls(int n) {
    std::vector<std::string> result;
    for (int i = 0; i < n; ++i) {
        result.insert(result.end(),
                      {"PLAYER_PED_ID", "_CAST_RAY_POINT_TO_POINT", "_GET_RAYCAST_RESULT"});
    }
    return result;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace kv::test
