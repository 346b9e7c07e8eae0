/*
 * Plays a list of actions against the host, turning each into host calls, edits of the world and
 * timeline notes. Everything goes through act, and whatever makes game time pass ends in
 * runFrames, which steps the host one frame at a time so that the tracks, the timeline and the
 * file hold keep in step. Actions that need the plug-in running load it first through
 * startIfNeeded; the others, such as setting, place or wall, take effect without it, so a scenario
 * can prepare the world and the settings file before the first load.
 */
#include "scenario/runner.h"

#include "backend/portable/file_faults.h"
#include "backend/portable/local_path.h"
#include "menu/key_names.h"
#include "platform/platform.h"
#include "scenario/names.h"
#include "standin/file_edit.h"
#include "standin/part_state.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace kv::sandbox {

namespace {

Action verbOnly(Verb verb) {
    Action action;
    action.verb = verb;
    return action;
}

// Waits at least this long get a progress line.
constexpr int progressFrom = 600;

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

// The host and the timeline are kept by reference and must outlive the runner; the picture
// callbacks are moved in and owned here.
Runner::Runner(standin::Host& host, Timeline& timeline, Pictures pictures)
    : host_(host), timeline_(timeline), pictures_(std::move(pictures)) {}

void Runner::run(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        act(action);
    }
}

void Runner::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Read before the frame runs, because the time-scale sample must carry the clock the frame
        // ran with, not the one it left behind.
        const std::int32_t clock = host_.processClockMs;
        host_.runFrames(1);
        // Counted after the frame, so a hold of 3 frames covers three whole frames and the fourth
        // is the first to run without it.
        countDownFileHold();
        timeline_.observeFrame();
        track_.observeFrame(host_);
        scaleTrack_.observeFrame(host_, clock);
        // Checked after every single frame, so a box opened in the middle of a long wait is closed
        // before the next frame.
        if (host_.messageBoxOpen()) {
            timeline_.note("input", "the message box is closed with OK");
            host_.closeMessageBox();
        }
        // Progress depends on the length of this one call: 900 frames print at 300, 600 and 900,
        // while 599 print nothing.
        if (showProgress && count >= progressFrom && (i + 1) % 300 == 0) {
            std::fprintf(stderr, "  ... %d of %d frames\n", i + 1, count);
        }
    }
}

// Goes through act so that an implied start gets the same note and first frame as a written one.
// That frame comes on top of the caller's own: a scenario opening with "wait 12" runs 13.
void Runner::startIfNeeded() {
    if (!started_) {
        act(verbOnly(Verb::start));
    }
}

// Edits the settings file from outside the plug-in, as a user with a text editor would. It does
// not load the plug-in, so a setting placed before the start is already in the file when the
// plug-in loads.
void Runner::writeSetting(const Action& action) {
    const std::optional<std::string> documents = platform::documentsFolder();
    const std::string text =
        "[" + action.section + "] " + action.key + "=" + std::to_string(action.value);
    if (!documents) {
        timeline_.note("settings", text + " not written: there is no documents folder");
        return;
    }
    const std::string folder = *documents + "\\Kronavell\\";
    platform::createDirectory(folder);
    platform::createDirectory(folder + "config\\");
    const std::string file = folder + "config\\slowmo.ini";
    standin::editIniFile(file, action.section, action.key, std::to_string(action.value));
    if (started_) {
        // The sandbox's frames take no real time, so the plug-in's last write may carry the same
        // file time as this one: the edit is dated a second on, as an editor's would be.
        const std::filesystem::path local = platform::localPath(file);
        // The overloads taking an error code do not throw, so a file time that cannot be read or
        // set does not end the scenario.
        std::error_code ignored;
        std::filesystem::last_write_time(
            local, std::filesystem::last_write_time(local, ignored) + std::chrono::seconds(1),
            ignored);
    }
    timeline_.note("settings", text + " written by hand" +
                                   (started_ ? " (the plug-in reads it within a second)" : ""));
    timeline_.observeSettingsQuietly();
}

// The hold starts now and lasts while the next lines run, so a change can be made under it.
void Runner::holdSettingsFile(const Action& action) {
    const std::optional<std::string> file = settingsPath();
    if (!file) {
        timeline_.note("settings", "no settings file to hold: there is no documents folder");
        return;
    }
    // The duration becomes frames at the present frame length, so a later frame-ms line does not
    // change how many frames the hold lasts. A second hold replaces the count that was left.
    fileHeldFrames_ = action.duration.frames(host_.frameMs);
    heldFile_ = *file;
    timeline_.note("settings", std::string("another program holds the file for the next ") +
                                   std::to_string(fileHeldFrames_) + " frames (" +
                                   (action.on ? "it may be read, not replaced"
                                              : "it may be neither read nor replaced") +
                                   ")");
    platform::holdFile(heldFile_,
                       action.on ? platform::FileHold::writes : platform::FileHold::everything);
}

