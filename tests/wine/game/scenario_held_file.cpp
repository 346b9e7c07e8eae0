// The settings file while another process holds it open, as a virus scanner, a cloud-sync client
// or an editor does: a change made meanwhile reaches the file once it is free and no frame pays
// for the wait; an edit that cannot be read across a poll is read later and joined by the change
// made meanwhile; and a game that exits while the file is held is kept waiting a tenth of a second
// at most. The holder is a child process of the scenario.
#include "checks.h"
#include "child_process.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kv::wine {

namespace {

constexpr const char* holdMsVariable = "KRONAVELL_HOLD_MS";
constexpr const char* editVariable = "KRONAVELL_EDIT_TEXT";

// The player's own lines, kept through every write.
const std::string notes = "; my notes on the settings\r\n; keep them\r\n";

// The value below which the given share of the values lie.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double median(const std::vector<double>& values) {
    return percentile(values, 0.5);
}

// A holder child started with its hold's length (and the edit it writes, for edit-and-hold).
class Holder {
  public:
    Holder(const char* name, int holdMs, const std::string& edit = "") {
        SetEnvironmentVariableA(holdMsVariable, std::to_string(holdMs).c_str());
        SetEnvironmentVariableA(editVariable, edit.empty() ? nullptr : edit.c_str());
        child_.emplace(name);
        SetEnvironmentVariableA(holdMsVariable, nullptr);
        SetEnvironmentVariableA(editVariable, nullptr);
    }
    // True once the child holds the file.
    bool holding() { return child_->waitForSignal(10000); }
    bool ended() { return child_->waitForExit(10000) == 0; }

  private:
    std::optional<Child> child_;
};

int holdMs() {
    const char* text = std::getenv(holdMsVariable);
    return text != nullptr ? std::atoi(text) : 3000;
}

// Opens the settings file as another program would, tells the parent, holds it, lets it go.
void holdSettingsFile(DWORD access, DWORD share, const char* edit) {
    const auto documents = documentsFolder();
    if (!documents) {
        ExitProcess(1);
    }
    const HANDLE file = CreateFileW(settingsFile(*documents).c_str(), access, share, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ExitProcess(1);
    }
    if (edit != nullptr) {
        DWORD written = 0;
        const std::string text(edit);
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        SetEndOfFile(file);
        FlushFileBuffers(file);
    }
    signalParent();
    Sleep(static_cast<DWORD>(holdMs()));
    CloseHandle(file);
    ExitProcess(0);
}

bool timeScaleSeen(const Game& game, float scale) {
    const std::vector<float> scales = game.timeScales(game.lastFrame());
    return std::find(scales.begin(), scales.end(), scale) != scales.end();
}

// Frames for ms of real time, each one's script time kept.
void recordFrames(Game& game, int ms, std::vector<double>& times) {
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(ms);
    while (GetTickCount64() < until) {
        game.runFrames(1);
        times.push_back(game.tickMicros(game.lastFrame()));
    }
}

std::string micros(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f us", value);
    return text;
}

// One hold of the file with the player's changes made meanwhile: the frames it cost, and whether
// the changes reached the file once it was free.
struct HeldTry {
    std::vector<double> changes; // the frames of the changes made while the file was held
    std::vector<double> frames;  // every frame after them while it was still held
    bool ok = true;
};

// Try 0, 2, ... slows down last (the file ends at 95); try 1 speeds up last (back at 100).
HeldTry holdAndChange(Game& game, const std::filesystem::path& file, int attempt) {
    HeldTry result;
    const bool slowerLast = attempt % 2 == 0;
    Holder holder("hold-for-reading", 5000);
    if (!check(holder.holding(), "another process holds the file")) {
        result.ok = false;
        return result;
    }
    game.runFor(500); // the holder's start-up is over: it only waits now
    for (int i = 0; i < 5; ++i) {
        game.tap((i % 2 == 0) == slowerLast ? keyPadPlus : keyPadMinus);
        result.changes.push_back(game.tickMicros(game.lastFrame()));
        game.runFor(cooldownMs);
    }
    recordFrames(game, 2000, result.frames);
    const char* before = slowerLast ? "Timescale=100" : "Timescale=95";
    result.ok &= check(readFile(file).find(before) != std::string::npos,
                       "the file is not written while it is held");
    result.ok &= check(holder.ended(), "the holder let go");
    game.runFor(1500);
    result.ok &= checkEqual(readSetting(file, "Saved", "Timescale", -1), slowerLast ? 95u : 100u,
                            "the last change reached the file");
    result.ok &= check(readFile(file).find(notes) == 0, "with the player's own lines");
    return result;
}

} // namespace

// Children: hold the file and exit.

// Held without delete sharing: the file may be read but not replaced.
void holdForReading() {
    holdSettingsFile(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr);
}

// An editor that writes the file and keeps it open with no sharing at all.
void editAndHold() {
    holdSettingsFile(GENERIC_READ | GENERIC_WRITE, 0, std::getenv(editVariable));
}

// Slows down in its last frame, tells the parent and exits at once, the plug-in still loaded.
void signalExitAfterChange() {
    Game game;
    if (!game.loadHostAndPlugin()) {
        ExitProcess(1);
    }
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    signalParent();
    ExitProcess(0);
}

