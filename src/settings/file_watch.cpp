#include "settings/file_watch.h"

#include "platform/platform.h"

namespace kv {

namespace {

constexpr std::int32_t pollIntervalMs = 1000;

struct FileWatch {
    std::optional<std::uint64_t> seenTime;
    std::optional<std::int32_t> lastPollMs; // none before the first question
};

FileWatch watch;

// Whether a second has passed since the last question; a clock set back counts as a second.
bool pollDue(std::int32_t nowMs) {
    if (!watch.lastPollMs) {
        return true;
    }
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowMs) -
                                                   static_cast<std::uint32_t>(*watch.lastPollMs));
    return elapsed >= pollIntervalMs || elapsed < 0;
}

} // namespace

FileLook settingsFileChangedElsewhere(const std::string& path, std::int32_t nowMs) {
    if (!pollDue(nowMs)) {
        return {};
    }
    watch.lastPollMs = nowMs;
    FileLook look;
    look.time = platform::fileWriteTime(path);
    if (look.time != watch.seenTime) {
        look.change = look.time ? FileChange::edited : FileChange::gone;
    }
    return look;
}

void takeSettingsFileTimeAsSeen(std::optional<std::uint64_t> time) {
    watch.seenTime = time;
}

void resetSettingsFileWatch() {
    watch = FileWatch{};
}

} // namespace kv
