#pragma once
// The timeline: what a player would notice, written the moment it changes. Each frame is
// compared with the one before: the game's time scale, the indicator's text and colour, the menu's
// page and selected row, sounds and their loudness, rumble, notices and message boxes, writes to
// the settings file, Flash mode's state with the runner's speed and position.
#include "settings/setting_keys.h"
#include "standin/host.h"
#include "timeline/settings_watch.h"
#include "timeline/sound_names.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kv::sandbox {

struct TimelineEvent {
    int frame = 0;
    std::string kind; // "time scale", "indicator", "menu", "sound", "flash", ...
    std::string text;
};

class Timeline {
  public:
    Timeline(const standin::Host& host, std::ostream& out);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Compares the last frame of the host with what was seen before and writes what changed.
    void observeFrame();
    // A line of narration, a heading, or a note of the runner's own (a screenshot taken).
    void say(const std::string& text);
    void heading(const std::string& text);
    void note(const std::string& kind, const std::string& text);
    // Forgets the plug-in's state as seen, after a restart: everything is reported afresh.
    void forgetPlugin();
    // Takes in the settings file as it is now without reporting it (the scenario wrote it).
    void observeSettingsQuietly();

    const std::vector<TimelineEvent>& events() const { return events_; }

  private:
    void add(const std::string& kind, const std::string& text);
    void watchTimeScale(const standin::FrameRecord& frame);
    void watchIndicator(const standin::FrameRecord& frame);
    void watchMenu();
    void watchSounds(const standin::FrameRecord& frame);
    void watchRumble();
    void watchNotices();
    void watchFlash();
    void watchSettingsReads();
    void watchSettingsWrites(const std::vector<std::string>& written);
    void watchSettingsWaits();

    const standin::Host& host_;
    std::ostream& out_;
    std::vector<TimelineEvent> events_;
    SoundNames soundNames_;
    SettingsWatch settingsWatch_;

    std::string timeScale_ = "1.000"; // as last written
    std::string indicator_ = "(none)";
    std::string menu_ = "closed";
    std::string menuPage_;
    std::string menuRow_;
    std::size_t soundsSeen_;
    std::vector<std::size_t> rumbleSeen_;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> motors_; // as last reported, per port
    std::size_t messageBoxesSeen_;
    bool noticeVisible_ = false;
    bool flashOn_ = false;
    int flashState_ = -1;
    int lastRunLine_ = 0;
    // The settings file's whole reads and replacements since the last frame, and every setting's
    // value as last seen; nothing seen before the plug-in's first frame.
    int settingsReads_ = 0;
    int settingsUnreadable_ = 0; // of the reads, those that found the file but could not read it
    int settingsReplaces_ = 0;
    // Writes the file refused since the last frame, with the last one's reason; since when (the
    // host's clock) a change has waited for the file.
    int settingsRefusals_ = 0;
    std::string lastRefusal_;
    std::optional<std::int32_t> waitingSinceMs_;
    std::optional<std::array<std::uint32_t, settingKeys.size()>> settingValues_;
};

// Names of what the plug-in shows, shared with the pictures' captions.
// The menu page whose rows these are: "Main Menu", "Mod Settings", "Key Settings" or
// "Flash Settings".
std::string menuPageName();
// "ground", "water", "wall", "airborne" or "not acting".
const char* flashStateName(int flashState);
// "white", "yellow", "red" or the numbers.
std::string colourName(int red, int green, int blue);

} // namespace kv::sandbox
