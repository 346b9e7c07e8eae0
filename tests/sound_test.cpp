// WAV scaling and playback, and the error box for a file that cannot be opened.
#include "plugin_fixture.h"

#include "core/sound.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace kv::test {
namespace {

// A WAV image: a 44-byte header whose data length word says `claimedLength`, then the samples.
std::vector<std::uint8_t> wavImage(std::uint32_t claimedLength,
                                   const std::vector<std::int16_t>& samples) {
    // Two bytes for each sample after the header, so two samples make 48 bytes. Header bytes not
    // written below stay zero.
    std::vector<std::uint8_t> image(44 + samples.size() * 2, 0);
    std::memcpy(image.data(), "RIFF", 4);
    std::memcpy(image.data() + 40, &claimedLength, 4);
    std::memcpy(image.data() + 44, samples.data(), samples.size() * 2);
    return image;
}

std::vector<std::int16_t> samplesOf(const std::vector<std::uint8_t>& image) {
    // The reverse of wavImage. The image must hold at least the 44 header bytes, since the size is
    // unsigned and would wrap around below that.
    std::vector<std::int16_t> samples((image.size() - 44) / 2);
    std::memcpy(samples.data(), image.data() + 44, samples.size() * 2);
    return samples;
}

// The claimed length is kept apart from the samples so that a case can make the header disagree
// with what the image really holds.
struct ScaleCase {
    const char* name;
    std::uint32_t claimedLength;
    std::vector<std::int16_t> samples;
    float factor;
    std::vector<std::int16_t> expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class ScaleWavVolumeTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleWavVolumeTest, ScalesTheSamplesInsideTheImage) {
    const ScaleCase& c = GetParam();
    std::vector<std::uint8_t> image = wavImage(c.claimedLength, c.samples);
    // Copied beforehand because the scaling works in place and would leave nothing to compare the
    // header with.
    const std::vector<std::uint8_t> header(image.begin(), image.begin() + 44);
    scaleWavVolume(image.data(), static_cast<std::uint32_t>(image.size()), c.factor);
    EXPECT_EQ(samplesOf(image), c.expected);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), image.begin())) << "header untouched";
}

// Halving 1001 gives 500.5, cut to 500, and -1001 gives -500, so rounding goes toward zero on both
// sides. A claimed length of 7 bytes covers three whole samples, and the fourth keeps its 100. The
// huge claimed length is bounded by the image size, which leaves the three samples present.
// Doubling 20000 gives 40000, held at 32767 instead of wrapping to a negative value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleWavVolumeTest,
    ::testing::Values(
        ScaleCase{"TruncatesTowardZero", 4, {1001, -1001}, 0.5f, {500, -500}},
        ScaleCase{
            "OddLengthScalesWholeSamplesOnly", 7, {100, 100, 100, 100}, 0.5f, {50, 50, 50, 100}},
        ScaleCase{
            "AHeaderClaimingMoreThanTheFileHolds", 0xFFFFFFF0u, {10, -10, 30}, 0.5f, {5, -5, 15}},
        ScaleCase{"AFactorAboveOneSaturates", 6, {20000, -20000, 100}, 2.0f, {32767, -32768, 200}},
        ScaleCase{"FactorZeroSilences", 4, {1234, -4321}, 0.0f, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// At 43 bytes the length word at offset 40 is itself one byte short, so it cannot be read whole
// and the buffer must stay as it was.
TEST(ScaleWavVolume, AFileTooShortForItsHeaderIsLeftAlone) {
    std::vector<std::uint8_t> image(43, 0x7F);
    scaleWavVolume(image.data(), 43, 0.5f);
    EXPECT_EQ(image, std::vector<std::uint8_t>(43, 0x7F));
}

class SoundTest : public PluginTest {
  protected:
    std::vector<std::uint8_t> fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Stream buffer iterators hand over raw bytes; formatted ones would skip those that look
        // like white space. A file that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SoundTest, PlaysTheFileScaledByTheFactor) {
    startWith();
    playSoundFile("Kronavell\\sounds\\testsound.wav", 0.25f);
    ASSERT_EQ(host.sounds.size(), 1u);
    std::vector<std::uint8_t> expected = fileBytes("Kronavell/sounds/testsound.wav");
    // Stops the test if the file was not found or holds no samples; the comparison below would
    // then say nothing about scaling.
    ASSERT_GT(expected.size(), 44u);
    scaleWavVolume(expected.data(), static_cast<std::uint32_t>(expected.size()), 0.25f);
    EXPECT_EQ(host.sounds[0].image, expected);
}

// The file does not exist on purpose: an attempt to open it would raise the error box, so an empty
// list of boxes shows that the factor is checked before the file is touched.
TEST_F(SoundTest, AFactorOfZeroOrLessTouchesNothing) {
    startWith();
    playSoundFile("Kronavell\\sounds\\no-such-file.wav", 0.0f);
    playSoundFile("Kronavell\\sounds\\no-such-file.wav", -1.0f);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(SoundTest, EveryPlayKeepsTheImageBeforeItAliveUntilItIsCutOff) {
    // The stand-in player reads the previous image when the next play starts; under the address
    // sanitizer a freed image would fail here.
    startWith();
    for (int i = 0; i < 50; ++i) {
        playSoundFile("Kronavell\\sounds\\shot_slowmo.wav", 0.5f);
    }
    // The count shows that no play was dropped, so each image but the last has been replaced by a
    // later one.
    EXPECT_EQ(host.sounds.size(), 50u);
}

TEST_F(SoundTest, AMissingFileRaisesTheErrorBoxWhichHoldsTheScript) {
    // A game folder without the sounds.
    const std::filesystem::path game = documents.parent_path() / "game";
    std::filesystem::create_directories(game);
    // Sounds are looked up relative to the current folder, so moving to an empty one is enough to
    // make them missing.
    std::filesystem::current_path(game);
    startWith();
    host.runFrames(8);
    press(74); // slow motion on: plays Kronavell\sounds\slowdown.wav
    // Set before the frame that handles the key. At the default of 100 the sound's factor would be
    // zero and the file would not be opened at all, so no box would appear.
    settings.timescale = 50;
    host.runFrames(1);
    ASSERT_TRUE(host.messageBoxOpen());
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].title, "Kronavell - Error");
    // The 2 in brackets is the system's error number for a file that was not found.
    EXPECT_EQ(host.messageBoxes[0].text,
              "Unable to open Kronavell\\sounds\\slowdown.wav! (2)\r\n\r\nMake sure that you "
              "installed the Kronavell correctly.\r\nConsider the readme.txt for more "
              "information!");
    // Taken while the box is open: the five frames asked for next must not add to it, and after
    // closing, one frame adds exactly one.
    const int frames = host.frameCount();
    host.runFrames(5);
    EXPECT_EQ(host.frameCount(), frames) << "no frame runs while the box is open";
    host.closeMessageBox();
    EXPECT_FALSE(host.messageBoxOpen());
    host.runFrames(1);
    EXPECT_EQ(host.frameCount(), frames + 1);
    // Closing the box does not play the sound late.
    EXPECT_TRUE(host.sounds.empty());
}

} // namespace
} // namespace kv::test
