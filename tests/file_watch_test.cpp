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
    const Ask asks[] = {
        {5000, 1},            // the first time
        {5000, 0},            // again in the same millisecond (the keeper looks between ticks)
        {5999, 0}, {6000, 1}, // a second later
        {6500, 0}, {5990, 1}, // the clock was set back
    };
    for (const Ask& ask : asks) {
        EXPECT_EQ(questionsAt(ask.nowMs), ask.questions) << "at " << ask.nowMs << " ms";
    }
}

} // namespace
} // namespace kv::test
