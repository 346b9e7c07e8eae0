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

// The binding of an id, or nullptr for an id that is none of the six (callers check first; this
// keeps a wrong id from throwing or reading outside the table).
const KeyBinding* binding(KeyBindingId id) {
    const auto index = static_cast<std::int32_t>(id);
    return isKeyBinding(index) ? &keyBindings[static_cast<std::size_t>(index)] : nullptr;
}

std::string prefixOf(KeyBindingId id) {
    const KeyBinding* found = binding(id);
    return found ? found->prefix : "";
}

} // namespace

bool isKeyBinding(std::int32_t id) {
    return id >= 0 && static_cast<std::size_t>(id) < keyBindings.size();
}

std::uint32_t& boundKey(KeyBindingId id) {
    static std::uint32_t unbound = 0; // written and read by nothing else
    const KeyBinding* found = binding(id);
    if (found == nullptr) {
        unbound = 0;
        return unbound;
    }
    return settings.*found->field;
}

std::string keyItemLabel(KeyBindingId id) {
    return keyItemLabelFor(id, boundKey(id));
}

std::string keyCaptureLabel(KeyBindingId id) {
    return prefixOf(id) + "><";
}

std::string keyItemLabelFor(KeyBindingId id, std::uint32_t code) {
    // keyName answers "?" for a hand-edited code beyond the table.
    return prefixOf(id) + keyName(code);
}

} // namespace kv
