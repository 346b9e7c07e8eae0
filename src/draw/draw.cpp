#include "draw/draw.h"

#include "host/natives.h"

namespace kv {

using host::call;
namespace n = natives;

namespace {

// Every line sets its whole style itself, so it never inherits the style of the line before.
void drawStyledText(const char* text, std::int32_t font, float scale, std::int32_t red,
                    std::int32_t green, std::int32_t blue, bool centred, float x, float y) {
    call(n::SET_TEXT_FONT, font);
    call(n::SET_TEXT_SCALE, 0.0f, scale);
    call(n::SET_TEXT_COLOUR, red, green, blue, 255);
    call(n::SET_TEXT_CENTRE, centred ? 1 : 0);
    call(n::SET_TEXT_DROPSHADOW, 0, 0, 0, 0, 0);
    call(n::SET_TEXT_EDGE, 0, 0, 0, 0, 0);
    call(n::_SET_TEXT_ENTRY, "STRING");
    call(n::_ADD_TEXT_COMPONENT_STRING, text);
    call(n::_DRAW_TEXT, x, y, 0); // the game reads a third argument: pushed as 0
}

} // namespace

void drawText(const char* text, std::int32_t font, float scale, std::int32_t red,
              std::int32_t green, std::int32_t blue, float x, float y) {
    drawStyledText(text, font, scale, red, green, blue, true, x, y);
}

void drawDebugText(const char* text, float x, float y) {
    drawStyledText(text, 4, 0.3f, 255, 255, 255, false, x, y);
}

void drawDebugRowBackground(float y, float height) {
    drawRect(0.9f, y, 0.2f, height, 0, 0, 0, 200);
}

} // namespace kv
