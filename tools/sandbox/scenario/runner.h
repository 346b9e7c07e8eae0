#pragma once
// Runs a parsed scenario in the stand-in host, frame by frame, with the timeline watching every
// frame and pictures taken where the scenario asks.
#include "scenario/action.h"
#include "standin/host.h"
#include "timeline/flash_track.h"
#include "timeline/scale_track.h"
#include "timeline/timeline.h"

#include <functional>
#include <string>
#include <vector>

namespace kv::sandbox {

struct Pictures {
    // A picture of the frame the host ran last, in the world as it stands; returns the file
    // written.
    std::function<std::string(const std::string& name, const standin::FrameRecord& frame,
                              const standin::World& world)>
        screenshot;
    // A plot of the Flash run; returns the file written.
    std::function<std::string(const std::string& name, const std::vector<RunSample>& run,
                              const standin::Scene& scene)>
        plot;
    // A plot of the game's time scale against time; returns the file written.
    std::function<std::string(const std::string& name, const std::vector<ScaleSample>& samples)>
        timeScalePlot;
};

class Runner {
  public:
    Runner(standin::Host& host, Timeline& timeline, Pictures pictures = {});

    void run(const std::vector<Action>& actions);
    void act(const Action& action);
    // Runs frames one at a time; the timeline and the Flash and time-scale tracks see each. A
    // message box the plug-in opens is reported and closed, as a player would click it away.
    void runFrames(int count);

    const FlashTrack& track() const { return track_; }
    const ScaleTrack& scaleTrack() const { return scaleTrack_; }
    // The Flash run to show now: the one under way, else the last one plotted.
    const std::vector<RunSample>& latestRun() const {
        return track_.samples().empty() ? plotted_ : track_.samples();
    }
    // Files written so far, in order.
    const std::vector<std::string>& written() const { return written_; }
    // Prints a progress line on standard error during long waits.
    bool showProgress = false;

  private:
    void startIfNeeded();
    void writeSetting(const Action& action);
    void holdSettingsFile(const Action& action);
    // Lets the settings file go once its hold has lasted its frames.
    void countDownFileHold();

    standin::Host& host_;
    Timeline& timeline_;
    Pictures pictures_;
    FlashTrack track_;
    ScaleTrack scaleTrack_;
    std::vector<RunSample> plotted_;
    std::vector<std::string> written_;
    bool started_ = false;
    // The settings file held by "another program" for this many more frames.
    int fileHeldFrames_ = 0;
    std::string heldFile_;
};

} // namespace kv::sandbox
