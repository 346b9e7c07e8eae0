/*
 * Turns the state of the simulated host and the plug-in into timestamped lines, by comparing each
 * frame with what was last reported. Watching works in two ways: values such as the menu page are
 * read and compared with a remembered copy, while growing logs such as the sounds are read on from
 * a remembered position. File activity arrives between frames through global observer callbacks,
 * which only count; the next observed frame reports the counts and clears them. Each event is both
 * kept in a list and written to the output stream.
 */
#include "timeline/timeline.h"

#include "backend/portable/file_observer.h"
#include "backend/portable/local_path.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "standin/part_state.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace kv::sandbox {

namespace {

std::string decimals(double value, int places) {
    // A value that rounds to zero is written without a sign.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -places)) {
        value = 0.0;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

// A setting's value as the file spells it: signed fields with their sign.
std::string settingText(std::size_t index, std::uint32_t value) {
    // Values are held as unsigned 32-bit numbers, so a signed field must be cast back: 4294967295
    // is written as -1.
    return settingKeys[index].signedField != nullptr
               ? std::to_string(static_cast<std::int32_t>(value))
               : std::to_string(value);
}

std::string runnerText(const standin::World& world) {
    return decimals(static_cast<double>(part::flash_run::record.calculatedSpeed), 1) + " m/s at (" +
           decimals(static_cast<double>(world.position.x), 1) + ", " +
           decimals(static_cast<double>(world.position.y), 1) + ", " +
           decimals(static_cast<double>(world.position.z), 1) + ")";
}

// Frames between two lines of the runner's speed and position while nothing else changes.
constexpr int runLineEvery = 30;

} // namespace

// The page is judged by the first item alone, as the items on show are taken to belong to one
// page. An empty list, or a first item without a row, has no page to tell.
std::string menuPageName() {
    const std::vector<MenuItem>& items = part::menu::record.menuItems;
    if (items.empty() || items.front().row == nullptr) {
        return "(empty)";
    }
    switch (items.front().row->page) {
    case MenuPage::main:
        return "Main Menu";
    case MenuPage::modSettings:
        return "Mod Settings";
    case MenuPage::keySettings:
        return "Key Settings";
    case MenuPage::flashSettings:
        return "Flash Settings";
    }
    return "(unknown)";
}

const char* flashStateName(int flashState) {
    switch (flashState) {
    case 0:
        return "ground";
    case 1:
        return "water";
    case 2:
        return "wall";
    case 3:
        return "airborne";
    case 4:
        return "not acting";
    default:
        return "?";
    }
}

std::string colourName(int red, int green, int blue) {
    if (red == 255 && green == 255 && blue == 255) {
        return "white";
    }
    if (red == 255 && green == 255 && blue == 0) {
        return "yellow";
    }
    if (red == 255 && green == 0 && blue == 0) {
        return "red";
    }
    return "rgb(" + std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) +
           ")";
}

namespace {

std::string refusalText(platform::FileWrite why) {
    switch (why) {
    case platform::FileWrite::readOnly:
        return "the file is read-only";
    case platform::FileWrite::busy:
        return "another program holds it";
    case platform::FileWrite::noFolder:
        return "its folder is gone";
    case platform::FileWrite::folderNotWritable:
        return "its folder may not be written";
    case platform::FileWrite::diskFull:
        return "the disc is full";
    // These two have no reason of their own to give and share the general wording below.
    case platform::FileWrite::written:
    case platform::FileWrite::failed:
        break;
    }
    return "the write failed";
}

} // namespace

// The log positions start at the present sizes, so that whatever the host recorded earlier is not
// reported. Host and stream are kept by reference and must outlive the timeline. One rumble
// position and one motor pair is made per controller here, and watchRumble indexes them by port,
// so the host must not gain controllers afterwards.
Timeline::Timeline(const standin::Host& host, std::ostream& out)
    : host_(host), out_(out), soundNames_("Kronavell/sounds"), soundsSeen_(host.sounds.size()),
      messageBoxesSeen_(host.messageBoxes.size()) {
    for (const standin::Controller& pad : host.controllers) {
        rumbleSeen_.push_back(pad.vibrationLog.size());
        motors_.emplace_back(0, 0);
    }
    // The observers are global and hold this object's address, so one timeline at a time can
    // receive them. They only count, since several calls may come before the next frame is
    // observed.
    platform::fileReadObserver = [this](const std::string&) { ++settingsReads_; };
    platform::fileReplaceObserver = [this](const std::string&, const std::string&) {
        ++settingsReplaces_;
    };
    platform::fileUnreadableObserver = [this](const std::string&) { ++settingsUnreadable_; };
    platform::fileReplaceRefusedObserver = [this](const std::string&, platform::FileWrite why) {
        ++settingsRefusals_;
        lastRefusal_ = refusalText(why);
    };
}

