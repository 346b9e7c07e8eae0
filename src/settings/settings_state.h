#pragma once
// The writable settings record and path, private to settings/ (and to the tests and tools that
// stand in for a player editing the file by hand).
#include "settings/settings_record.h"

#include <optional>
#include <string>

namespace kv::settingsfile {

extern Settings record;
extern std::optional<std::string> path;

} // namespace kv::settingsfile
