// WAV scaling and playback, and the error box for a file that cannot be opened.
#include "plugin_fixture.h"
#include "wav_expectations.h"

#include "core/sound.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace kv::test {
namespace {

// A WAV image: a 44-byte header whose data length word says `claimedLength`, then the samples.
std::vector<std::uint8_t> wavImage(std::uint32_t claimedLength,
                                   const std::vector<std::int16_t>& samples) {
    // The header stays zero apart from the RIFF mark and the data length at offset 40, so the
    // length at offset 4 is 0 unless a test writes it.
    std::vector<std::uint8_t> image(44 + samples.size() * 2, 0);
    std::memcpy(image.data(), "RIFF", 4);
    std::memcpy(image.data() + 40, &claimedLength, 4);
    // An empty vector may give a null data pointer, which memcpy must not be given even for 0
    // bytes.
    if (!samples.empty()) {
        std::memcpy(image.data() + 44, samples.data(), samples.size() * 2);
    }
    return image;
}

std::vector<std::int16_t> samplesOf(const std::vector<std::uint8_t>& image) {
    // Needs an image of at least 44 bytes, since the unsigned subtraction would wrap below that.
    // An odd last byte is dropped.
    std::vector<std::int16_t> samples((image.size() - 44) / 2);
    std::memcpy(samples.data(), image.data() + 44, samples.size() * 2);
    return samples;
}

struct ScaleCase {
    const char* name;
    // In bytes, as the header states it, and free to disagree with the number of samples.
    std::uint32_t claimedLength;
    std::vector<std::int16_t> samples;
    float factor;
    std::vector<std::int16_t> expected;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class ScaleWavVolumeTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleWavVolumeTest, ScalesTheSamplesInsideTheImage) {
    const ScaleCase& c = GetParam();
    std::vector<std::uint8_t> image = wavImage(c.claimedLength, c.samples);
    const std::vector<std::uint8_t> header(image.begin(), image.begin() + 44);
    scaleWavVolume(image.data(), static_cast<std::uint32_t>(image.size()), c.factor);
    EXPECT_EQ(samplesOf(image), c.expected);
    EXPECT_TRUE(std::equal(header.begin(), header.end(), image.begin())) << "header untouched";
}

// 1001 * 0.5 = 500.5 becomes 500 and -500.5 becomes -500, where rounding down would give -501. A
// claim of 7 bytes covers three whole samples, so the fourth stays 100; a claim beyond the file
// ends at its last sample. 20000 * 2 = 40000 is clamped to 32767, and -40000 to -32768. With an
// infinite factor, 0 * infinity is not a number and gives 0, while 5 and -5 go to the limits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleWavVolumeTest,
    ::testing::Values(
        ScaleCase{"TruncatesTowardZero", 4, {1001, -1001}, 0.5f, {500, -500}},
        ScaleCase{
            "OddLengthScalesWholeSamplesOnly", 7, {100, 100, 100, 100}, 0.5f, {50, 50, 50, 100}},
        ScaleCase{
            "AHeaderClaimingMoreThanTheFileHolds", 0xFFFFFFF0u, {10, -10, 30}, 0.5f, {5, -5, 15}},
        ScaleCase{"AFactorAboveOneSaturates", 6, {20000, -20000, 100}, 2.0f, {32767, -32768, 200}},
        ScaleCase{"FactorZeroSilences", 4, {1234, -4321}, 0.0f, {0, 0}},
        // Found by fuzzing: a sample times a factor that is not a number (or 0 times infinity)
        // was converted to a 16-bit sample undefined.
        ScaleCase{"AnInfiniteFactorSaturatesAndKeepsSilence",
                  6,
                  {0, 5, -5},
                  std::numeric_limits<float>::infinity(),
                  {0, 32767, -32768}},
        ScaleCase{"AFactorThatIsNotANumberSilences",
                  4,
                  {1234, -4321},
                  std::numeric_limits<float>::quiet_NaN(),
                  {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleWavVolume, AFileTooShortForItsHeaderIsLeftAlone) {
    // One byte short of a full header, with a filler other than zero so that a zeroing write would
    // show too.
    std::vector<std::uint8_t> image(43, 0x7F);
    scaleWavVolume(image.data(), 43, 0.5f);
    EXPECT_EQ(image, std::vector<std::uint8_t>(43, 0x7F));
}

// The lengths the system's player trusts are lowered to what the image holds, and only then.
struct LengthCase {
    const char* name;
    std::uint32_t riffLength;
    std::uint32_t dataLength;
    std::size_t sampleCount;
    std::uint32_t expectedRiff;
    std::uint32_t expectedData;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.name;
}

class FitWavLengthsTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(FitWavLengthsTest, LowersOnlyLengthsBeyondTheImage) {
    const LengthCase& c = GetParam();
    std::vector<std::uint8_t> image =
        wavImage(c.dataLength, std::vector<std::int16_t>(c.sampleCount, 7));
    std::memcpy(image.data() + 4, &c.riffLength, 4);
    const std::vector<std::uint8_t> before = image;
    fitWavLengths(image.data(), static_cast<std::uint32_t>(image.size()));
    std::uint32_t riff = 0;
    std::uint32_t data = 0;
    std::memcpy(&riff, image.data() + 4, 4);
    std::memcpy(&data, image.data() + 40, 4);
    EXPECT_EQ(riff, c.expectedRiff);
    EXPECT_EQ(data, c.expectedData);
    // With both length words put back, the image must equal the copy, which shows that no other
    // byte was touched.
    std::memcpy(image.data() + 4, before.data() + 4, 4);
    std::memcpy(image.data() + 40, before.data() + 40, 4);
    EXPECT_EQ(image, before) << "nothing else changes";
}

// The image is 44 bytes plus 2 per sample, and the limits are its size less 8 for the RIFF length
// and less 44 for the data length. Four samples make 52 bytes, so 44 and 8; three make 50, so 42
// and 6; none leaves 36 and 0. Claims of 40 and 2 are below the limits and are not raised.
INSTANTIATE_TEST_SUITE_P(Cases, FitWavLengthsTest,
                         ::testing::Values(LengthCase{"TruthfulHeader", 44, 8, 4, 44, 8},
                                           LengthCase{"ShorterClaimsStay", 40, 2, 4, 40, 2},
                                           LengthCase{"DataClaimsMore", 44, 0xFFFFFFF0u, 4, 44, 8},
                                           LengthCase{"RiffClaimsMore", 0x7FFFFFFFu, 8, 4, 44, 8},
                                           LengthCase{"BothClaimMore", 1000, 1000, 3, 42, 6},
                                           LengthCase{"NoSamples", 100, 100, 0, 36, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitWavLengths, AnImageTooShortForTheDataLengthKeepsItsBytesBeyondTheRiffLength) {
    // Offset 40 lies beyond these 20 bytes, so there is no data length to lower. The RIFF length
    // of 0xFFFFFFFF falls to 20 - 8 = 12, and the 12 bytes after it must stay 0xFF.
    std::vector<std::uint8_t> image(20, 0xFF);
    fitWavLengths(image.data(), 20);
    std::uint32_t riff = 0;
    std::memcpy(&riff, image.data() + 4, 4);
    EXPECT_EQ(riff, 12u);
    EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 8, image.end()),
              std::vector<std::uint8_t>(12, 0xFF));
}

class SoundTest : public PluginTest {
  protected:
    std::vector<std::uint8_t> fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty vector and no error, hence the size check in
        // the test that uses it.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SoundTest, PlaysTheFileScaledByTheFactor) {
    startWith();
    // The plug-in gets the path with backslashes, while the test's own read uses slashes; both are
    // relative to the working directory set by the fixture.
    playSoundFile("Kronavell\\sounds\\testsound.wav", 0.25f);
    ASSERT_EQ(host.sounds.size(), 1u);
    const std::vector<std::uint8_t> original = fileBytes("Kronavell/sounds/testsound.wav");
    ASSERT_GT(original.size(), 44u);
    EXPECT_EQ(host.sounds[0].image, samplesTimes(original, 0.25f));
}

TEST_F(SoundTest, ThePlayedImageClaimsNoMoreThanItHolds) {
    startWith();
    std::vector<std::uint8_t> lying = wavImage(0xFFFFFFF0u, {100, -100, 300});
    const std::uint32_t riff = 0x7FFFFFFFu;
    std::memcpy(lying.data() + 4, &riff, 4);
    const std::filesystem::path file = documents / "lying.wav";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the plug-in opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(lying.data()),
               static_cast<std::streamsize>(lying.size()));
    playSoundFile(file.string(), 0.5f);
    ASSERT_EQ(host.sounds.size(), 1u);
    const std::vector<std::uint8_t>& played = host.sounds[0].image;
    ASSERT_EQ(played.size(), lying.size());
    std::uint32_t playedRiff = 0;
    std::uint32_t playedData = 0;
    std::memcpy(&playedRiff, played.data() + 4, 4);
    std::memcpy(&playedData, played.data() + 40, 4);
    // Three samples make 50 bytes, so the claims must come down to 42 and 6.
    EXPECT_EQ(playedRiff, played.size() - 8);
    EXPECT_EQ(playedData, played.size() - 44);
    EXPECT_EQ(samplesOf(played), (std::vector<std::int16_t>{50, -50, 150})) << "scaled as before";
}

// A sound file that is no sound (far too large, or a folder of its name) is refused as an
// unopenable one, before anything of it is read.
struct RefusedFileCase {
    const char* name;
    // Creates the unplayable entry at the given path, whose parent folder already exists.
    std::function<void(const std::filesystem::path&)> make;
    const char* errorNumber;
};

void PrintTo(const RefusedFileCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedSoundFileTest : public PluginTest,
                             public ::testing::WithParamInterface<RefusedFileCase> {};

TEST_P(RefusedSoundFileTest, IsReportedAndNotPlayed) {
    const RefusedFileCase& c = GetParam();
    // Beside Documents in the temporary folder, so the fixture's destructor removes it too.
    const std::filesystem::path game = documents.parent_path() / "game";
    std::filesystem::create_directories(game / "Kronavell" / "sounds");
    c.make(game / "Kronavell" / "sounds" / "testsound.wav");
    // Replaces the working directory the constructor set, so that the relative sound path leads to
    // the entry made above.
    std::filesystem::current_path(game);
    startWith();
    playSoundFile("Kronavell\\sounds\\testsound.wav", 1.0f);
    EXPECT_TRUE(host.sounds.empty());
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_THAT(
        host.messageBoxes[0].text,
        ::testing::StartsWith(std::string("Unable to open Kronavell\\sounds\\testsound.wav! (") +
                              c.errorNumber + ")"));
}

// The numbers are Linux's errno values: 27 is EFBIG, file too large, and 21 is EISDIR, is a
// directory.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSoundFileTest,
    ::testing::Values(RefusedFileCase{"Over8Megabytes",
                                      [](const std::filesystem::path& path) {
                                          // resize_file needs an existing file, so one byte is
                                          // written first; the resize then fills up with zeros to
                                          // one byte above the limit.
                                          std::ofstream(path, std::ios::binary).put('R');
                                          std::filesystem::resize_file(path, 8 * 1024 * 1024 + 1);
                                      },
                                      "27"},
                      RefusedFileCase{"AFolder",
                                      [](const std::filesystem::path& path) {
                                          std::filesystem::create_directories(path);
                                      },
                                      "21"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, AFileOfExactly8MegabytesIsPlayed) {
    const std::filesystem::path file = documents / "large.wav";
    std::ofstream(file, std::ios::binary).put('R');
    // The limit itself is still accepted; one byte more is the refused case above.
    std::filesystem::resize_file(file, 8 * 1024 * 1024);
    startWith();
    playSoundFile(file.string(), 1.0f);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0].image.size(), 8u * 1024 * 1024);
}

TEST_F(SoundTest, AFactorOfZeroOrLessTouchesNothing) {
    startWith();
    // The file does not exist, so an attempt to open it would raise the error box. No box
    // therefore shows that the call returns before that.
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
    EXPECT_EQ(host.sounds.size(), 50u);
}

TEST_F(SoundTest, AMissingFileRaisesTheErrorBoxWhichHoldsTheScript) {
    // A game folder without the sounds.
    const std::filesystem::path game = documents.parent_path() / "game";
    std::filesystem::create_directories(game);
    std::filesystem::current_path(game);
    startWith();
    host.runFrames(8);
    press(74); // slow motion on: plays Kronavell\sounds\slowdown.wav
    part::settings::record.timescale = 50;
    host.runFrames(1);
    // The toggle acted in the frame just run and its sound was not found, so the box is open
    // before that call returns.
    ASSERT_TRUE(host.messageBoxOpen());
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].title, "Kronavell - Error");
    EXPECT_EQ(host.messageBoxes[0].text,
              "Unable to open Kronavell\\sounds\\slowdown.wav! (2)\r\n\r\nMake sure that you "
              "installed the Kronavell correctly.\r\nConsider the readme.txt for more "
              "information!");
    // Counted with the box open: the 5 frames asked for must add none, and after closing it a
    // single frame adds exactly one.
    const int frames = host.frameCount();
    host.runFrames(5);
    EXPECT_EQ(host.frameCount(), frames) << "no frame runs while the box is open";
    host.closeMessageBox();
    EXPECT_FALSE(host.messageBoxOpen());
    host.runFrames(1);
    EXPECT_EQ(host.frameCount(), frames + 1);
    EXPECT_TRUE(host.sounds.empty());
}

} // namespace
} // namespace kv::test