// Without this, a later file access would call into a destroyed object.
Timeline::~Timeline() {
    platform::fileReadObserver = nullptr;
    platform::fileReplaceObserver = nullptr;
    platform::fileReplaceRefusedObserver = nullptr;
    platform::fileUnreadableObserver = nullptr;
}

void Timeline::add(const std::string& kind, const std::string& text) {
    // The index of the last finished frame, counted from 0; before the first frame it is -1, which
    // the stamp shows as "-".
    const int frame = host_.frameCount() - 1;
    events_.push_back({frame, kind, text});
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%7.2f s  frame %5s  ",
                  static_cast<double>(host_.processClockMs) / 1000.0,
                  frame < 0 ? "-" : std::to_string(frame).c_str());
    out_ << stamp << kind << ": " << text << "\n";
}

void Timeline::say(const std::string& text) {
    events_.push_back({host_.frameCount() - 1, "say", text});
    out_ << "-- " << text << "\n";
}

void Timeline::heading(const std::string& text) {
    events_.push_back({host_.frameCount() - 1, "heading", text});
    out_ << "\n=== " << text << " ===\n";
}

void Timeline::note(const std::string& kind, const std::string& text) {
    add(kind, text);
}

// Puts the remembered values back to what they are at construction, so that whatever differs from
// them is reported on the next frame. Positions in the host's logs stay, or old sounds and rumble
// would be reported twice. With the setting values gone, the next frame only records them and does
// not take the start-up read for an outside edit.
void Timeline::forgetPlugin() {
    indicator_ = "(none)";
    menu_ = "closed";
    menuPage_.clear();
    menuRow_.clear();
    noticeVisible_ = false;
    flashOn_ = false;
    flashState_ = -1;
    settingValues_.reset();
}

void Timeline::observeSettingsQuietly() {
    if (settingsPath()) {
        // The result is dropped on purpose: the call makes the watch remember the present
        // contents, which would otherwise be listed under the plug-in's next write.
        settingsWatch_.changes(platform::localPath(*settingsPath()));
    }
}

void Timeline::observeFrame() {
    // Before the first frame there is no frame record to ask for.
    if (host_.frameCount() == 0) {
        return;
    }
    const standin::FrameRecord& frame = host_.frame();
    watchTimeScale(frame);
    watchIndicator(frame);
    watchMenu();
    watchSounds(frame);
    watchRumble();
    watchNotices();
    if (settingsPath()) {
        // Only the plug-in's own writes count here: an edit made elsewhere shows when it is read.
        const std::vector<std::string> written =
            settingsWatch_.changes(platform::localPath(*settingsPath()));
        // The look above is taken on every frame, even without a replacement, so that an outside
        // edit is absorbed at once and not counted among the keys of a later write.
        if (settingsReplaces_ > 0) {
            watchSettingsWrites(written);
        }
    }
    watchSettingsWaits();
    // Cleared only here because both the write report and the wait report depend on it.
    settingsReplaces_ = 0;
    watchFlash();
    watchSettingsReads();
}

// The settings file replaced whole by the plug-in, and which of its keys changed.
void Timeline::watchSettingsWrites(const std::vector<std::string>& written) {
    // Beyond four keys the line gives their number and the path instead of the names. The path is
    // dereferenced unchecked, so the caller must have made sure that there is one.
    if (written.size() > 4) {
        add("settings", "the file is replaced, " + std::to_string(written.size()) +
                            " keys written, at " + platform::localPath(*settingsPath()));
        return;
    }
    std::string keys;
    for (const std::string& key : written) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    add("settings", "the file is replaced: " + (keys.empty() ? "no key changed" : keys));
}

