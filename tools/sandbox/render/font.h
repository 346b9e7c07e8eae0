#pragma once
// Text set in a DejaVu face with stb_truetype, standing in for the game's fonts.
#include "render/image.h"

#include <memory>
#include <string>
#include <vector>

namespace kv::sandbox {

// Where the faces are looked for (Debian's fonts-dejavu-core), and the face for Chinese, Japanese
// and Korean (Debian's fonts-wqy-microhei), used where it is installed.
inline constexpr const char* fontFolder = "/usr/share/fonts/truetype/dejavu/";
inline constexpr const char* cjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The coverage of a line of text, one value from 0 to 1 a pixel; the line's top is row 0.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<float> cover;
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0.0f
                   : cover[static_cast<std::size_t>(y * width + x)];
    }
};

class Face {
  public:
    // Loads a face file; throws std::runtime_error when it cannot be read.
    explicit Face(const std::string& file);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // Sets text (UTF-8) with the line height in pixels; widthFactor narrows the letters.
    TextMask set(const std::string& text, float lineHeight, float widthFactor = 1.0f) const;
    // A face for the code points this one lacks.
    void setFallback(const Face* fallback) { fallback_ = fallback; }

  private:
    struct Data;
    std::unique_ptr<Data> data_;
    const Face* fallback_ = nullptr;
};

// The face that stands in for one of the game's font numbers, with its width factor.
struct GameFont {
    const Face* face = nullptr;
    float widthFactor = 1.0f;
};

class FontSet {
  public:
    FontSet(); // loads the faces from fontFolder, and the CJK face where there is one
    GameFont forGameFont(int font) const;
    // Whether Chinese, Japanese and Korean can be set.
    bool hasCjk() const;

  private:
    Face sans_;
    Face sansBold_;
    Face serifBold_;
    std::unique_ptr<Face> cjk_;
};

// The shared set, loaded on first use.
const FontSet& fonts();

} // namespace kv::sandbox
