#pragma once
// The six rebindable hotkeys as the Key Settings page shows them.
#include "settings/settings_record.h"

#include <cstdint>
#include <string>

namespace kv {

// The six rebindable hotkeys, named after the settings they set.
enum class KeyBindingId : std::int32_t {
    none = -1,
    keyToggle = 0,
    keySlow,
    keyFast,
    keyInterface,
    keyMenu,
    keyFlash,
};

// The setting a binding sets (keyToggle, keySlow, ...); nullptr for none.
std::uint32_t Settings::*boundSetting(KeyBindingId id);
// The key a binding is set to now; 0 for none.
std::uint32_t boundKey(KeyBindingId id);
// The item's label: its prefix followed by the name of the key bound now.
std::string keyItemLabel(KeyBindingId id);
// The item's label while it waits for its new key, for example "Toggle Slowmo: ><".
std::string keyCaptureLabel(KeyBindingId id);
// The item's label for a given key code.
std::string keyItemLabelFor(KeyBindingId id, std::uint32_t code);

} // namespace kv
