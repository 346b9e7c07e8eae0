// The eased slow-motion and aiming scenario: every ease shows on the timeline frame by frame and
// ends on its exact scale, the aims switch slow motion, and the plot draws the scale against time.
#include "render/scale_plot.h"
#include "sandbox_fixture.h"

#include <gtest/gtest.h>

namespace kv::sandbox::test {
namespace {

std::string easedScenario() {
    return readFile(std::string(KRONAVELL_SANDBOX_SCENARIOS) +
                    "/eased_slow_motion_and_aim.scenario");
}

// The SET_TIME_SCALE values from frame `from` on, up to the first frame that sets none.
std::vector<float> easeFrom(const standin::Host& host, int from) {
    std::vector<float> scales;
    for (int frame = from; frame < host.frameCount(); ++frame) {
        const std::vector<float>& set = host.frame(frame).timeScales;
        if (set.empty()) {
            break;
        }
        EXPECT_EQ(set.size(), 1u) << "one call a frame, frame " << frame;
        scales.push_back(set.back());
    }
    return scales;
}

// Frames from `from` until the scale first reaches `end`: each moves it on toward it, never back.
int framesToReach(const std::vector<float>& scales, float end) {
    for (std::size_t i = 0; i < scales.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(std::abs(end - scales[i]), std::abs(end - scales[i - 1])) << "frame " << i;
            EXPECT_NE(scales[i], scales[i - 1]) << "still moving at frame " << i;
        }
        if (scales[i] == end) {
            return static_cast<int>(i) + 1;
        }
    }
    ADD_FAILURE() << "never reached " << end;
    return -1;
}

TEST(EasedScenario, EveryEaseMovesFrameByFrameOntoItsExactEnd) {
    const ScenarioRun run(easedScenario(), false);
    const standin::Host& host = *run.host;
    const auto frameOf = [&run](const char* kind, const char* text, std::size_t after = 0) {
        const std::size_t at = run.find(kind, text, after);
        EXPECT_LT(at, run.events().size()) << kind << ": " << text << "\n" << run.printed.str();
        return at < run.events().size() ? run.events()[at].frame : 0;
    };
    // Switched on in the frame after "press J": 400 ms at 16 ms a frame is 25 frames.
    const int on = frameOf("sound", "slowdown.wav") + 1;
    std::vector<float> scales = easeFrom(host, on);
    EXPECT_EQ(framesToReach(scales, 0.29999998f), 25) << "30 % in single precision";
    EXPECT_LT(scales.front(), 1.0f);

    const int step = frameOf("settings", "[Saved] Timescale=25") + 1;
    EXPECT_EQ(framesToReach(easeFrom(host, step), 0.25f), 25);

    const int off = frameOf("sound", "speedup.wav") + 1;
    scales = easeFrom(host, off);
    EXPECT_EQ(framesToReach(scales, 1.0f), 25);
    EXPECT_EQ(scales.size(), 25u) << "one call with 1.0, then the time scale is left alone";
}

TEST(EasedScenario, AnAimAndALockOnSwitchSlowMotionAndTheHandToggleWins) {
    const ScenarioRun run(easedScenario(), false);
    const std::pair<const char*, const char*> expected[] = {
        {"input", "the player aims"},
        {"sound", "slowdown.wav"},
        {"indicator", "\"Enabled\""},
        {"time scale", "0.250"},
        {"input", "the player stops aiming"},
        {"sound", "speedup.wav"},
        {"indicator", "\"Disabled\""},
        {"time scale", "1.000"},
        {"input", "the player locks on to a target"},
        {"sound", "slowdown.wav"},
        {"time scale", "0.250"},
        {"input", "press J"},
        {"sound", "speedup.wav"},
        {"time scale", "1.000"},
        {"input", "the player stops aiming"},
        {"plot", "time-scale"},
    };
    std::size_t at = run.find("heading", "Slow motion while aiming");
    for (const auto& [kind, text] : expected) {
        const std::size_t found = run.find(kind, text, at);
        ASSERT_LT(found, run.events().size()) << kind << ": " << text << "\n" << run.printed.str();
        at = found + 1;
    }
    // Switched off by hand during the lock-on: its end switches nothing.
    const std::size_t handOff =
        run.find("input", "press J", run.find("input", "the player locks on to a target"));
    const std::size_t lastAimEnd = run.find("input", "the player stops aiming", handOff);
    ASSERT_LT(lastAimEnd, run.events().size());
    EXPECT_EQ(run.find("sound", "", lastAimEnd), run.events().size());
    EXPECT_EQ(run.find("time scale", "", lastAimEnd), run.events().size());
}

TEST(EasedScenario, ThePlotDrawsTheScaleItsNewValuesSlowMotionAndTheAims) {
    const ScenarioRun run(easedScenario());
    const Image& plot = run.pictures.at("time-scale");
    ASSERT_EQ(plot.width(), scalePlotWidth);
    ASSERT_EQ(plot.height(), scalePlotHeight);
    const ScalePanel panel;
    const auto count = [&plot, &panel](Rgb colour, int fromX, int toX) {
        int found = 0;
        for (int y = panel.top; y < panel.top + panel.height; ++y) {
            for (int x = fromX; x < toX; ++x) {
                found += plot.at(x, y) == colour ? 1 : 0;
            }
        }
        return found;
    };
    const int right = panel.left + panel.width;
    EXPECT_GT(count(scaleLineColour, panel.left, right), 2000);
    // Five eases of about 25 new values each, a dot for each.
    EXPECT_GT(count(newValueColour, panel.left, right), 100 * 40);
    EXPECT_GT(count(slowMotionColour, panel.left, right), 3000);
    // The first aim comes at about 2.1 s of the run's 5 s, well past the first third.
    const int third = panel.left + panel.width / 3;
    EXPECT_GT(count(aimingColour, third, right), 3000);
    EXPECT_EQ(count(aimingColour, panel.left, third), 0);
    EXPECT_GT(count(slowMotionColour, panel.left, third), 500) << "the eased switch by hand";
}

} // namespace
} // namespace kv::sandbox::test
