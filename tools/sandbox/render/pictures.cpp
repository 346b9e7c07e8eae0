/*
 * Builds the set of callbacks that draw a screenshot or a plot and store it as a PNG file. Each
 * one composes its image in memory and passes it to one helper, which makes the folder, writes the
 * file and returns its path.
 */
#include "render/pictures.h"

#include "render/plot.h"
#include "render/scale_plot.h"
#include "render/screen.h"

#include <filesystem>
#include <stdexcept>

namespace kv::sandbox {

namespace {

std::string save(const Image& image, const std::string& folder, const std::string& name) {
    // Does nothing when the folder is already there, so it can run before every picture.
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    if (!writePng(image, path)) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

} // namespace

Pictures pngPictures(const std::string& folder) {
    Pictures pictures;
    // folder is captured by value because the callbacks outlive this call.
    pictures.screenshot = [folder](const std::string& name, const standin::FrameRecord& frame,
                                   const standin::World& world) {
        return save(composeScreen(frame, viewOf(world)), folder, name);
    };
    pictures.plot = [folder](const std::string& name, const std::vector<RunSample>& run,
                             const standin::Scene& scene) {
        return save(drawPlot(run, scene), folder, name);
    };
    pictures.timeScalePlot = [folder](const std::string& name,
                                      const std::vector<ScaleSample>& samples) {
        return save(drawTimeScalePlot(samples), folder, name);
    };
    return pictures;
}

} // namespace kv::sandbox
