// How often the settings file's time is asked about: once a second of the game's clock however
// often the watch is asked, at once again when the clock was set back.
#include "backend/portable/file_observer.h"
#include "settings/file_watch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kv::test {
namespace {

class FileWatchTest : public ::testing::Test {
  protected:
    FileWatchTest() {
        resetSettingsFileWatch();
        platform::fileTimeObserver = [this](const std::string&) { ++questions; };
    }
    ~FileWatchTest() override {
        platform::fileTimeObserver = nullptr;
        resetSettingsFileWatch();
    }
    // The questions the watch asked, asked at nowMs.
    int questionsAt(std::int32_t nowMs) {
        const int before = questions;
        settingsFileChangedElsewhere("/nonexistent/kronavell/slowmo.ini", nowMs);
        return questions - before;
    }
    int questions = 0;
};

TEST_F(FileWatchTest, AsksOnceASecondOfTheGamesClock) {
    struct Ask {
        std::int32_t nowMs;
        int questions;
    };
    // clang-format off
    const Ask asks[] = {
        {500, 1},  // the first time, at once, whatever the clock
        {500, 0},  // again in the same millisecond (the keeper looks between ticks)
        {1499, 0},
        {1500, 1}, // a second later
        {2000, 0},
        {1490, 1}, // the clock was set back
    };
    // clang-format on
    for (const Ask& ask : asks) {
        EXPECT_EQ(questionsAt(ask.nowMs), ask.questions) << "at " << ask.nowMs << " ms";
    }
}

} // namespace
} // namespace kv::test
