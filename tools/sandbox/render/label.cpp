/*
 * Sets the text as a coverage mask in the face for font 0, then blends the colour into the picture
 * with the mask as opacity.
 */
#include "render/label.h"

#include "render/font.h"

#include <cmath>

namespace kv::sandbox {

void drawLabel(Image& image, const std::string& text, float x, float y, float lineHeight,
               Rgb colour, bool centred) {
    const GameFont font = fonts().forGameFont(0);
    const TextMask mask = font.face->set(text, lineHeight, font.widthFactor);
    // Centring uses the whole mask, including the two spare columns that Face::set adds.
    const int left = static_cast<int>(std::lround(centred ? x - mask.width / 2.0f : x));
    const int top = static_cast<int>(std::lround(y));
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            const float cover = mask.at(column, row);
            if (cover > 0.0f) {
                image.blend(left + column, top + row, colour, 255.0f * cover);
            }
        }
    }
}

} // namespace kv::sandbox
