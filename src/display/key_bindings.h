#pragma once
// The six rebindable hotkeys as the Key Settings page shows them.
#include "core/menu_item.h"

#include <cstdint>
#include <string>

namespace kv {

// Whether an item argument names one of the six bindings.
bool isKeyBinding(std::int32_t id);
// The setting a binding sets (keyToggle, keySlow, ...). Only for the six bindings.
std::uint32_t& boundKey(KeyBindingId id);
// The item's label: its prefix followed by the name of the key bound now.
std::string keyItemLabel(KeyBindingId id);
// The item's label while it waits for its new key, for example "Toggle Slowmo: ><".
std::string keyCaptureLabel(KeyBindingId id);
// The item's label for a given key code.
std::string keyItemLabelFor(KeyBindingId id, std::uint32_t code);

} // namespace kv
