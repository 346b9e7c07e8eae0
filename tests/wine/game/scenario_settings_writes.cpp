// The settings file when the game ends at the worst moment. A game killed while the plug-in saves
// as fast as it can (a crash, the task ended) leaves a settings file that still holds every key and
// every line the player wrote into it; a change made in the last frame before the game exits
// normally, with or without unloading the plug-in first, is in the file. Each game runs as a child
// process of the scenario.
#include "checks.h"
#include "child_process.h"
#include "documents.h"
#include "game.h"
#include "scenarios.h"

#include <windows.h>

#include <random>

namespace kv::wine {

namespace {

// The player's own lines: 600 comment lines about as long as a line of notes.
std::string playersNotes() {
    std::string notes;
    for (int line = 1; line <= 600; ++line) {
        notes += "; note " + std::to_string(line) + ": what this setting does in my game\r\n";
    }
    return notes;
}

const std::string notes = playersNotes();

std::filesystem::path preparedFile(const std::string& settings) {
    const auto documents = freshDocuments();
    if (!documents) {
        return {};
    }
    const std::filesystem::path file = settingsFile(*documents);
    writeFile(file, notes + "[Startup]\r\nFirst Start=0\r\n" + settings);
    return file;
}

// Temporary files a write cut short left beside the settings file; removed as they are counted.
int removeLeftovers(const std::filesystem::path& file) {
    int left = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        if (entry.path() != file) {
            ++left;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
    return left;
}

// Every key and every line of the player's own is in the file.
std::string whatIsMissing(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    if (text.find(notes) != 0) {
        return "the player's lines";
    }
    for (const SettingsKey& entry : settingsKeys) {
        if (static_cast<std::int32_t>(readSetting(file, entry.section, entry.key, -12345)) ==
            -12345) {
            return std::string("[") + entry.section + "] " + entry.key;
        }
    }
    return "";
}

void runLastChangeChild(const char* child, int run) {
    const std::filesystem::path file = preparedFile("[Saved]\r\nTimescale=100\r\n");
    Child game(child);
    if (!check(game.started(), std::string(child) + " started")) {
        return;
    }
    checkEqual(game.waitForExit(60000), DWORD{0},
               std::string(child) + " " + std::to_string(run) + " exited normally");
    checkEqual(readSetting(file, "Saved", "Timescale", -1), 95u,
               std::string(child) + " " + std::to_string(run) + ": the last change is in the file");
    check(whatIsMissing(file).empty(), "and so is everything else");
    removeLeftovers(file);
}

} // namespace

// Children: each ends the process itself, so nothing of the Game object is torn down.

// Slows down in its last frame and exits at once, the plug-in still loaded.
void exitAfterChange() {
    Game game;
    if (!game.loadHostAndPlugin()) {
        ExitProcess(1);
    }
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    ExitProcess(0);
}

// Slows down in its last frame, unloads the plug-in and exits at once.
void unloadExitAfterChange() {
    Game game;
    if (!game.loadHostAndPlugin()) {
        ExitProcess(1);
    }
    game.runFor(cooldownMs);
    game.tap(keyPadPlus);
    FreeLibrary(GetModuleHandleW(L"Kronavell.asi"));
    ExitProcess(0);
}

// Saves "Timescale" every frame (slower, faster, slower...) until it is killed.
void saveLoop() {
    Game game;
    if (!game.loadHostAndPlugin()) {
        ExitProcess(1);
    }
    game.runFor(cooldownMs);
    for (int frame = 0;; ++frame) {
        const std::uint32_t key = frame % 2 == 0 ? keyPadPlus : keyPadMinus;
        game.tap(key);
        if (frame == 10) {
            signalParent();
        }
    }
}

void lastChangeAtExit() {
    for (int run = 1; run <= 5; ++run) {
        runLastChangeChild("exit-after-change", run);
        runLastChangeChild("unload-exit-after-change", run);
    }
}

void killMidSave() {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(0, 400);
    constexpr int kills = 40;
    int complete = 0;
    int midWrite = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const std::filesystem::path file = preparedFile("[Options]\r\nKey Cooldown=0\r\n");
        Child game("save-loop");
        if (!check(game.started() && game.waitForSignal(60000),
                   "game " + std::to_string(kill) + " saves")) {
            return;
        }
        Sleep(static_cast<DWORD>(delayMs(random)));
        game.kill();
        const std::string missing = whatIsMissing(file);
        if (!check(missing.empty(), "after kill " + std::to_string(kill) +
                                        " the file holds every key and line" +
                                        (missing.empty() ? "" : " (it lacks " + missing + ")"))) {
            continue;
        }
        ++complete;
        midWrite += removeLeftovers(file) > 0 ? 1 : 0;
    }
    std::printf("  %d of %d kills left the file whole; %d came in the middle of a write (a "
                "temporary file was left)\n",
                complete, kills, midWrite);
}

} // namespace kv::wine
