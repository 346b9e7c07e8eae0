#pragma once
// The writable settings record and path, private to settings/ (and to the tests and tools that
// stand in for a player editing the file by hand).
#include "settings/settings.h"

#include <optional>
#include <string>

namespace kv::settingsfile {

struct Writer {
    static constexpr Settings& record = owned.record;
};

inline constexpr Settings& record = Writer::record;

extern std::optional<std::string> path;

} // namespace kv::settingsfile