void Runner::countDownFileHold() {
    // The left-hand test keeps the count at 0 when nothing is held; the file is let go only on the
    // step from 1 to 0, hence once per hold.
    if (fileHeldFrames_ > 0 && --fileHeldFrames_ == 0) {
        platform::holdFile(heldFile_, platform::FileHold::none);
        timeline_.note("settings", "the other program lets the file go");
    }
}

void Runner::act(const Action& action) {
    standin::World& world = host_.world;
    switch (action.verb) {
    case Verb::say:
        timeline_.say(action.text);
        break;
    case Verb::heading:
        timeline_.heading(action.text);
        break;
    case Verb::setting:
        writeSetting(action);
        break;
    case Verb::start:
        // A second start becomes a restart, so the host unloads the running plug-in before loading
        // it again.
        if (started_) {
            act(verbOnly(Verb::restart));
            break;
        }
        host_.load();
        started_ = true;
        timeline_.note("plug-in",
                       std::string("loaded: script ") +
                           (host_.scriptRegistered() ? "registered" : "NOT registered") +
                           ", keyboard handler " +
                           (host_.keyboardHandlerRegistered() ? "registered" : "NOT registered"));
        runFrames(1);
        break;
    case Verb::restart:
        host_.unload();
        host_.load();
        // A restart may be the first action of a scenario; without this the next startIfNeeded
        // would load the plug-in a second time.
        started_ = true;
        // Comes before the first frame of the new load, so that frame is not observed against what
        // the timeline held from the previous one.
        timeline_.forgetPlugin();
        timeline_.note("plug-in", "restarted");
        runFrames(1);
        break;
    case Verb::wait:
        startIfNeeded();
        runFrames(action.duration.frames(host_.frameMs));
        break;
    case Verb::press: {
        startIfNeeded();
        const int frames = action.duration.frames(host_.frameMs);
        timeline_.note("input",
                       std::string("press ") + keyName(action.code) +
                           (frames > 1 ? " for " + std::to_string(frames) + " frames" : ""));
        host_.pressKey(action.code);
        runFrames(frames);
        // The key goes up after the last frame, so the plug-in first runs with it up in whichever
        // later action runs frames.
        host_.releaseKey(action.code);
        break;
    }
    // No frames run here: the key stays down through the following actions until a release names
    // it.
    case Verb::hold:
        startIfNeeded();
        timeline_.note("input", std::string("hold ") + keyName(action.code));
        host_.pressKey(action.code);
        break;
    case Verb::release:
        startIfNeeded();
        timeline_.note("input", std::string("release ") + keyName(action.code));
        host_.releaseKey(action.code);
        break;
    case Verb::pad: {
        startIfNeeded();
        const int frames = action.duration.frames(host_.frameMs);
        timeline_.note("input",
                       "controller " + padButtonNames(action.code) +
                           (frames > 1 ? " for " + std::to_string(frames) + " frames" : ""));
        host_.controllers[0].buttons = static_cast<std::uint16_t>(action.code);
        runFrames(frames);
        // Clears all buttons of the first controller, whichever were set before.
        host_.controllers[0].buttons = 0;
        break;
    }
    case Verb::controller:
        host_.controllers[0].connected = action.on;
        timeline_.note("input", action.on ? "controller plugged in" : "controller unplugged");
        break;
    case Verb::control:
        // Zero stands for letting go, so a control cannot be held at the value 0.
        if (action.value == 0) {
            world.releaseControl(action.group, action.control);
        } else {
            world.holdControl(action.group, action.control, action.value);
        }
        timeline_.note(
            "input",
            "control " + std::to_string(action.group) + ":" + std::to_string(action.control) + " " +
                (action.value == 0 ? "released" : "held at " + std::to_string(action.value)));
        break;
    case Verb::camera:
        world.cameraYaw = action.numbers[0];
        break;
    case Verb::view:
        world.viewMode = action.value;
        break;
    case Verb::place:
        world.position = {action.numbers[0], action.numbers[1], action.numbers[2]};
        // The player is set down at rest; speed left over from before the move would otherwise
        // carry on at the new place. The heading changes only if a fourth number was given.
        world.velocity = {};
        world.speed = 0.0f;
        if (action.numbers.size() > 3) {
            world.heading = action.numbers[3];
        }
        timeline_.note("scene", "the player stands at (" + number(action.numbers[0]) + ", " +
                                    number(action.numbers[1]) + ", " + number(action.numbers[2]) +
                                    ")");
        break;
    case Verb::wall: {
        const std::vector<float>& n = action.numbers;
        // The two corners may come in any order, and the smaller of each pair goes first: corners
        // (5, 0, 3) and (1, 2, 0) give a box from (1, 0, 0) to (5, 2, 3).
        world.scene.boxes.push_back({std::min(n[0], n[3]), std::min(n[1], n[4]),
                                     std::min(n[2], n[5]), std::max(n[0], n[3]),
                                     std::max(n[1], n[4]), std::max(n[2], n[5])});
        timeline_.note("scene", "a wall from (" + number(n[0]) + ", " + number(n[1]) + ", " +
                                    number(n[2]) + ") to (" + number(n[3]) + ", " + number(n[4]) +
                                    ", " + number(n[5]) + ")");
        break;
    }
    case Verb::ground:
        world.scene.groundZ = action.numbers[0];
        break;
    case Verb::water:
        world.scene.waterZ = action.numbers[0];
        timeline_.note("scene", "water up to " + number(action.numbers[0]));
        break;
    case Verb::basin: {
        const std::vector<float>& n = action.numbers;
        // Only the rectangle's corners are sorted; the fifth number is the bottom height and is
        // passed on as it is.
        world.scene.basins.push_back({std::min(n[0], n[2]), std::min(n[1], n[3]),
                                      std::max(n[0], n[2]), std::max(n[1], n[3]), n[4]});
        break;
    }
    case Verb::lake: {
        const std::vector<float>& n = action.numbers;
        world.scene.lakes.push_back({std::min(n[0], n[2]), std::min(n[1], n[3]),
                                     std::max(n[0], n[2]), std::max(n[1], n[3]), n[4]});
        timeline_.note("scene", "a lake with its surface at " + number(n[4]));
        break;
    }
    case Verb::shoot:
        startIfNeeded();
        timeline_.note("input", "the player fires");
        world.shooting = true;
        runFrames(action.duration.frames(host_.frameMs));
        world.shooting = false;
        break;
    case Verb::aim:
        // Both flags are set from one value, 1 for free aim and 2 for lock-on, so they are never
        // on together and any other value clears both.
        world.freeAiming = action.value == 1;
        world.lockedOn = action.value == 2;
        timeline_.note("input", action.value == 1   ? "the player aims"
                                : action.value == 2 ? "the player locks on to a target"
                                                    : "the player stops aiming");
        break;
    case Verb::frameMs:
        // Durations are turned into frames when their action runs, so this also changes how many
        // frames later waits given in time take.
        host_.frameMs = action.value;
        break;
    case Verb::gameLanguage:
        host_.world.gameLanguage = action.value;
        timeline_.note("game", "the game's language is now " + std::to_string(action.value));
        break;
    case Verb::hitch: {
        // Must come before the frame length is changed, or an implied start would spend its first
        // frame at the hitch's length.
        startIfNeeded();
        timeline_.note("input", "a hitch of " + std::to_string(action.value) + " ms");
        const int saved = host_.frameMs;
        host_.frameMs = action.value;
        runFrames(1);
        host_.frameMs = saved;
        break;
    }
    case Verb::holdFile:
        // Loading first keeps the start-up frame outside the hold, so it is neither blocked nor
        // counted.
        startIfNeeded();
        holdSettingsFile(action);
        break;
    case Verb::screenshot:
        // The picture shows the host's last frame, and starting makes sure there is one.
        startIfNeeded();
        // Calling an empty std::function throws, so a run without pictures only leaves a note.
        if (pictures_.screenshot) {
            const std::string file = pictures_.screenshot(action.text, host_.frame(), world);
            written_.push_back(file);
            timeline_.note("screenshot", file);
        } else {
            timeline_.note("screenshot", action.text + " (not taken: no pictures in this run)");
        }
        break;
    case Verb::plot:
        if (pictures_.plot) {
            const std::string file = pictures_.plot(action.text, track_.samples(), world.scene);
            written_.push_back(file);
            timeline_.note("plot", file + " (" + std::to_string(track_.samples().size()) +
                                       " frames of Flash mode)");
        } else {
            timeline_.note("plot", action.text + " (not drawn: no pictures in this run)");
        }
        // Copied before the clear so that latestRun still has a path to show until new samples
        // arrive. This happens without pictures too, so each plot line begins a new path either
        // way.
        plotted_ = track_.samples();
        track_.clear();
        break;
    case Verb::plotTimeScale:
        if (pictures_.timeScalePlot) {
            const std::string file = pictures_.timeScalePlot(action.text, scaleTrack_.samples());
            written_.push_back(file);
            timeline_.note("plot", file + " (" + std::to_string(scaleTrack_.samples().size()) +
                                       " frames of the time scale)");
        } else {
            timeline_.note("plot", action.text + " (not drawn: no pictures in this run)");
        }
        // Unlike the Flash run, these samples are not kept: after this line scaleTrack() is empty
        // until the next frame.
        scaleTrack_.clear();
        break;
    }
}

} // namespace kv::sandbox
