#include "hud/indicator.h"

#include "core/frontend_sound.h"
#include "core/hotkey_cooldown.h"
#include "draw/draw.h"
#include "flash/flash_run.h"
#include "host/natives.h"
#include "hud/text_line.h"
#include "text/language.h"

#include "settings/settings.h"
#include "slowmo/timescale.h"
#include <optional>
#include <string_view>

namespace kv {

using part::indicator::record;

const char* indicatorStatus() {
    if (flashRun().flashModeEnabled) {
        return text(isSlowmoEnabled() ? Text::indicatorEnabledFlash : Text::indicatorDisabledFlash);
    }
    return text(isSlowmoEnabled() ? Text::indicatorEnabled : Text::indicatorDisabled);
}

namespace {

// The indicator's colour, from the strength: white from 10 %, yellow from 1 to 9 %, red at 0 %.
struct Colour {
    std::int32_t green = 255;
    std::int32_t blue = 255;
};

Colour strengthColour() {
    Colour colour;
    if (settings.timescale < 10) {
        colour.blue = 0;
        if (settings.timescale < 1) {
            colour.green = 0;
        }
    }
    return colour;
}

// The strength's line in the language in use, split around its number once a language: what comes
// before "{percent}" and what after.
struct StrengthText {
    std::string_view before;
    std::string_view after;
};

StrengthText strengthText() {
    static std::optional<std::uint32_t> splitAt;
    static StrengthText split;
    if (splitAt != textGeneration()) {
        const std::string_view pattern = text(Text::indicatorStrength);
        const std::size_t number = pattern.find("{percent}");
        split.before = pattern.substr(0, number);
        split.after =
            number == std::string_view::npos ? std::string_view() : pattern.substr(number + 9);
        splitAt = textGeneration();
    }
    return split;
}

} // namespace

void drawIndicator() {
    const auto [green, blue] = strengthColour();
    const auto [before, after] = strengthText();
    TextLine<96> strength;
    strength.text(before).integer(settings.timescale).text(after);
    drawText(strength.c_str(), 0, 0.35f, 255, green, blue, 0.5f, 0.005f);
    drawText(indicatorStatus(), 0, 0.35f, 255, green, blue, 0.5f, 0.02f);
    drawRect(0.5f, 0.025f, 0.1f, 0.05f, 0, 255, 255, 75); // the backing, after both lines
    // The game is asked for its aspect ratio after the backing on every tick; the answer is not
    // needed, the call is kept as part of the indicator's fixed sequence of natives.
    host::call(natives::GET_ASPECT_RATIO, false);
}

void toggleIndicator() {
    restartHotkeyCooldown();
    record.hidden = !record.hidden;
    if (record.hidden) {
        playFrontendSound("SOUND_SHOP_BUY_DENIED"); // showing it again is silent
    }
}

void resetIndicator() {
    record.hidden = false;
}

} // namespace kv
