#pragma once
// Tells which of the plug-in's sound files a played WAV image came from, and how loud it plays.
#include <string>
#include <vector>

namespace kv::sandbox {

class SoundNames {
  public:
    // Reads the WAV files of the folder (the game folder's Kronavell/sounds).
    explicit SoundNames(const std::string& folder);
    // "slowdown.wav at 80 %": the file whose samples the image's follow (the plug-in scales them
    // by its volume), and the loudest sample against the file's own loudest.
    std::string describe(const std::vector<unsigned char>& image) const;

  private:
    struct Known {
        std::string name;
        std::vector<float> samples;
        int peak = 0;
    };
    std::vector<Known> known_;
};

} // namespace kv::sandbox
