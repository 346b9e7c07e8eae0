#include "display/key_bindings.h"

#include "settings/key_names.h"
#include "settings/settings.h"

#include <array>

namespace kv {

namespace {

struct KeyBinding {
    const char* prefix;
    std::uint32_t Settings::*field;
};

// In KeyBindingId order.
constexpr std::array<KeyBinding, 6> keyBindings{{
    {"Toggle Slowmo: ", &Settings::keyToggle},
    {"Slow Down: ", &Settings::keySlow},
    {"Faster: ", &Settings::keyFast},
    {"Toggle Indicator: ", &Settings::keyInterface},
    {"Menu: ", &Settings::keyMenu},
    {"Flash Mode: ", &Settings::keyFlash},
}};

const KeyBinding& binding(KeyBindingId id) {
    return keyBindings.at(static_cast<std::size_t>(id));
}

} // namespace

bool isKeyBinding(std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < keyBindings.size();
}

std::uint32_t& boundKey(KeyBindingId id) {
    return settings.*binding(id).field;
}

std::string keyItemLabel(KeyBindingId id) {
    return keyItemLabelFor(id, boundKey(id));
}

std::string keyCaptureLabel(KeyBindingId id) {
    return std::string(binding(id).prefix) + "><";
}

std::string keyItemLabelFor(KeyBindingId id, std::uint32_t code) {
    // keyName answers "?" for a hand-edited code beyond the table.
    return std::string(binding(id).prefix) + keyName(code);
}

} // namespace kv
