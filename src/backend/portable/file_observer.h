#pragma once
// Lets the sandbox and the tests watch the settings file's reads, replacements and time questions
// as they happen (on whichever thread makes them).
#include "platform/platform.h"

#include <functional>
#include <string>

namespace kv::platform {

// Called with the path of every readFile, before the file is read.
inline std::function<void(const std::string& path)> fileReadObserver;
// Called with the path of every readFile that found the file there but could not read it.
inline std::function<void(const std::string& path)> fileUnreadableObserver;
// Called with the path and the new bytes of every replaceFile that replaced the file.
inline std::function<void(const std::string& path, const std::string& bytes)> fileReplaceObserver;
// Called with the path and the outcome of every replaceFile that left the file as it was.
inline std::function<void(const std::string& path, FileWrite outcome)> fileReplaceRefusedObserver;
// Called with the path of every fileWriteTime question.
inline std::function<void(const std::string& path)> fileTimeObserver;

} // namespace kv::platform
