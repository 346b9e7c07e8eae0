#pragma once
// The player's text editor: changes one key of an INI file while the game runs, the way an editor
// saves it (read whole, the one line changed, written back in place).
#include <string>
#include <string_view>

namespace kv::standin {

// Sets section and key to value in the file at path (a Windows path as the plug-in spells it),
// creating the file when it is missing; false when it could not be written.
bool editIniFile(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value);

} // namespace kv::standin
