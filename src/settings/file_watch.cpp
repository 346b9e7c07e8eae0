#include "settings/file_watch.h"

#include "platform/platform.h"

#include <optional>

namespace kv {

namespace {

constexpr std::int32_t pollIntervalMs = 1000;

struct FileWatch {
    std::optional<std::uint64_t> seenTime;
    bool polled = false;
    std::int32_t lastPollMs = 0;
};

FileWatch watch;

// Whether a second has passed since the last question; a clock set back counts as a second.
bool pollDue(std::int32_t nowMs) {
    if (!watch.polled) {
        return true;
    }
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowMs) -
                                                   static_cast<std::uint32_t>(watch.lastPollMs));
    return elapsed >= pollIntervalMs || elapsed < 0;
}

} // namespace

void noteSettingsFileSeen(const std::string& path) {
    watch.seenTime = platform::fileWriteTime(path);
}

void noteSettingsFileWritten(std::uint64_t time) {
    watch.seenTime = time;
}

FileChange settingsFileChangeNow(const std::string& path) {
    const std::optional<std::uint64_t> time = platform::fileWriteTime(path);
    if (time == watch.seenTime) {
        return FileChange::none;
    }
    watch.seenTime = time;
    return time ? FileChange::edited : FileChange::gone;
}

FileChange settingsFileChangedElsewhere(const std::string& path, std::int32_t nowMs) {
    if (!pollDue(nowMs)) {
        return FileChange::none;
    }
    watch.polled = true;
    watch.lastPollMs = nowMs;
    return settingsFileChangeNow(path);
}

void resetSettingsFileWatch() {
    watch = FileWatch{};
}

} // namespace kv