void heldFile() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const std::filesystem::path file = settingsFile(*documents);
    writeFile(file, notes + "[Startup]\r\nFirst Start=0\r\n[Saved]\r\nTimescale=100\r\n");
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    game.runFor(1000);
    std::vector<double> idle;
    recordFrames(game, 1500, idle);
    const double idleMedian = median(idle);
    const double idleWorst = *std::max_element(idle.begin(), idle.end());
    // The frame of a change costs more than an idle one (a save, a sound): the same change with
    // the file free is its measure.
    std::vector<double> freeChanges;
    for (int i = 0; i < 6; ++i) {
        game.runFor(cooldownMs);
        game.tap(i % 2 == 0 ? keyPadPlus : keyPadMinus);
        freeChanges.push_back(game.tickMicros(game.lastFrame()));
    }
    game.runFor(cooldownMs);
    std::printf("  idle frames: median %s, 90th percentile %s, worst %s\n",
                micros(idleMedian).c_str(), micros(percentile(idle, 0.9)).c_str(),
                micros(idleWorst).c_str());

    // Frames on this machine cost several times their median now and then, held file or not:
    // each is held against the idle frames at the same rank, the worst against the worst. A frame
    // that another process delayed (as a loaded build machine does) passes in another try; a cost
    // of the held file comes at every try.
    constexpr int tries = 3;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const HeldTry held = holdAndChange(game, file, attempt);
        if (!held.ok) {
            return;
        }
        const double heldWorst = *std::max_element(held.frames.begin(), held.frames.end());
        std::printf("  while held:  median %s, 90th percentile %s, worst %s\n",
                    micros(median(held.frames)).c_str(),
                    micros(percentile(held.frames, 0.9)).c_str(), micros(heldWorst).c_str());
        std::printf("  a change's frame (median): %s with the file free, %s with it held\n",
                    micros(median(freeChanges)).c_str(), micros(median(held.changes)).c_str());
        const bool framesWithin = median(held.frames) <= 2 * idleMedian &&
                                  percentile(held.frames, 0.9) <= 2 * percentile(idle, 0.9) &&
                                  heldWorst <= 2 * idleWorst;
        const bool changesWithin = median(held.changes) <= 2 * median(freeChanges);
        if ((framesWithin && changesWithin) || attempt == tries - 1) {
            check(
                framesWithin,
                "no frame while the file was held cost more than twice an idle frame of its rank");
            check(changesWithin,
                  "the change's frame cost at most twice the same change with the file free");
            return;
        }
        std::printf("  a frame cost more than twice its idle rank: held once more\n");
    }
}

void heldFileEdit() {
    const auto documents = freshDocuments();
    if (!documents) {
        return;
    }
    const std::filesystem::path file = settingsFile(*documents);
    writeFile(file, notes + "[Startup]\r\nFirst Start=0\r\n[Options]\r\nSlowmo Step=7\r\n"
                            "[Saved]\r\nTimescale=100\r\n");
    Game game;
    if (!game.loadHostAndPlugin()) {
        return;
    }
    game.runFor(1500);
    const std::string edited = notes +
                               "[Startup]\r\nFirst Start=0\r\n[Options]\r\nSlowmo Step=9\r\n"
                               "[Saved]\r\nTimescale=100\r\n";
    Holder holder("edit-and-hold", 2500, edited);
    if (!check(holder.holding(), "another process wrote the file and holds it")) {
        return;
    }
    game.runFor(1200); // a poll finds the edit and cannot read it
    game.tap(keyPadPlus);
    game.runFor(500);
    check(holder.ended(), "the holder let go");
    game.runFor(2500);

    checkEqual(readSetting(file, "Options", "Slowmo Step", -1), 9u, "the edit is in the file");
    checkEqual(readSetting(file, "Saved", "Timescale", -1), 93u,
               "and the change made meanwhile (100 less the old step)");
    check(readFile(file).find(notes) == 0, "with the player's own lines");
    // In memory: slow motion shows the time scale, and the next step takes the edited step.
    game.runFor(cooldownMs);
    game.tap(keyJ);
    game.runFrames(2);
    check(timeScaleSeen(game, 0.93f), "the change is in force");
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    game.runFrames(2);
    check(timeScaleSeen(game, 0.84f), "and so is the edit's step");
    checkEqual(writtenSetting(file, "Saved", "Timescale", 84), 84u, "saving goes on");
}

void heldFileAtExit() {
    const std::string before = notes + "[Startup]\r\nFirst Start=0\r\n[Saved]\r\nTimescale=100\r\n";
    // The time from the game's last frame to its end, with the file free and with it held.
    std::vector<double> free;
    std::vector<double> held;
    for (int run = 0; run < 10; ++run) {
        const bool hold = run % 2 == 1;
        const auto documents = freshDocuments();
        if (!documents) {
            return;
        }
        const std::filesystem::path file = settingsFile(*documents);
        writeFile(file, before);
        std::optional<Holder> holder;
        if (hold) {
            holder.emplace("hold-for-reading", 2500);
            if (!check(holder->holding(), "another process holds the file")) {
                return;
            }
        }
        Child game("signal-exit-after-change");
        if (!check(game.started() && game.waitForSignal(60000), "the game made its change")) {
            return;
        }
        const auto signalled = std::chrono::steady_clock::now();
        checkEqual(game.waitForExit(60000), DWORD{0}, "the game exited normally");
        (hold ? held : free)
            .push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                 signalled)
                           .count());
        if (hold) {
            check(holder->ended(), "the holder let go"); // before the next game starts
        }
        const std::string after = readFile(file);
        if (hold) {
            checkEqual(after, before, "the held file is the old one, whole");
        } else {
            check(after.find(notes) == 0 && after.find("Timescale=95") != std::string::npos,
                  "the free file is the new one, whole");
        }
    }
    std::printf("  exit after the last frame (median of 5): file free %.0f ms, held %.0f ms\n",
                median(free), median(held));
    // The plug-in waits a tenth of a second at most (the Linux tests count it exactly); measured
    // from outside, a busy machine's scheduling comes on top. A wait of a second still fails.
    check(median(held) <= median(free) + 200,
          "a held file keeps the exit less than a fifth of a second longer");
}

} // namespace kv::wine
