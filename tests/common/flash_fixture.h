#pragma once
// Flash mode inside a running stand-in host. The plug-in is started, then a test calls the Flash
// operations straight from its own thread while the script thread waits in scriptWait, so only
// one side runs at a time; their native calls are recorded into the last frame.
#include "plugin_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace kv::test {

class FlashTest : public PluginTest {
  protected:
    // Starts the plug-in and switches Flash mode on the way the Flash switch does, with a frame
    // time of one 20-ms step at normal game speed.
    void SetUp() override;

    // The native calls made while fn runs.
    std::vector<standin::NativeCallRecord> callsDuring(const std::function<void()>& fn);
    static std::vector<std::string> names(const std::vector<standin::NativeCallRecord>& calls);
    static std::vector<standin::NativeCallRecord>
    only(const std::vector<standin::NativeCallRecord>& calls, const std::string& name);

    void holdSprint() { host.world.holdControl(1, 21); }
    void holdForward() { host.world.holdControl(2, 32); }
    void holdLeft(std::int32_t value = 254) { host.world.holdControl(2, 34, value); }
    void holdRight(std::int32_t value = 254) { host.world.holdControl(2, 9, value); }

    standin::World& world() { return host.world; }
};

// n copies of the three calls of one probe without debug markers.
std::vector<std::string> probeCalls(int n);
// Joins call-name lists.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b);

} // namespace kv::test
