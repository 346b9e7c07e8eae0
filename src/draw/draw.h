#pragma once
// Drawing primitives and the screen's resolution, each a fixed sequence of natives. What they draw
// lasts one frame, so callers draw their whole picture on every tick.
#include "host/native.h"
#include "host/natives.h"

#include <cstdint>
#include <string>

namespace kv {

// Centred text in the given font, scale and colour (always opaque). Texts are passed on by their
// address and never copied, so drawing allocates nothing.
void drawText(const char* text, std::int32_t font, float scale, std::int32_t red,
              std::int32_t green, std::int32_t blue, float x, float y);
inline void drawText(const std::string& text, std::int32_t font, float scale, std::int32_t red,
                     std::int32_t green, std::int32_t blue, float x, float y) {
    drawText(text.c_str(), font, scale, red, green, blue, x, y);
}
// Left-aligned white debug text (font 4, scale 0.3).
void drawDebugText(const char* text, float x, float y);
// A filled rectangle centred on x, y. Inline, as the native it calls: the overlay's probe markers
// draw dozens a tick.
inline void drawRect(float x, float y, float width, float height, std::int32_t red,
                     std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    host::call(natives::DRAW_RECT, x, y, width, height, red, green, blue, alpha,
               false); // the game reads a ninth argument: pushed as 0
}
// The screen's size in pixels as the game reports it; zero or less where it reports none.
struct ScreenSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
inline ScreenSize screenResolution() {
    ScreenSize size;
    host::call(natives::_GET_SCREEN_ACTIVE_RESOLUTION, &size.width, &size.height);
    return size;
}
// The black strip behind one debug row, covering the right-hand fifth of the screen.
void drawDebugRowBackground(float y, float height);

} // namespace kv
