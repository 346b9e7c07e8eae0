#pragma once
// Lets the sandbox and the tests watch the settings file's reads and time questions as they
// happen.
#include <functional>
#include <string>

namespace kv::platform {

// Called with the section and key of every iniReadInt, before the file is read.
inline std::function<void(const std::string& section, const std::string& key)> iniReadObserver;
// Called with the path of every fileWriteTime question.
inline std::function<void(const std::string& path)> fileTimeObserver;

} // namespace kv::platform
