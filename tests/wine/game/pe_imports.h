#pragma once
// Reads the names a 64-bit PE file imports from one DLL, straight from the file's import table.
// The game process uses it to refuse a plug-in the way the Windows loader does: Wine's loader
// binds a stub that crashes when called for a name the DLL lacks, where Windows refuses the load.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv::wine {

// The names the file imports by name from the DLL (matched without regard to case), in the
// table's order; an empty list when it imports nothing from it; nothing when the file is not a
// well-formed 64-bit PE image.
std::optional<std::vector<std::string>> importedNames(const std::filesystem::path& file,
                                                      const std::string& dll);

} // namespace kv::wine
