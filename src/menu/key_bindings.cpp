#include "menu/key_bindings.h"

#include "menu/key_names.h"
#include "settings/settings.h"
#include "text/language.h"

#include <array>

namespace kv {

namespace {

struct KeyBinding {
    Text label; // which a space and the key's name follow
    std::uint32_t Settings::*field;
};

// In KeyBindingId order.
constexpr std::array<KeyBinding, 6> keyBindings{{
    {Text::keyToggleSlowmo, &Settings::keyToggle},
    {Text::keySlowDown, &Settings::keySlow},
    {Text::keyFaster, &Settings::keyFast},
    {Text::keyToggleIndicator, &Settings::keyInterface},
    {Text::keyMenu, &Settings::keyMenu},
    {Text::keyFlashMode, &Settings::keyFlash},
}};

// The binding of an id, or nullptr for none, whose -1 becomes the largest index, past the table.
const KeyBinding* binding(KeyBindingId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < keyBindings.size() ? &keyBindings[index] : nullptr;
}

// The binding's label and the space after it.
std::string prefixOf(KeyBindingId id) {
    const KeyBinding* found = binding(id);
    return found ? std::string(text(found->label)) + " " : "";
}

} // namespace

std::uint32_t Settings::*boundSetting(KeyBindingId id) {
    const KeyBinding* found = binding(id);
    return found ? found->field : nullptr;
}

std::uint32_t boundKey(KeyBindingId id) {
    const KeyBinding* found = binding(id);
    return found ? settings.*found->field : 0;
}

std::string keyItemLabel(KeyBindingId id) {
    return keyItemLabelFor(id, boundKey(id));
}

std::string keyCaptureLabel(KeyBindingId id) {
    return prefixOf(id) + text(Text::keyWaiting);
}

std::string keyItemLabelFor(KeyBindingId id, std::uint32_t code) {
    // keyName answers "?" for a hand-edited code beyond the table.
    return prefixOf(id) + keyName(code);
}

} // namespace kv
