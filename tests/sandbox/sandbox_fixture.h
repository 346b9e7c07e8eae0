#pragma once
// A scenario run in a fresh stand-in host with its own documents folder, keeping the pictures it
// asked for in memory (and as PNG files in a temporary folder).
#include "render/image.h"
#include "render/world_view.h"
#include "scenario/parser.h"
#include "scenario/runner.h"
#include "timeline/timeline.h"

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace kv::sandbox::test {

std::filesystem::path makeTemporaryFolder();
std::string readFile(const std::filesystem::path& path);

struct ScenarioRun {
    // Runs the scenario text; throws when it does not parse. Without pictures the screenshots and
    // plots are skipped, which is much quicker.
    explicit ScenarioRun(const std::string& scenarioText, bool withPictures = true);
    ~ScenarioRun();

    // The first event of this kind whose text contains the given text, from event `from` on;
    // events().size() when there is none.
    std::size_t find(const std::string& kind, const std::string& contains,
                     std::size_t from = 0) const;
    const std::vector<TimelineEvent>& events() const { return timeline->events(); }

    std::filesystem::path folder; // documents/ and pictures/ inside
    std::unique_ptr<standin::Host> host;
    std::ostringstream printed;
    std::unique_ptr<Timeline> timeline;
    std::unique_ptr<Runner> runner;
    std::map<std::string, Image> pictures;
    std::map<std::string, standin::FrameRecord> frames; // the frame of each screenshot
    std::map<std::string, WorldView> views;             // and the world it was taken in
};

} // namespace kv::sandbox::test
