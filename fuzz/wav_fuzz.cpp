// The WAV path: any file bytes played at any factor (above 1, negative, not a number). Nothing
// may read or write outside the image, and the image handed to the system player never declares
// more bytes than it holds.
//
// Input: the factor's 32 bits at the end (FuzzedDataProvider takes integers from the back), the
// file's bytes before them.
#include "core/sound.h"
#include "fuzz_check.h"
#include "standin/host.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using kv::fuzz::check;
using kv::fuzz::fail;

std::filesystem::path game;
kv::standin::Host* host = nullptr;

std::uint32_t wordAt(const std::vector<std::uint8_t>& image, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, image.data() + offset, sizeof word);
    return word;
}

// A RIFF header's two lengths: the RIFF chunk's (bytes after its first 8) and the data chunk's
// (bytes after the 44-byte header).
void checkDeclaredLengths(const std::vector<std::uint8_t>& image) {
    if (image.size() < 44) {
        return;
    }
    const std::uint64_t riff = wordAt(image, 4);
    const std::uint64_t data = wordAt(image, 40);
    if (riff + 8 > image.size()) {
        fail("the RIFF length " + std::to_string(riff) + " declares more than the image's " +
             std::to_string(image.size()) + " bytes");
    }
    if (data + 44 > image.size()) {
        fail("the data length " + std::to_string(data) + " declares more than the image's " +
             std::to_string(image.size()) + " bytes");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    game = kv::fuzz::scratchFolder("wav-fuzz");
    std::filesystem::create_directories(game / "Kronavell" / "sounds");
    std::filesystem::current_path(game);
    host = new kv::standin::Host; // answers the sound player; never loads the plug-in
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const float factor = std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
    const std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();

    // Scaling an image of exactly the file's size: the sanitizer sees any access past its end.
    {
        auto image = std::make_unique<std::uint8_t[]>(file.size());
        if (!file.empty()) {
            std::memcpy(image.get(), file.data(), file.size());
        }
        kv::scaleWavVolume(image.get(), static_cast<std::uint32_t>(file.size()), factor);
    }

    // The whole play: the file read from the game folder, scaled and handed to the player.
    {
        std::ofstream out(game / "Kronavell" / "sounds" / "fuzz.wav",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
    }
    host->sounds.clear();
    host->messageBoxes.clear();
    kv::playSoundFile("Kronavell\\sounds\\fuzz.wav", factor);
    check(host->messageBoxes.empty(), "an existing sound file reported as missing");
    for (const auto& sound : host->sounds) {
        checkDeclaredLengths(sound.image);
    }
    return 0;
}
