/*
 * Matches a played WAV image to one of the sound files loaded at construction by comparing the
 * shape of the samples, so volume does not matter. The constructor decodes each file once and
 * keeps its samples and peak; describing an image decodes it the same way and looks for the
 * closest file of equal length. The ratio of the two peaks then gives the loudness. When nothing
 * is close enough, the answer falls back to the image's size in bytes.
 */
#include "timeline/sound_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kv::sandbox {

namespace {

// Samples are taken to start at this fixed offset; the header's contents are not looked at.
constexpr std::size_t headerSize = 44;

// Reads 16-bit samples in the machine's byte order. An image no longer than the header gives an
// empty list, and an odd last byte is dropped.
std::vector<float> samplesOf(const std::vector<unsigned char>& image) {
    std::vector<float> samples;
    for (std::size_t i = headerSize; i + 1 < image.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &image[i], 2);
        samples.push_back(sample);
    }
    return samples;
}

int peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return static_cast<int>(peak);
}

// How alike two sound shapes are, whatever their loudness: 1 for one a scaled copy of the other.
double likeness(const std::vector<float>& a, const std::vector<float>& b) {
    double both = 0.0, onlyA = 0.0, onlyB = 0.0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += static_cast<double>(a[i]) * b[i];
        onlyA += static_cast<double>(a[i]) * a[i];
        onlyB += static_cast<double>(b[i]) * b[i];
    }
    // Silence or an empty list gives 0 instead of a division by zero, so it matches no file.
    return onlyA > 0.0 && onlyB > 0.0 ? both / std::sqrt(onlyA * onlyB) : 0.0;
}

} // namespace

SoundNames::SoundNames(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".wav") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<unsigned char> image{std::istreambuf_iterator<char>(file),
                                               std::istreambuf_iterator<char>()};
        std::vector<float> samples = samplesOf(image);
        const int peak = peakOf(samples);
        known_.push_back({entry.path().filename().string(), std::move(samples), peak});
    }
    std::sort(known_.begin(), known_.end(),
              [](const Known& a, const Known& b) { return a.name < b.name; });
}

std::string SoundNames::describe(const std::vector<unsigned char>& image) const {
    const std::vector<float> samples = samplesOf(image);
    const Known* best = nullptr;
    double bestLikeness = 0.9; // a scaled copy, give or take rounding
    for (const Known& file : known_) {
        // Scaling keeps the number of samples, so another length rules the file out.
        if (file.samples.size() != samples.size()) {
            continue;
        }
        const double alike = likeness(file.samples, samples);
        if (alike > bestLikeness) {
            best = &file;
            bestLikeness = alike;
        }
    }
    if (best == nullptr) {
        return "a sound of " + std::to_string(image.size()) + " bytes";
    }
    // An image peaking at 16000 against a file peaking at 20000 gives 80 %.
    const int percent =
        best->peak > 0 ? static_cast<int>(std::lround(100.0 * peakOf(samples) / best->peak)) : 0;
    return best->name + " at " + std::to_string(percent) + " %";
}

} // namespace kv::sandbox
