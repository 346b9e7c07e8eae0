#include "core/sound.h"

#include "platform/platform.h"
#include "text/language.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace kv {

namespace {

constexpr std::uint32_t riffLengthOffset = 4;  // length of the file after the first 8 bytes
constexpr std::uint32_t dataLengthOffset = 40; // length of the sample data in bytes
constexpr std::uint32_t firstSampleOffset = 44;
// The feedback sounds are well under a megabyte; anything larger is not one of them, and is
// refused before a byte of it is held.
constexpr long maxSoundFileBytes = 8L * 1024 * 1024;
constexpr int fileTooLarge = 27; // EFBIG

// Lowers a little-endian length word at offset to at most limit.
void capLength(std::uint8_t* image, std::uint32_t offset, std::uint32_t limit) {
    std::uint32_t length = 0;
    std::memcpy(&length, image + offset, sizeof length);
    if (length > limit) {
        std::memcpy(image + offset, &limit, sizeof limit);
    }
}

// The image the system is playing. It stays alive until the next play has cut it off, then is
// freed, so the player never reads freed memory and at most one image is held. The holder itself
// is never destroyed: at unload the system may still be playing the last image.
std::unique_ptr<std::uint8_t[]>& playingImage() {
    static auto* holder = new std::unique_ptr<std::uint8_t[]>;
    return *holder;
}

void reportUnopenable(const std::string& path, int errorNumber) {
    platform::showMessageBox(
        text(Text::errorTitle),
        formatText(Text::errorText, {{"path", path}, {"error", std::to_string(errorNumber)}}));
}

} // namespace

void playSoundFile(const std::string& path, float factor) {
    if (!(factor > 0.0f)) {
        return;
    }
    int errorNumber = 0;
    std::FILE* file = platform::openForReading(path, errorNumber);
    if (file == nullptr) {
        reportUnopenable(path, errorNumber);
        return;
    }
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    if (end > maxSoundFileBytes) {
        std::fclose(file);
        reportUnopenable(path, fileTooLarge);
        return;
    }
    const auto size = static_cast<std::uint32_t>(std::max(end, 0L));
    std::rewind(file);
    // One zero byte more than the file: the image is always terminated.
    auto image = std::make_unique<std::uint8_t[]>(std::size_t{size} + 1);
    const std::size_t read = std::fread(image.get(), 1, size, file);
    std::fclose(file);

    scaleWavVolume(image.get(), static_cast<std::uint32_t>(read), factor);
    fitWavLengths(image.get(), static_cast<std::uint32_t>(read));
    platform::playWavImage(image.get(), read);
    playingImage() = std::move(image);
}

// Scales the samples that lie inside the image; a header that claims more data than the file
// holds, or a file too short for a header, never makes it read or write outside the image.
void scaleWavVolume(std::uint8_t* image, std::uint32_t size, float factor) {
    if (size < firstSampleOffset) {
        return;
    }
    std::uint32_t dataLength = 0;
    std::memcpy(&dataLength, image + dataLengthOffset, sizeof dataLength); // little-endian file
    const std::uint64_t samples = dataLength / 2;
    for (std::uint64_t i = 0; i < samples; ++i) {
        const std::uint64_t offset = firstSampleOffset + 2 * i;
        if (offset + 2 > size) {
            break;
        }
        std::int16_t sample = 0;
        std::memcpy(&sample, image + offset, sizeof sample);
        // Truncated toward zero; a factor above 1 saturates instead of wrapping around, and a
        // product that is not a number (0 times infinity) is silence.
        const float product = static_cast<float>(sample) * factor;
        const float scaled = std::isnan(product) ? 0.0f : std::clamp(product, -32768.0f, 32767.0f);
        sample = static_cast<std::int16_t>(scaled);
        std::memcpy(image + offset, &sample, sizeof sample);
    }
}

// The system's player trusts the lengths in the header; lowering them to what the image holds
// keeps it inside the image. Lengths that already fit stay as they are, so the sound is unchanged.
void fitWavLengths(std::uint8_t* image, std::uint32_t size) {
    if (size >= riffLengthOffset + 4) {
        capLength(image, riffLengthOffset, size - 8);
    }
    if (size >= firstSampleOffset) {
        capLength(image, dataLengthOffset, size - firstSampleOffset);
    }
}

} // namespace kv
