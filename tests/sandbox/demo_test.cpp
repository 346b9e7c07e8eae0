// The demo scenario: its timeline holds the events a player would notice, in order, and its
// pictures show what the drawing code asked for at known places.
#include "render/plot.h"
#include "render/screen.h"
#include "sandbox_fixture.h"

#include <gtest/gtest.h>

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
        {"settings", "written whole"},
        {"notice", "dismissed"},
        {"settings", "[Saved] Timescale=95"},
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
    ASSERT_EQ(screen.width(), 1920);
    ASSERT_EQ(screen.height(), 1080);
    // DRAW_RECT(0.5, 0.025, 0.1, 0.05, 0, 255, 255, 75): 864 to 1056 across, 0 to 54 down.
    for (const auto& [x, y] : {std::pair{866, 2}, {1053, 52}, {870, 50}}) {
        expectBlend(screen.at(x, y), backdropAt(y, 1080), {0, 255, 255}, 75,
                    "inside at " + std::to_string(x) + "," + std::to_string(y));
    }
    for (const auto& [x, y] : {std::pair{862, 20}, {1058, 20}, {960, 56}}) {
        EXPECT_EQ(screen.at(x, y), backdropAt(y, 1080)) << "outside at " << x << "," << y;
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
    // Row 0 (selected): DRAW_RECT(0.5, 0.25, 0.19, 0.04, 255, 255, 255, 200), 248 to 292 down.
    // Row 1: the same at 0.30 (302 to 346) with alpha 150.
    expectBlend(menu.at(790, 288), backdropAt(288, 1080), {255, 255, 255}, 200, "selected row");
    expectBlend(menu.at(790, 342), backdropAt(342, 1080), {255, 255, 255}, 150, "next row");
    EXPECT_GT(countPixels(menu, 800, 248, 1120, 292, red), 30);
    EXPECT_EQ(countPixels(menu, 800, 302, 1120, 346, red), 0);
    EXPECT_GT(countPixels(menu, 800, 302, 1120, 346, dark), 30);
    // The title bar: DRAW_RECT(0.5, 0.2, 0.2, 0.025, 0, 0, 0, 200), under the title in white.
    expectBlend(menu.at(780, 226), backdropAt(226, 1080), {0, 0, 0}, 200, "title bar");
    EXPECT_GT(countPixels(menu, 768, 200, 1152, 230, bright), 30);
}

void checkNoticeBoxHasItsBlueTitleBarOverTheBlackBox(const ScenarioRun& run) {
    SCOPED_TRACE("NoticeBoxHasItsBlueTitleBarOverTheBlackBox");
    const Image& notice = run.pictures.at("01-welcome-notice");
    // Title bar: DRAW_RECT(0.5, 0.15, 0.75, 0.05, 0, 100, 255, 255): 240 to 1680, 135 to 189.
    for (const auto& [x, y] : {std::pair{242, 137}, {1677, 187}, {300, 170}}) {
        EXPECT_EQ(notice.at(x, y), (Rgb{0, 100, 255})) << x << "," << y;
    }
    // The box: DRAW_RECT(0.5, 0.5, 0.75, 0.7, 0, 0, 0, 250): 162 to 918 down.
    expectBlend(notice.at(250, 600), backdropAt(600, 1080), {0, 0, 0}, 250, "box");
    EXPECT_EQ(notice.at(250, 925), backdropAt(925, 1080));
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
    checkPlotShowsWallRunSlowMotionAndTheWallFromAboveAndTheSide(run);
    checkEveryPictureIsAFullSizePngFile(run);
}

} // namespace
} // namespace kv::sandbox::test
