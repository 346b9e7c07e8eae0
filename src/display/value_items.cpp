#include "display/value_items.h"

#include "core/input.h"
#include "core/sound.h"
#include "core/state.h"
#include "display/draw.h"
#include "display/menu.h"
#include "settings/settings.h"

#include <array>
#include <string>

namespace kv {

namespace {

enum class Feedback { navigationSound, testSound };

struct ValueRule {
    const char* prefix; // also how the rule finds its row
    std::int32_t Settings::*field;
    std::int32_t minimum;
    std::int32_t maximum;
    const char* key; // under "Options"
    Feedback feedback;
};

// Searched in this order; the first prefix that occurs in the selected label wins.
constexpr std::array<ValueRule, 4> valueRules{{
    {"Slowmo Step: ", &Settings::slowmoStep, 1, 100, "Slowmo Step", Feedback::navigationSound},
    {"Key Sensitivity: ", &Settings::keyCooldown, 0, 200, "Key Cooldown",
     Feedback::navigationSound},
    {"Effect Intensity: ", &Settings::effectIntensity, 0, 200, "Effect Intensity",
     Feedback::navigationSound},
    {"Sound Volume: ", &Settings::volume, 0, 100, "Volume", Feedback::testSound},
}};

// A held key repeats after this much frame time, whatever the key cooldown.
constexpr std::int32_t valueRepeatMs = 40;

const ValueRule* ruleFor(const std::string& label) {
    for (const ValueRule& rule : valueRules) {
        if (label.find(rule.prefix) != std::string::npos) {
            return &rule;
        }
    }
    return nullptr;
}

// Right raises, else left lowers, one step while the shared cooldown allows. A value outside
// its range (hand-edited) can only move back towards it.
bool stepValue(std::int32_t& value, const ValueRule& rule) {
    if (isKeyHeld(settings.menuKeyRight) && state.menuCooldown < 1 && value < rule.maximum) {
        ++value;
        return true;
    }
    if (isKeyHeld(settings.menuKeyLeft) && state.menuCooldown < 1 && value > rule.minimum) {
        --value;
        return true;
    }
    return false;
}

void giveFeedback(const ValueRule& rule) {
    if (rule.feedback == Feedback::testSound) {
        // The volume item lets the player hear the new loudness.
        playSoundFile("Kronavell\\sounds\\testsound.wav",
                      static_cast<float>(settings.volume) * 0.01f);
    } else {
        playFrontendSound("NAV_LEFT_RIGHT");
    }
}

} // namespace

void handleMenuAdjust() {
    if (state.menuSelection < 0 ||
        state.menuSelection >= static_cast<std::int32_t>(state.menuItems.size())) {
        return;
    }
    const ValueRule* rule =
        ruleFor(state.menuItems[static_cast<std::size_t>(state.menuSelection)].label);
    if (rule == nullptr) {
        return;
    }
    std::int32_t& value = settings.*rule->field;
    if (stepValue(value, *rule)) {
        state.menuCooldown = valueRepeatMs;
        writeSetting("Options", rule->key, value);
        giveFeedback(*rule);
    }
    // The row always shows the live value.
    replaceSelectedItem(rule->prefix + std::to_string(value), true, nullptr, 0);
}

} // namespace kv
