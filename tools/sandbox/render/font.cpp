/*
 * Loads TrueType faces and turns a line of text into a mask of pixel coverage. The text is read
 * one code point at a time, each is matched to a glyph of the face or of its fallback and given a
 * pen position, and then the glyph bitmaps are added into one mask. A single shared set owns the
 * faces and picks one, with a width factor, for a font number.
 */
#include "render/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kv::sandbox {

namespace {

// The next code point of UTF-8 text; a broken sequence reads as one '?'.
std::uint32_t nextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot start
    // a sequence.
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
        // Only one byte is skipped, so the next one is tried again as a possible lead. Every path
        // moves i forward, which the loop in Face::set needs to end.
        ++i;
        return '?';
    }
    // Keeps the 5, 4 or 3 payload bits of a lead with 1, 2 or 3 bytes to follow. For C3 A9 the
    // lead gives 3, and 3 << 6 joined with 0x29 makes 0xE9.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
            ++i;
            return '?';
        }
        code = (code << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

} // namespace

struct Face::Data {
    // info points into these bytes, so they must stay in place for as long as it is used.
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
};

Face::Face(const std::string& file) : data_(std::make_unique<Data>()) {
    std::ifstream in(file, std::ios::binary);
    data_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The empty test comes first because stb_truetype reads the bytes without being told their
    // length. Index 0 takes the first face of a collection such as a .ttc file.
    if (data_->file.empty() ||
        stbtt_InitFont(&data_->info, data_->file.data(),
                       stbtt_GetFontOffsetForIndex(data_->file.data(), 0)) == 0) {
        throw std::runtime_error("cannot read the font " + file +
                                 " (Debian package fonts-dejavu-core)");
    }
}

// Defined here, where Data is complete, because the unique_ptr has to delete it.
Face::~Face() = default;

TextMask Face::set(const std::string& text, float lineHeight, float widthFactor) const {
    const stbtt_fontinfo& info = data_->info;
    const float scaleY = stbtt_ScaleForPixelHeight(&info, lineHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Taken from this face alone, so that glyphs of the fallback stand on the same baseline.
    const float baseline = static_cast<float>(ascent) * scaleY;

    // First the glyphs and the pen positions, for the width of the line. A code point this face
    // lacks (Chinese, Japanese, Korean) is taken from the fallback face, at its own scale.
    struct Glyph {
        const stbtt_fontinfo* info;
        int index;
        float x;
        float scaleX;
        float scaleY;
    };
    std::vector<Glyph> glyphs;
    float pen = 0.0f;
    const stbtt_fontinfo* previousInfo = nullptr;
    int previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const int codePoint = static_cast<int>(nextCodePoint(text, i));
        const stbtt_fontinfo* glyphInfo = &info;
        // Glyph 0 means the face lacks the character. When the fallback lacks it too, glyph 0 of
        // this face is set.
        int glyph = stbtt_FindGlyphIndex(&info, codePoint);
        if (glyph == 0 && fallback_ != nullptr) {
            const int other = stbtt_FindGlyphIndex(&fallback_->data_->info, codePoint);
            if (other != 0) {
                glyphInfo = &fallback_->data_->info;
                glyph = other;
            }
        }
        const float glyphScaleY = stbtt_ScaleForPixelHeight(glyphInfo, lineHeight);
        const float glyphScaleX = glyphScaleY * widthFactor;
        // Glyph numbers mean something only within their own face, so there is no kerning across a
        // change of face.
        if (previous != 0 && previousInfo == glyphInfo) {
            pen += static_cast<float>(stbtt_GetGlyphKernAdvance(glyphInfo, previous, glyph)) *
                   glyphScaleX;
        }
        glyphs.push_back({glyphInfo, glyph, pen, glyphScaleX, glyphScaleY});
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(glyphInfo, glyph, &advance, &bearing);
        pen += static_cast<float>(advance) * glyphScaleX;
        previous = glyph;
        previousInfo = glyphInfo;
    }
    TextMask mask;
    mask.width = static_cast<int>(std::ceil(pen)) + 2;
    mask.height = static_cast<int>(std::ceil(lineHeight)) + 2;
    mask.cover.assign(static_cast<std::size_t>(mask.width * mask.height), 0.0f);
    for (const Glyph& g : glyphs) {
        // The bitmap is drawn with the fraction of the pen position and placed at its whole part:
        // x = 12.3 gives a shift of 0.3 at column 12.
        const float shift = g.x - std::floor(g.x);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(g.info, g.index, g.scaleX, g.scaleY, shift, 0.0f, &x0, &y0,
                                        &x1, &y1);
        const int w = x1 - x0;
        const int h = y1 - y0;
        // A space has no bitmap, but its advance is already in the pen positions.
        if (w <= 0 || h <= 0) {
            continue;
        }
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w * h));
        stbtt_MakeGlyphBitmapSubpixel(g.info, bitmap.data(), w, h, w, g.scaleX, g.scaleY, shift,
                                      0.0f, g.index);
        const int left = static_cast<int>(std::floor(g.x)) + x0;
        // y0 counts down from the baseline, so it is negative for the parts above it.
        const int top = static_cast<int>(std::lround(baseline)) + y0;
        for (int y = 0; y < h; ++y) {
            for (int column = 0; column < w; ++column) {
                const int mx = left + column;
                const int my = top + y;
                if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) {
                    continue;
                }
                float& cell = mask.cover[static_cast<std::size_t>(my * mask.width + mx)];
                // Neighbouring glyphs may share a pixel; their coverage adds up, to 1 at most.
                cell = std::min(1.0f,
                                cell + bitmap[static_cast<std::size_t>(y * w + column)] / 255.0f);
            }
        }
    }
    return mask;
}

FontSet::FontSet()
    : sans_(std::string(fontFolder) + "DejaVuSans.ttf"),
      sansBold_(std::string(fontFolder) + "DejaVuSans-Bold.ttf"),
      serifBold_(std::string(fontFolder) + "DejaVuSerif-Bold.ttf") {
    // Chinese, Japanese and Korean come from a face of their own where the machine has one.
    if (std::ifstream(cjkFontFile).good()) {
        // cjk_ owns this face and the others keep a plain pointer to it, so it must live as long
        // as they are used.
        cjk_ = std::make_unique<Face>(cjkFontFile);
        sans_.setFallback(cjk_.get());
        sansBold_.setFallback(cjk_.get());
        serifBold_.setFallback(cjk_.get());
    }
}

bool FontSet::hasCjk() const {
    return cjk_ != nullptr;
}

GameFont FontSet::forGameFont(int font) const {
    switch (font) {
    case 1: // the game's handwritten title face
        return {&serifBold_, 1.0f};
    case 2:
    case 7:
        return {&sansBold_, 1.0f};
    case 4: // the game's condensed face
        return {&sans_, 0.82f};
    default:
        return {&sans_, 1.0f};
    }
}

const FontSet& fonts() {
    static const FontSet set;
    return set;
}

} // namespace kv::sandbox
