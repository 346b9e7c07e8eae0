// Slow motion at work: the player steps it down, switches it on, fires, steps it back up and
// switches it off; each frame in which something changes is shown as the player would see and
// hear it.
#include "core/state.h"
#include "sandbox.h"
#include "settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kv::sandbox {

namespace {

constexpr std::uint32_t keyJ = 74, keyPlus = 107, keyMinus = 109;

int peakLevel(const standin::SoundRecord& sound) {
    int peak = 0;
    for (std::size_t i = 44; i + 1 < sound.image.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &sound.image[i], 2);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

class Narrator {
  public:
    explicit Narrator(standin::Host& host) : host_(host), soundsSeen_(host.sounds.size()) {}

    // Runs frames, printing a line for every frame in which the indicator, the game speed or
    // the sounds changed.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            host_.runFrames(1);
            report(host_.frame());
        }
    }

    void tap(std::uint32_t key, const char* what) {
        std::printf("-- the player presses %s\n", what);
        host_.pressKey(key);
        run(1);
        host_.releaseKey(key);
    }

  private:
    void report(const standin::FrameRecord& frame) {
        std::string indicator;
        for (const standin::DrawnText& text : frame.texts) {
            if (text.y < 0.05f) { // the indicator's two lines at the top of the screen
                indicator += (indicator.empty() ? "" : " / ") + text.text;
            }
        }
        std::string events;
        if (indicator != indicator_) {
            events += " indicator reads \"" + indicator + "\";";
            indicator_ = indicator;
        }
        for (float scale : frame.timeScales) {
            if (scale != timeScale_) {
                char text[48];
                std::snprintf(text, sizeof text, " game time scale set to %.2f;",
                              static_cast<double>(scale));
                events += text;
                timeScale_ = scale;
            }
        }
        for (; soundsSeen_ < host_.sounds.size(); ++soundsSeen_) {
            events += " a sound plays (peak " +
                      std::to_string(peakLevel(host_.sounds[soundsSeen_])) + " of 32767);";
        }
        if (!events.empty()) {
            events.pop_back();
            std::printf("frame %4d:%s\n", frame.index, events.c_str());
        }
    }

    standin::Host& host_;
    std::size_t soundsSeen_;
    std::string indicator_;
    float timeScale_ = 1.0f;
};

} // namespace

void showSlowMotion(standin::Host& host) {
    heading("Slow motion");
    Narrator narrator(host);
    if (state.noticeVisible) {
        narrator.tap(13, "Return (dismisses the welcome notice)");
        std::printf("notice box shown: %s\n", state.noticeVisible ? "yes" : "no");
    }
    narrator.run(1);
    for (int i = 0; i < 4; ++i) {
        narrator.tap(keyPlus, "keypad + (slow down)");
        narrator.run(7);
    }
    std::printf("timescale is now %d %% (saved in the settings file at each step)\n",
                settings.timescale);
    narrator.tap(keyJ, "J (slow motion on)");
    narrator.run(7);
    std::printf("-- the player fires for three frames\n");
    host.world.shooting = true;
    narrator.run(3);
    host.world.shooting = false;
    narrator.tap(keyMinus, "keypad - (faster)");
    narrator.run(7);
    narrator.tap(keyJ, "J (slow motion off)");
    narrator.run(3);
}

} // namespace kv::sandbox