// A change that the file refused, and when it reached the file after all.
void Timeline::watchSettingsWaits() {
    // A replacement ends the wait: one that began at 12000 ms and ends at 13500 ms is reported as
    // 1500 ms.
    if (settingsReplaces_ > 0 && waitingSinceMs_) {
        add("settings", "the change that waited reached the file after " +
                            std::to_string(host_.processClockMs - *waitingSinceMs_) + " ms");
        waitingSinceMs_.reset();
    }
    // Only the first refusal of a wait is written; repeated tries stay silent until a replacement
    // succeeds. A refusal followed by success within the same frame is no wait at all.
    if (settingsRefusals_ > 0 && settingsReplaces_ == 0 && !waitingSinceMs_) {
        add("settings",
            "a change waits for the file: " + lastRefusal_ + " (the plug-in tries again)");
        waitingSinceMs_ = host_.processClockMs;
    }
    settingsRefusals_ = 0;
}

// A read after the plug-in's start-up is the settings file taken in again after an edit.
void Timeline::watchSettingsReads() {
    std::array<std::uint32_t, settingKeys.size()> now{};
    for (std::size_t i = 0; i < settingKeys.size(); ++i) {
        now[i] = settingKeys[i].read(settings);
    }
    // Unreadable attempts are counted among the reads too, so equal counts mean that no read
    // succeeded. One success among them leads to the branch below. Without earlier values, on the
    // first frame or after forgetPlugin, neither branch runs.
    if (settingValues_ && settingsReads_ > 0 && settingsReads_ == settingsUnreadable_) {
        add("settings", "the file, edited elsewhere, cannot be read: another program holds it "
                        "(the plug-in reads it again a second later; changes made meanwhile wait)");
    } else if (settingValues_ && settingsReads_ > 0) {
        std::string changed;
        for (std::size_t i = 0; i < settingKeys.size(); ++i) {
            if (now[i] != (*settingValues_)[i]) {
                changed += std::string(changed.empty() ? "" : ", ") + "[" + settingKeys[i].section +
                           "] " + settingKeys[i].key + " " + settingText(i, (*settingValues_)[i]) +
                           " -> " + settingText(i, now[i]);
            }
        }
        add("settings", "the file, edited elsewhere, is read again: " +
                            (changed.empty() ? "nothing changed" : changed));
    }
    settingsReads_ = 0;
    settingsUnreadable_ = 0;
    // Taken on every frame, read or not, so that a setting changed in memory on an earlier frame
    // is not put down to a later read of the file.
    settingValues_ = now;
}

// Three decimals, so that an eased change shows on every frame it moves; a change too small to
// show (the last step of an ease onto its exact end) is not written.
void Timeline::watchTimeScale(const standin::FrameRecord& frame) {
    // One frame may carry several scales. Each is compared with the last one written, so a change
    // and its return within a frame give two lines.
    for (float scale : frame.timeScales) {
        const std::string text = decimals(static_cast<double>(scale), 3);
        if (text != timeScale_) {
            add("time scale", text);
            timeScale_ = text;
        }
    }
}

void Timeline::watchIndicator(const standin::FrameRecord& frame) {
    std::string indicator;
    // The indicator is known by its font and exact scale, and the text drawn right after it is
    // taken as its second half. The loop therefore stops one short of the end. The colour reported
    // is that of the first half.
    for (std::size_t i = 0; i + 1 < frame.texts.size(); ++i) {
        const standin::DrawnText& first = frame.texts[i];
        if (first.font == 0 && first.scale == 0.35f) { // the indicator, in whatever language
            const standin::DrawnText& second = frame.texts[i + 1];
            indicator = "\"" + first.text + "\" / \"" + second.text + "\" in " +
                        colourName(first.red, first.green, first.blue);
            break;
        }
    }
    if (indicator.empty()) {
        // The same text as the initial value, so a run that starts without an indicator does not
        // report it as hidden.
        indicator = "(none)";
    }
    if (indicator != indicator_) {
        add("indicator", indicator == "(none)" ? "hidden" : indicator);
        indicator_ = indicator;
    }
}

