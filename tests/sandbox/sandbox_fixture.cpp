/*
 * Runs a scenario text from start to finish while the object is being constructed, so a test only
 * inspects what it left behind. The text is parsed first; then the process's documents variable
 * and working directory are set, and the host, the timeline and the runner are built, each on the
 * ones before it. Picture requests pass through callbacks that store the result by name in the
 * object's maps and hand the same request on to the PNG writer.
 */
#include "sandbox_fixture.h"

#include "render/pictures.h"
#include "render/plot.h"
#include "render/scale_plot.h"
#include "render/screen.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kv::sandbox::test {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kronavell-sandbox-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable buffer, and the pointer it
    // returns points into pattern; the returned path copies the characters before pattern goes
    // away.
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return made;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ScenarioRun::ScenarioRun(const std::string& scenarioText, bool withPictures)
    : folder(makeTemporaryFolder()) {
    const Scenario scenario = parseScenario(scenarioText);
    if (!scenario.ok()) {
        throw std::runtime_error(scenario.errors[0].text());
    }
    std::filesystem::create_directories(folder / "documents");
    ::setenv("XDG_DOCUMENTS_DIR", (folder / "documents").c_str(), 1);
    // The plug-in and the timeline find the sounds in the game folder.
    std::filesystem::current_path(KRONAVELL_GAME_DIR);
    host = std::make_unique<standin::Host>();
    timeline = std::make_unique<Timeline>(*host, printed);
    const Pictures files = pngPictures((folder / "pictures").string());
    Pictures keeping;
    // The callbacks live on in the runner, so they hold their own copy of files. They also hold
    // this, which ties them to the object's address.
    keeping.screenshot = [this, files](const std::string& name, const standin::FrameRecord& frame,
                                       const standin::World& world) {
        frames[name] = frame;
        views.insert_or_assign(name, viewOf(world));
        // A name used twice keeps only its latest picture, like the frame and the view stored with
        // it.
        this->pictures.insert_or_assign(name, composeScreen(frame, viewOf(world)));
        return files.screenshot(name, frame, world);
    };
    keeping.plot = [this, files](const std::string& name, const std::vector<RunSample>& run,
                                 const standin::Scene& scene) {
        this->pictures.insert_or_assign(name, drawPlot(run, scene));
        return files.plot(name, run, scene);
    };
    keeping.timeScalePlot = [this, files](const std::string& name,
                                          const std::vector<ScaleSample>& samples) {
        this->pictures.insert_or_assign(name, drawTimeScalePlot(samples));
        return files.timeScalePlot(name, samples);
    };
    runner = std::make_unique<Runner>(*host, *timeline, withPictures ? keeping : Pictures{});
    runner->run(scenario.actions);
}

ScenarioRun::~ScenarioRun() {
    // Taken down in the reverse order of building, since the runner refers to the timeline and the
    // host, and the timeline to the host. All three are gone before their folder is removed.
    runner.reset();
    timeline.reset();
    host.reset();
    // With an error code remove_all reports a failure instead of throwing, which must not happen
    // in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::size_t ScenarioRun::find(const std::string& kind, const std::string& contains,
                              std::size_t from) const {
    const std::vector<TimelineEvent>& all = events();
    for (std::size_t i = from; i < all.size(); ++i) {
        if (all[i].kind == kind && all[i].text.find(contains) != std::string::npos) {
            return i;
        }
    }
    return all.size();
}

} // namespace kv::sandbox::test
