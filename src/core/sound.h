#pragma once
// WAV feedback played at a loudness factor.
#include <cstdint>
#include <string>

namespace kv {

// Plays a WAV file (path relative to the game folder) with its samples scaled by factor.
void playSoundFile(const std::string& path, float factor);
// Scales the 16-bit samples of a WAV image in place.
void scaleWavVolume(std::uint8_t* image, std::uint32_t size, float factor);
// Lowers the RIFF length (offset 4) and the data length (offset 40) of a WAV image to what its
// size holds, where they claim more.
void fitWavLengths(std::uint8_t* image, std::uint32_t size);

} // namespace kv
