#pragma once
// "Contact / Bug Reporting": hands a mail link to the maintainer to the user's mail program.
#include <cstdint>

namespace kv {

// The argument is the menu item's and is ignored.
void openContact(std::int32_t unused);

} // namespace kv
