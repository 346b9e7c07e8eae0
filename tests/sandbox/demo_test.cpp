// The demo scenario: its timeline holds the events a player would notice, in order, and its
// pictures show what the drawing code asked for at known places.
#include "render/plot.h"
#include "render/screen.h"
#include "sandbox_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kv::sandbox::test {
namespace {

std::string demoScenario() {
    return readFile(std::string(KRONAVELL_SANDBOX_SCENARIOS) + "/demo.scenario");
}

// The colour of `over` painted with alpha over `under`, give or take rounding.
void expectBlend(Rgb seen, Rgb under, Rgb over, int alpha, const std::string& where) {
    const auto mix = [alpha](int a, int b) { return a + (b - a) * alpha / 255.0; };
    EXPECT_NEAR(seen.r, mix(under.r, over.r), 1.0) << where;
    EXPECT_NEAR(seen.g, mix(under.g, over.g), 1.0) << where;
    EXPECT_NEAR(seen.b, mix(under.b, over.b), 1.0) << where;
}

int countPixels(const Image& image, int x0, int y0, int x1, int y1,
                const std::function<bool(Rgb)>& wanted) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += wanted(image.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The world of a screenshot as the camera saw it, without the plug-in's drawing.
Image worldOf(const ScenarioRun& run, const std::string& name) {
    return composeScreen(standin::FrameRecord{}, run.views.at(name));
}

bool yellow(Rgb c) {
    return c.r > 230 && c.g > 230 && c.b < 60;
}
bool red(Rgb c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}
bool dark(Rgb c) {
    return c.r < 60 && c.g < 60 && c.b < 60;
}
bool bright(Rgb c) {
    return c.r > 240 && c.g > 240 && c.b > 240;
}
bool light(Rgb c) {
    return c.r > 180 && c.g > 180 && c.b > 180;
}

TEST(DemoTimeline, HoldsTheKeyEventsInOrder) {
    const ScenarioRun run(demoScenario(), false);
    const std::pair<const char*, const char*> expected[] = {
        {"notice", "\"Welcome to the Kronavell!\" shown"},
        {"settings", "the file is replaced, 31 keys written"},
        {"notice", "dismissed"},
        {"settings", "the file is replaced: [Saved] Timescale=95"},
        {"sound", "slowdown.wav at"},
        {"time scale", "0.80"},
        {"indicator", "\"Enabled\" in white"},
        {"sound", "shot_slowmo.wav at"},
        {"time scale", "1.00"},
        {"sound", "speedup.wav at"},
        {"indicator", "\"Slowmo: 5 %\" / \"Disabled\" in yellow"},
        {"indicator", "\"Slowmo: 0 %\" / \"Disabled\" in red"},
        {"rumble", "motors"},
        {"rumble", "stops"},
        {"indicator", "hidden"},
        {"menu", "open"},
        {"menu", "page \"Main Menu\""},
        {"menu", "page \"Mod Settings\""},
        {"settings", "[Options] Slowmo Step=6"},
        {"sound", "frontend NAV_UP_DOWN"},
        {"menu", "page \"Key Settings\""},
        {"menu", "selected row \"Toggle Slowmo: K\""},
        {"settings", "[Keys] Toggle Slowmo=75"},
        {"menu", "page \"Flash Settings\""},
        {"settings", "[Options] Wall Running=1"},
        {"menu", "closed"},
        {"plug-in", "restarted"},
        {"flash", "on"},
        {"indicator", "\"Disabled (Flash)\""},
        {"flash", "wall"},
        {"flash", "airborne"},
        {"flash", "off"},
        {"plot", "13-flash-run"},
    };
    std::size_t at = 0;
    for (const auto& [kind, text] : expected) {
        const std::size_t found = run.find(kind, text, at);
        ASSERT_LT(found, run.events().size())
            << "no \"" << kind << ": " << text << "\" after event " << at << "\n"
            << run.printed.str();
        at = found + 1;
    }
    // Slow motion came on during the Flash run (with the rebound key), and went off again.
    const std::size_t flashOn = run.find("flash", "on");
    const std::size_t slowFlash = run.find("indicator", "\"Enabled (Flash)\"", flashOn);
    EXPECT_LT(slowFlash, run.events().size());
    EXPECT_LT(run.find("time scale", "1.00", slowFlash), run.find("flash", "off"));
}

TEST(DemoTimeline, FlashRunClimbsTheWallAndLandsBeyondIt) {
    const ScenarioRun run(demoScenario(), false);
    const std::size_t wall = run.find("flash", "wall");
    const std::size_t off = run.find("flash", "off");
    ASSERT_LT(wall, off);
    // The timeline's positions are the runner's: at the wall's face (x 30) on the way up, past it
    // at the end.
    EXPECT_NE(run.events()[wall].text.find("at (29."), std::string::npos)
        << run.events()[wall].text;
    EXPECT_EQ(run.find("flash", "at (-", 0), run.events().size());
    EXPECT_GT(run.host->world.position.x, 30.4f);
}

void checkIndicatorBackingSitsAtTheTopCentre(const ScenarioRun& run) {
    SCOPED_TRACE("IndicatorBackingSitsAtTheTopCentre");
    const Image& screen = run.pictures.at("02-indicator-white");
    const Image world = worldOf(run, "02-indicator-white");
    ASSERT_EQ(screen.width(), 1920);
    ASSERT_EQ(screen.height(), 1080);
    // DRAW_RECT(0.5, 0.025, 0.1, 0.05, 0, 255, 255, 75): 864 to 1056 across, 0 to 54 down.
    for (const auto& [x, y] : {std::pair{866, 2}, {1053, 52}, {870, 50}}) {
        expectBlend(screen.at(x, y), world.at(x, y), {0, 255, 255}, 75,
                    "inside at " + std::to_string(x) + "," + std::to_string(y));
    }
    for (const auto& [x, y] : {std::pair{862, 20}, {1058, 20}, {960, 56}}) {
        EXPECT_EQ(screen.at(x, y), world.at(x, y)) << "outside at " << x << "," << y;
    }
}

void checkIndicatorTextIsCentredAndTakesItsColour(const ScenarioRun& run) {
    SCOPED_TRACE("IndicatorTextIsCentredAndTakesItsColour");
    const Image& white = run.pictures.at("02-indicator-white");
    int left = 1920, right = 0;
    for (int y = 4; y < 22; ++y) {
        for (int x = 800; x < 1120; ++x) {
            if (light(white.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, 960.0, 3.0);
    EXPECT_EQ(countPixels(white, 864, 0, 1056, 54, yellow), 0);
    EXPECT_GT(countPixels(run.pictures.at("03-indicator-yellow"), 864, 0, 1056, 54, yellow), 50);
    EXPECT_EQ(countPixels(run.pictures.at("03-indicator-yellow"), 864, 0, 1056, 54, bright), 0);
    EXPECT_GT(countPixels(run.pictures.at("04-indicator-red"), 864, 0, 1056, 54, red), 50);
    EXPECT_EQ(countPixels(run.pictures.at("04-indicator-red"), 864, 0, 1056, 54, yellow), 0);
}

void checkSelectedMenuRowIsBrighterAndItsLabelRed(const ScenarioRun& run) {
    SCOPED_TRACE("SelectedMenuRowIsBrighterAndItsLabelRed");
    const Image& menu = run.pictures.at("06-menu-mod-settings");
    const Image world = worldOf(run, "06-menu-mod-settings");
    // Row 0 (selected): DRAW_RECT(0.5, 0.25, 0.19, 0.04, 255, 255, 255, 200), 248 to 292 down.
    // Row 1: the same at 0.30 (302 to 346) with alpha 150.
    expectBlend(menu.at(790, 288), world.at(790, 288), {255, 255, 255}, 200, "selected row");
    expectBlend(menu.at(790, 342), world.at(790, 342), {255, 255, 255}, 150, "next row");
    EXPECT_GT(countPixels(menu, 800, 248, 1120, 292, red), 30);
    EXPECT_EQ(countPixels(menu, 800, 302, 1120, 346, red), 0);
    EXPECT_GT(countPixels(menu, 800, 302, 1120, 346, dark), 30);
    // The title bar: DRAW_RECT(0.5, 0.2, 0.2, 0.025, 0, 0, 0, 200), under the title in white.
    expectBlend(menu.at(780, 226), world.at(780, 226), {0, 0, 0}, 200, "title bar");
    EXPECT_GT(countPixels(menu, 768, 200, 1152, 230, bright), 30);
}

void checkNoticeBoxHasItsBlueTitleBarOverTheBlackBox(const ScenarioRun& run) {
    SCOPED_TRACE("NoticeBoxHasItsBlueTitleBarOverTheBlackBox");
    const Image& notice = run.pictures.at("01-welcome-notice");
    const Image world = worldOf(run, "01-welcome-notice");
    // Title bar: DRAW_RECT(0.5, 0.15, 0.75, 0.05, 0, 100, 255, 255): 240 to 1680, 135 to 189.
    for (const auto& [x, y] : {std::pair{242, 137}, {1677, 187}, {300, 170}}) {
        EXPECT_EQ(notice.at(x, y), (Rgb{0, 100, 255})) << x << "," << y;
    }
    // The box: DRAW_RECT(0.5, 0.5, 0.75, 0.7, 0, 0, 0, 250): 162 to 918 down.
    expectBlend(notice.at(250, 600), world.at(250, 600), {0, 0, 0}, 250, "box");
    EXPECT_EQ(notice.at(250, 925), world.at(250, 925));
    // The title's white letters are on the bar.
    EXPECT_GT(countPixels(notice, 240, 135, 1680, 189, bright), 100);
}

void checkProbeMarkersAndOverlayTextsLandWhereTheyWereDrawn(const ScenarioRun& run) {
    SCOPED_TRACE("ProbeMarkersAndOverlayTextsLandWhereTheyWereDrawn");
    const Image& screen = run.pictures.at("12-flash-wall-run");
    const standin::FrameRecord& frame = run.frames.at("12-flash-wall-run");
    // Each marker's top left pixel shows the last square drawn over it (probes that end at the
    // same point put a hit marker and a miss marker on one place).
    const auto cornerOf = [](const standin::DrawnRect& rect) {
        return std::pair{static_cast<int>(std::lround((rect.x - rect.width / 2) * 1920.0f)),
                         static_cast<int>(std::lround((rect.y - rect.height / 2) * 1080.0f))};
    };
    int markers = 0;
    for (const standin::DrawnRect& rect : frame.rects) {
        if (rect.width * 1920.0f > 4.0f) {
            continue;
        }
        ++markers;
        const auto [x, y] = cornerOf(rect);
        Rgb colour;
        for (const standin::DrawnRect& over : frame.rects) {
            const auto [left, top] = cornerOf(over);
            if (over.width * 1920.0f <= 4.0f && x >= left && x < left + 2 && y >= top &&
                y < top + 2) {
                colour = {static_cast<std::uint8_t>(over.red),
                          static_cast<std::uint8_t>(over.green),
                          static_cast<std::uint8_t>(over.blue)};
            }
        }
        EXPECT_EQ(screen.at(x, y), colour) << "marker at " << x << "," << y;
    }
    EXPECT_GE(markers, 10);
    int texts = 0;
    for (const standin::DrawnText& text : frame.texts) {
        if (text.font != 4 || text.text.empty()) {
            continue;
        }
        // Left-aligned white debug text: its letters start right of x and below y.
        ++texts;
        const int x = static_cast<int>(text.x * 1920.0f);
        const int y = static_cast<int>(text.y * 1080.0f);
        EXPECT_GT(countPixels(screen, x, y, std::min(x + 150, 1920), std::min(y + 20, 1080), light),
                  3)
            << text.text;
        if (text.x < 0.85f) { // a label: nothing of it left of its x
            EXPECT_EQ(
                countPixels(screen, std::max(x - 6, 0), y + 2, x, std::min(y + 14, 1080), light), 0)
                << text.text;
        }
    }
    EXPECT_GE(texts, 50);
}

void checkWallProbeMarkersLandOnTheWallsFace(const ScenarioRun& run) {
    SCOPED_TRACE("WallProbeMarkersLandOnTheWallsFace");
    const standin::FrameRecord& frame = run.frames.at("12-flash-wall-run");
    const Image world = worldOf(run, "12-flash-wall-run");
    // The wall's west face, toward the runner, in the shade of the sun in the south-east: 0.55 of
    // (196, 192, 182) and of (176, 172, 164) on alternate two-metre panels, counted from the
    // wall's south-west corner on the ground (y -100, z 0).
    const Rgb face{108, 106, 100};
    const Rgb panel{97, 95, 90};
    const auto runner = [](Rgb c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 20;
    };
    int onFace = 0;
    int onRunner = 0;
    for (std::size_t i = 0; i + 2 < frame.calls.size(); ++i) {
        const standin::NativeCallRecord& projected = frame.calls[i];
        const standin::NativeCallRecord& marker = frame.calls[i + 2];
        // A point the probes report on the wall's face, at x 30, and the marker drawn for it.
        if (projected.name != "_WORLD3D_TO_SCREEN2D" || marker.name != "DRAW_RECT" ||
            projected.floatArg(0) != 30.0f) {
            continue;
        }
        const float across = (projected.floatArg(1) + 100.0f) / 2.0f;
        const float up = projected.floatArg(2) / 2.0f;
        if (std::abs(across - std::round(across)) < 0.05f ||
            std::abs(up - std::round(up)) < 0.05f) {
            continue; // too near a panel's edge to tell which panel
        }
        const Rgb expected =
            (static_cast<int>(across) + static_cast<int>(up)) % 2 == 0 ? face : panel;
        const int x = static_cast<int>(marker.floatArg(0) * 1920.0f);
        const int y = static_cast<int>(marker.floatArg(1) * 1080.0f);
        const Rgb under = world.at(x, y);
        if (under == expected) {
            ++onFace;
        } else if (runner(under)) {
            ++onRunner; // the runner is between the camera and the wall there
        } else {
            ADD_FAILURE() << "the marker at " << x << "," << y << " of the point at height "
                          << projected.floatArg(2) << " is on neither its panel of the wall nor "
                          << "the runner: " << int{under.r} << "," << int{under.g} << ","
                          << int{under.b};
        }
    }
    EXPECT_GE(onFace, 5);
    EXPECT_LE(onRunner, 5);
    // The wall fills most of the picture, with the land at its foot along the bottom edge.
    EXPECT_GT(countPixels(world, 0, 0, 1920, 900, [&](Rgb c) { return c == face || c == panel; }),
              1920 * 900 / 2);
    EXPECT_GT(countPixels(world, 0, 1040, 1920, 1080, [](Rgb c) { return c.g > c.r + 20; }), 1000);
}

void checkPlotShowsWallRunSlowMotionAndTheWallFromAboveAndTheSide(const ScenarioRun& run) {
    SCOPED_TRACE("PlotShowsWallRunSlowMotionAndTheWallFromAboveAndTheSide");
    const Image& plot = run.pictures.at("13-flash-run");
    ASSERT_EQ(plot.width(), plotWidth);
    const auto is = [](Rgb wanted) { return [wanted](Rgb c) { return c == wanted; }; };
    EXPECT_GT(countPixels(plot, 0, 0, 1920, 1000, is({226, 54, 196})), 100);    // wall run
    EXPECT_GT(countPixels(plot, 0, 0, 1920, 1000, is({140, 228, 240})), 100);   // slow motion
    EXPECT_GT(countPixels(plot, 0, 100, 960, 1000, is({96, 96, 104})), 50);     // wall from above
    EXPECT_GT(countPixels(plot, 960, 100, 1920, 1000, is({96, 96, 104})), 500); // and the side
    EXPECT_GT(countPixels(plot, 0, 0, 1920, 1000, is(speedColour(16.8f, 16.8f))), 100);
}

void checkEveryPictureIsAFullSizePngFile(const ScenarioRun& run) {
    SCOPED_TRACE("EveryPictureIsAFullSizePngFile");
    const std::filesystem::path folder = run.folder / "pictures";
    int files = 0;
    for (const auto& [name, image] : run.pictures) {
        const std::string png = readFile(folder / (name + ".png"));
        ASSERT_GT(png.size(), 24u) << name;
        EXPECT_EQ(png.substr(1, 3), "PNG") << name;
        const auto word = [&png](std::size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) |
                   static_cast<unsigned char>(png[at + 3]);
        };
        EXPECT_EQ(word(16), 1920u) << name;
        EXPECT_EQ(word(20), 1080u) << name;
        ++files;
    }
    EXPECT_EQ(files, 13);
}

// One run with pictures, checked at known places of each.
TEST(DemoPictures, ShowWhatTheDrawingCodeAskedFor) {
    const ScenarioRun run(demoScenario());
    checkIndicatorBackingSitsAtTheTopCentre(run);
    checkIndicatorTextIsCentredAndTakesItsColour(run);
    checkSelectedMenuRowIsBrighterAndItsLabelRed(run);
    checkNoticeBoxHasItsBlueTitleBarOverTheBlackBox(run);
    checkProbeMarkersAndOverlayTextsLandWhereTheyWereDrawn(run);
    checkWallProbeMarkersLandOnTheWallsFace(run);
    checkPlotShowsWallRunSlowMotionAndTheWallFromAboveAndTheSide(run);
    checkEveryPictureIsAFullSizePngFile(run);
}

} // namespace
} // namespace kv::sandbox::test