void Timeline::watchMenu() {
    // While a notice is up the menu counts as closed, even if its record says open.
    const bool shown = part::menu::record.menuOpen && !noticeVisible();
    const std::string menu = shown ? "open" : "closed";
    if (menu != menu_) {
        add("menu", menu);
        menu_ = menu;
        // Forgetting page and row makes a reopened menu report both again, even when they are the
        // same as before.
        menuPage_.clear();
        menuRow_.clear();
    }
    if (!shown) {
        return;
    }
    const std::string page = menuPageName();
    if (page != menuPage_) {
        add("menu", "page \"" + page + "\"");
        menuPage_ = page;
    }
    // A negative selection becomes a huge number in this cast, so the one bounds check below
    // covers both ends and gives "(nothing)".
    const auto selection = static_cast<std::size_t>(part::menu::record.menuSelection);
    const std::string row = selection < part::menu::record.menuItems.size()
                                ? "\"" + part::menu::record.menuItems[selection].label + "\""
                                : "(nothing)";
    if (row != menuRow_) {
        add("menu", "selected row " + row);
        menuRow_ = row;
    }
}

void Timeline::watchSounds(const standin::FrameRecord& frame) {
    for (const std::string& name : frame.frontendSounds) {
        add("sound", "frontend " + name);
    }
    // Takes every sound added since the last look, however many one frame brought, and leaves the
    // position at the end of the log.
    for (; soundsSeen_ < host_.sounds.size(); ++soundsSeen_) {
        add("sound", soundNames_.describe(host_.sounds[soundsSeen_].image));
    }
}

void Timeline::watchRumble() {
    for (std::size_t port = 0; port < host_.controllers.size(); ++port) {
        const auto& log = host_.controllers[port].vibrationLog;
        // The whole new part of the log is walked, not just its last entry, so a pulse that starts
        // and stops between two looks still gives both lines. As the motors are remembered as 0 /
        // 0 at first, an initial stop is not reported.
        for (; rumbleSeen_[port] < log.size(); ++rumbleSeen_[port]) {
            const auto [left, right] = log[rumbleSeen_[port]];
            // The plug-in sets the motors on every tick; only a change is felt.
            if (log[rumbleSeen_[port]] == motors_[port]) {
                continue;
            }
            motors_[port] = log[rumbleSeen_[port]];
            add("rumble", left == 0 && right == 0
                              ? "stops"
                              : "motors " + std::to_string(left) + " / " + std::to_string(right));
        }
    }
}

void Timeline::watchNotices() {
    // Only the change between shown and hidden counts. The notice's first line is read while it is
    // visible, since a dismissed one is reported without its text.
    if (noticeVisible() != noticeVisible_) {
        noticeVisible_ = noticeVisible();
        add("notice", noticeVisible_ ? "\"" + noticeLines()[0] + "\" shown" : "dismissed");
    }
    for (; messageBoxesSeen_ < host_.messageBoxes.size(); ++messageBoxesSeen_) {
        const standin::MessageBoxRecord& box = host_.messageBoxes[messageBoxesSeen_];
        add("message box", "\"" + box.title + "\": " + box.text);
    }
}

void Timeline::watchFlash() {
    const standin::World& world = host_.world;
    const int frame = host_.frameCount() - 1;
    if (part::flash_run::record.flashModeEnabled != flashOn_) {
        flashOn_ = part::flash_run::record.flashModeEnabled;
        add("flash", flashOn_ ? "on" : "off, " + runnerText(world));
        // No named state has this value, so when the mode has just been switched on, the state is
        // reported in the same frame. When it has just been switched off, the line above already
        // holds the last speed and position.
        flashState_ = -1;
        lastRunLine_ = frame;
    }
    if (!flashOn_) {
        return;
    }
    if (part::flash_run::record.flashState != flashState_) {
        flashState_ = part::flash_run::record.flashState;
        add("flash", std::string(flashStateName(flashState_)) + ", " + runnerText(world));
        lastRunLine_ = frame;
    } else if (frame - lastRunLine_ >= runLineEvery) {
        add("run", runnerText(world));
        lastRunLine_ = frame;
    }
}

} // namespace kv::sandbox
