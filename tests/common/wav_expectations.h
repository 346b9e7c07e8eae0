#pragma once
// What a feedback sound should sound like, worked out here on its own rather than by the
// plug-in's scaling: every 16-bit sample after the 44-byte header multiplied by the loudness
// factor in single precision and cut toward zero. (The game folder's sounds stay far from the
// 16-bit limits at factors up to 1, so nothing saturates.)
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kv::test {

// The bytes of a file of the game folder, for example "Kronavell/sounds/testsound.wav".
inline std::vector<std::uint8_t> gameFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A canonical WAV image with its samples times factor.
inline std::vector<std::uint8_t> samplesTimes(std::vector<std::uint8_t> wav, float factor) {
    constexpr std::size_t header = 44;
    for (std::size_t offset = header; offset + 2 <= wav.size(); offset += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wav.data() + offset, 2);
        sample = static_cast<std::int16_t>(static_cast<float>(sample) * factor);
        std::memcpy(wav.data() + offset, &sample, 2);
    }
    return wav;
}

} // namespace kv::test
