// The five on/off options of the Flash Settings page.
#include "menu_fixture.h"

#include "standin/part_state.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks that the on/off rows of the Flash Settings page read the stored number, show the right
// label and write the opposite value when chosen. A table drives one test body: each case writes a
// settings file, opens the menu, walks down to its row and presses Enter twice. Two further tests
// cover what the table leaves out: the label after the page is built again, and a stored number
// other than 0 or 1 that counts as on.
struct ToggleCase {
    const char* name;
    const char* key; // under "Options"
    // May be neither 0 nor 1: the cases with 7 and 2 fix how such values are read.
    int stored;      // in the file at start
    int item;        // on the Flash Settings page
    // Without the "*" of the selected row, which the test puts in front.
    const char* before;
    const char* after;
    // Has to be 0 or 1, since the second press is expected to write 1 - written.
    int written;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuToggleTest : public MenuTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(MenuToggleTest, FlipsRelabelsAndWritesTheNewValue) {
    const ToggleCase& c = GetParam();
    startWith("[Options]\n" + std::string(c.key) + "=" + std::to_string(c.stored) + "\n");
    openMenu();
    choose(2);
    while (part::menu::record.menuSelection < c.item) {
        step(vk::numpad2);
    }
    EXPECT_EQ(rows().at(static_cast<std::size_t>(c.item)), std::string("*") + c.before);
    tap(vk::enter);
    EXPECT_THAT(sounds(), ElementsAre("SELECT")) << "no sound of its own";
    // The newline in the expected text pins the whole number, so "=1" can't match "=10".
    EXPECT_THAT(readSettingsFile(),
                HasSubstr(std::string(c.key) + "=" + std::to_string(c.written) + "\n"));
    // The file is already checked after the press; the new label is checked one frame later.
    host.runFrames(1);
    EXPECT_EQ(rows().at(static_cast<std::size_t>(c.item)), std::string("*") + c.after);
    // Still a toggle: it flips back.
    idle();
    // From a stored 7 the file goes to 1 and then to 0, so the odd value doesn't come back.
    tap(vk::enter);
    host.runFrames(1);
    EXPECT_THAT(readSettingsFile(),
                HasSubstr(std::string(c.key) + "=" + std::to_string(1 - c.written) + "\n"));
}

// "Flash When Walking" is shown inverted: a stored 1 reads "Flash Sprint-Only: No".
INSTANTIATE_TEST_SUITE_P(
    Options, MenuToggleTest,
    ::testing::Values(
        ToggleCase{"SprintOnlyYesMeansNotWalking", "Flash When Walking", 0, 1,
                   "Flash Sprint-Only: Yes", "Flash Sprint-Only: No", 1},
        ToggleCase{"SprintOnlyNo", "Flash When Walking", 1, 1, "Flash Sprint-Only: No",
                   "Flash Sprint-Only: Yes", 0},
        ToggleCase{"WalkingStoredAs7CountsAsOff", "Flash When Walking", 7, 1,
                   "Flash Sprint-Only: Yes", "Flash Sprint-Only: No", 1},
        ToggleCase{"ParticleFxStoredAs2ShowsNo", "Particle FX", 2, 2, "Particle Effects: No",
                   "Particle Effects: Yes", 1},
        ToggleCase{"ParticleFxOn", "Particle FX", 1, 2, "Particle Effects: Yes",
                   "Particle Effects: No", 0},
        ToggleCase{"RunOnWater", "Walk On Water", 0, 3, "Run On Water: No", "Run On Water: Yes", 1},
        ToggleCase{"WallRunning", "Wall Running", 1, 4, "Wall Running: Yes", "Wall Running: No", 0},
        ToggleCase{"CameraOnTurnsLowerCase", "Camera Stearing", 0, 5, "Turn With Camera: No",
                   "Turn with camera: Yes", 1},
        ToggleCase{"CameraOff", "Camera Stearing", 1, 5, "Turn With Camera: Yes",
                   "Turn with camera: No", 0}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

using MenuTogglePageTest = MenuTest;

TEST_F(MenuTogglePageTest, TheRebuiltPageShowsTheCapitalisedCameraLabelAgain) {
    startWith();
    openMenu();
    choose(2);
    while (part::menu::record.menuSelection < 5) {
        step(vk::numpad2);
    }
    step(vk::enter);
    // Makes sure the lower-case label was there before the page is left, or the last check would
    // prove nothing.
    ASSERT_EQ(part::menu::record.menuItems[5].label, "Turn with camera: Yes");
    choose(6); // "Main Menu"
    choose(2);
    EXPECT_THAT(rows(), ElementsAre("*<Effect Intensity: 100>", "Flash Sprint-Only: Yes",
                                    "Particle Effects: Yes", "Run On Water: No", "Wall Running: No",
                                    "Turn With Camera: Yes", "Main Menu"));
    // The option itself stays on; the rebuild changes just the label's capitals.
    EXPECT_EQ(settings.cameraSteering, 1);
}

// Unlike "Particle FX", where 2 shows as No, 5 counts as on here, so the flip gives 0.
TEST_F(MenuTogglePageTest, AFlagStoredAs5ReadsAsOnAndFlipsToOff) {
    startWith("[Options]\nWall Running=5\n");
    openMenu();
    choose(2);
    while (part::menu::record.menuSelection < 4) {
        step(vk::numpad2);
    }
    EXPECT_EQ(rows()[4], "*Wall Running: Yes");
    tap(vk::enter);
    EXPECT_EQ(settings.wallRunning, 0);
    EXPECT_THAT(readSettingsFile(), HasSubstr("Wall Running=0\n"));
}

} // namespace
} // namespace kv::test
