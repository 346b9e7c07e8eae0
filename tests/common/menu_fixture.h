#pragma once
// A plug-in past its start-up with no notice in the way, and the menu as the player reads it.
#include "key_codes.h"
#include "plugin_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

// The open menu's rows in one frame, top to bottom: "*" marks the selected row, "<...>" a value
// row drawn with its arrows. Empty when no menu was drawn.
std::vector<std::string> menuRows(const standin::FrameRecord& frame);

// Every text and rectangle of a frame in drawing order, one line each with exact floats.
std::vector<std::string> picture(const standin::FrameRecord& frame);
std::string textLine(const std::string& text, std::int32_t font, float scale, std::int32_t red,
                     std::int32_t green, std::int32_t blue, bool centred, float x, float y);
std::string rectLine(float x, float y, float width, float height, std::int32_t red,
                     std::int32_t green, std::int32_t blue, std::int32_t alpha);

class MenuTest : public PluginTest {
  protected:
    // Starts with the welcome already seen and the given extra settings, then lets the start-up
    // cooldown run out.
    void startWith(const std::string& settingsText = "");
    // Runs enough frames (320 ms) for every cooldown the tests use to run out.
    void idle() { host.runFrames(20); }
    // Presses a key for exactly one frame.
    void tap(std::uint32_t key);
    // Taps a key, then idles.
    void step(std::uint32_t key);
    // The menu key, with the settings in force.
    void openMenu() { step(settings.keyMenu); }
    // Moves the selection down to an item of the page on show and activates it.
    void choose(std::int32_t index);
    // The rows drawn in the last frame.
    std::vector<std::string> rows() const { return menuRows(host.frame()); }
    // The frontend sounds of the last frame.
    const std::vector<std::string>& sounds() const { return host.frame().frontendSounds; }
};

} // namespace kv::test
