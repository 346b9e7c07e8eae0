// The order of a tick: the time scale first, then the shot sound, the drawing and the hotkeys.
#include "plugin_fixture.h"

#include "key_codes.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;

using DisplayTest = PluginTest;

TEST_F(DisplayTest, ATickAppliesTheTimeScaleFirstThenShotDrawingAndHotkeysInOrder) {
    startWith("[Saved]\nTimescale=30\n");
    host.runFrames(7);
    press(vk::j);
    host.runFrames(1);
    release(74);
    host.runFrames(7);
    host.world.shooting = true;
    press(vk::j); // held again: this tick switches slow motion off at the hotkey step
    host.runFrames(1);
    const std::vector<std::string> names = host.frame().callNames();
    std::vector<std::string> landmarks;
    for (const std::string& name : names) {
        if (name == "SET_TIME_SCALE" || name == "IS_PED_SHOOTING" || name == "SET_TEXT_FONT") {
            if (landmarks.empty() || landmarks.back() != name) {
                landmarks.push_back(name);
            }
        }
    }
    EXPECT_THAT(landmarks, ElementsAre("SET_TIME_SCALE", "IS_PED_SHOOTING", "SET_TEXT_FONT",
                                       "SET_TIME_SCALE"));
    EXPECT_THAT(host.frame().timeScales, ElementsAre(30.0f * 0.01f, 1.0f));
}

} // namespace
} // namespace kv::test
