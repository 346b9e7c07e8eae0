// The composed screen against small hand-made frames: where texts land for their alignment and
// scale, their outline, how rectangles blend; and draw calls with the game's extra arguments.
#include "host/natives.h"
#include "render/screen.h"
#include "standin/native_host.h"

#include <gtest/gtest.h>

#include <bit>

namespace kv::sandbox {
namespace {

struct Box {
    // Starts inside out, so the first matching pixel sets all four sides. With no match right and
    // bottom stay -1, which is why a test for right > 0 tells whether the colour occurs at all.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// The box around the pixels of one exact colour.
Box boxOf(const Image& image, Rgb colour) {
    Box box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels blended with another colour do not match, so the box covers only the fully
            // coloured part of the letters.
            if (image.at(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

standin::DrawnText text(const std::string& words, float x, float y, float scale, bool centred) {
    standin::DrawnText t;
    t.text = words;
    t.x = x;
    t.y = y;
    t.scale = scale;
    t.centred = centred;
    // Opaque magenta, the colour the tests look for with boxOf.
    t.red = 255;
    t.green = 0;
    t.blue = 255;
    t.alpha = 255;
    return t;
}

TEST(ComposedScreen, TextIsPlacedByItsAlignmentAndSizedByItsScale) {
    constexpr Rgb magenta{255, 0, 255};
    const struct {
        standin::DrawnText drawn;
        // Bounds in pixels of the 1920 x 1080 screen. The top is y times 1080: 0.2 gives 216 and
        // 0.5 gives 540.
        int left, right, top;
    } cases[] = {
        // Left-aligned at x 0.1: starts at 192; centred at 0.5: around 960.
        {text("Left", 0.1f, 0.2f, 0.5f, false), 192, 260, 216},
        {text("Centre", 0.5f, 0.5f, 0.5f, true), 880, 1040, 540},
    };
    for (const auto& c : cases) {
        standin::FrameRecord frame;
        frame.texts.push_back(c.drawn);
        const Box box = boxOf(composeScreen(frame), magenta);
        EXPECT_GE(box.left, c.left - 1) << c.drawn.text;
        EXPECT_LE(box.right, c.right) << c.drawn.text;
        EXPECT_GE(box.top, c.top) << c.drawn.text;
        EXPECT_LE(box.bottom, c.top + 45) << c.drawn.text;
        if (c.drawn.centred) {
            // The middle of a centred text must lie at 0.5 x 1920 = 960, whatever its width; the 2
            // pixels allow for rounding and the letters' own side margins.
            EXPECT_NEAR((box.left + box.right) / 2.0, 960.0, 2.0);
        } else {
            EXPECT_LE(box.left, c.left + 4);
        }
    }
    // Twice the scale, twice the height of the letters.
    standin::FrameRecord small, large;
    small.texts.push_back(text("H", 0.5f, 0.5f, 0.5f, true));
    large.texts.push_back(text("H", 0.5f, 0.5f, 1.0f, true));
    const Box smallBox = boxOf(composeScreen(small), magenta);
    const Box largeBox = boxOf(composeScreen(large), magenta);
    // Both ends of a box are inside it, hence the + 1: rows 540 to 559 are 20 rows high.
    const double ratio = static_cast<double>(largeBox.bottom - largeBox.top + 1) /
                         (smallBox.bottom - smallBox.top + 1);
    EXPECT_NEAR(ratio, 2.0, 0.15);
}

TEST(ComposedScreen, AnEdgeDrawsAnOutlineAroundTheLetters) {
    standin::FrameRecord frame;
    frame.texts.push_back(text("Outline", 0.5f, 0.5f, 1.0f, true));
    // Composed before the edge is set on the same frame, so the two images differ by the edge
    // alone.
    const Image plain = composeScreen(frame);
    frame.texts[0].edgeSize = 1;
    frame.texts[0].edgeAlpha = 255; // black
    const Image outlined = composeScreen(frame);
    const auto dark = [](Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    int outlinedDark = 0, plainDark = 0;
    // A window around the text, which is centred at x 960 with its top at y 540.
    for (int y = 530; y < 600; ++y) {
        for (int x = 760; x < 1160; ++x) {
            outlinedDark += dark(outlined.at(x, y)) ? 1 : 0;
            plainDark += dark(plain.at(x, y)) ? 1 : 0;
        }
    }
    // No dark pixel without the edge means neither the backdrop nor the letters add any here, so
    // the dark ones counted in the other image come from the outline.
    EXPECT_EQ(plainDark, 0);
    EXPECT_GT(outlinedDark, 300);
}

TEST(ComposedScreen, RectanglesBlendInOrderAndTextsComeOutOnTop) {
    standin::FrameRecord frame;
    frame.texts.push_back(text("I", 0.5f, 0.45f, 2.0f, true));
    // A rectangle is given by its centre and size: this one covers x 480 to 1440 and y 270 to 810,
    // the next x 720 to 1200 and y 405 to 675. So (500, 300) lies in the blue alone, (730, 540) in
    // both and (100, 100) in neither.
    frame.rects.push_back({0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 255, 255});
    frame.rects.push_back({0.5f, 0.5f, 0.25f, 0.25f, 255, 255, 255, 128});
    const Image image = composeScreen(frame);
    EXPECT_EQ(image.at(500, 300), (Rgb{0, 0, 255}));
    // Alpha 128 of 255 is about half: red and green go from 0 to 128, while blue is 255 in both
    // colours and stays there.
    EXPECT_EQ(image.at(730, 540), (Rgb{128, 128, 255})); // half white over blue
    EXPECT_EQ(image.at(100, 100), backdropAt(100, 1080));
    EXPECT_GT(boxOf(image, Rgb{255, 0, 255}).right, 0); // the text drawn first still shows
}

// The drawing natives of the stand-in, recording into one frame.
class DrawingHost : public standin::NativeHost {
  public:
    DrawingHost() { standin::defineDrawingNatives(*this); }
    // Makes one native call as a script would: the hash first, then each argument as a 64-bit word
    // in order, then the call itself.
    void call(std::uint64_t hash, std::initializer_list<std::uint64_t> words) {
        nativeInit(hash);
        for (std::uint64_t word : words) {
            nativePush64(word);
        }
        nativeCall();
    }
    standin::FrameRecord frame;

  protected:
    standin::FrameRecord& recording() override { return frame; }
};

std::uint64_t floatWord(float value) {
    // Keeps the float's bits in the low half of the word, the upper half zero: 0.5f becomes
    // 0x3F000000. A plain conversion to an integer would turn it into 0.
    return std::bit_cast<std::uint32_t>(value);
}

TEST(ComposedScreen, DrawCallsWithTheGamesExtraArgumentsStillLandInThePicture) {
    DrawingHost host;
    // DRAW_RECT with the game's ninth argument, _DRAW_TEXT with its third.
    host.call(natives::DRAW_RECT.hash, {floatWord(0.5f), floatWord(0.5f), floatWord(0.1f),
                                        floatWord(0.1f), 10, 20, 30, 255, 0});
    // The text's style and words are set by calls of their own, which must come before the
    // _DRAW_TEXT that uses them.
    host.call(natives::SET_TEXT_SCALE.hash, {floatWord(0.0f), floatWord(0.5f)});
    host.call(natives::SET_TEXT_COLOUR.hash, {255, 255, 0, 255});
    host.call(natives::SET_TEXT_EDGE.hash, {1, 0, 0, 0, 255});
    const char* words = "Hi";
    host.call(natives::_ADD_TEXT_COMPONENT_STRING.hash, {reinterpret_cast<std::uintptr_t>(words)});
    host.call(natives::_DRAW_TEXT.hash, {floatWord(0.1f), floatWord(0.1f), 0});
    // Asserted, not expected, because the lines below index into the texts and must not run on an
    // empty list.
    ASSERT_EQ(host.frame.rects.size(), 1u);
    ASSERT_EQ(host.frame.texts.size(), 1u);
    EXPECT_EQ(host.frame.texts[0].edgeAlpha, 255);
    const Image image = composeScreen(host.frame);
    EXPECT_EQ(image.at(960, 540), (Rgb{10, 20, 30}));
    const Box letters = boxOf(image, Rgb{255, 255, 0});
    // The text starts at 0.1 of the screen: x 192, with one pixel of slack, and y 108.
    EXPECT_GE(letters.left, 191);
    EXPECT_LE(letters.left, 200);
    EXPECT_GE(letters.top, 108);
    EXPECT_GT(boxOf(image, Rgb{0, 0, 0}).right, 0); // the outline
}

} // namespace
} // namespace kv::sandbox
