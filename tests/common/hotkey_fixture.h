#pragma once
// A plug-in past its start-up cooldown, driven one key tap at a time.
#include "plugin_fixture.h"

#include <cstdint>
#include <string>

namespace kv::test {

class HotkeyTest : public PluginTest {
  protected:
    // Starts and lets the start-up cooldown run out.
    void ready(const std::string& iniText = "") {
        startWith(iniText);
        host.runFrames(7);
    }
    // Presses a key for exactly one tick.
    void tap(std::uint32_t key) {
        press(key);
        host.runFrames(1);
        release(key);
    }
};

} // namespace kv::test
