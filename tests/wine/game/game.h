#pragma once
// The game process's part: it loads Kronavell.asi with LoadLibraryA, as the game's script loader
// does, and the Windows loader brings in the ScriptHookV.dll beside this program, which the
// plug-in imports; it runs frames and sends keyboard events through the host, and unloads the
// plug-in with FreeLibrary. Its current folder is the game folder, so the plug-in finds its
// sounds there.
#include "standin/windows/runner_api.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv::wine {

// Virtual-key codes the scenarios press.
constexpr std::uint32_t keyJ = 74;         // toggle slow motion
constexpr std::uint32_t keyPadPlus = 107;  // slow down
constexpr std::uint32_t keyPadMinus = 109; // faster

// Real time to let pass before a key press so that every cooldown of the plug-in (the built-in
// key and menu cooldowns are 100 ms) has run out.
constexpr int cooldownMs = 300;

class Game {
  public:
    Game() = default;
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads a host library before the plug-in, as another plug-in loaded earlier may have: the
    // loader then binds the plug-in's imports to this one. The path must name a
    // ScriptHookV.dll. False when it cannot be loaded or lacks the game process's exports.
    bool loadHost(const std::wstring& path);
    HMODULE host() const { return host_; }
    // LoadLibraryA("Kronavell.asi"): the loader brings in the ScriptHookV.dll it imports (unless
    // one is loaded already), and the plug-in's own entry registers it with the host. The game
    // process then keeps a reference to that host, so it stays loaded until the process ends, as
    // in the game. Like Windows, and unlike Wine, it refuses the plug-in with error 127
    // (ERROR_PROC_NOT_FOUND) when the host lacks a name the plug-in imports from it. On failure
    // the error is in lastLoadError().
    bool loadPlugin();
    DWORD lastLoadError() const { return lastLoadError_; }
    // loadPlugin as a check, and a check that the host came with it; false when either failed.
    bool loadHostAndPlugin();
    // FreeLibrary of the plug-in, and a wait (of up to five seconds) until the library is gone:
    // its entry unregisters it. False when it did not go.
    bool unloadPlugin();

    bool scriptRegistered() const { return host_ && api_.scriptRegistered() != 0; }
    bool keyboardHandlerRegistered() const { return host_ && api_.keyboardRegistered() != 0; }

    // Runs n frames (about 16 ms each); returns how many the host ran.
    int runFrames(int n);
    // Runs frames until at least ms of real time have passed, so that every cooldown of the
    // plug-in shorter than that has run out.
    void runFor(int ms);
    void press(std::uint32_t key);
    void release(std::uint32_t key);
    // A hotkey press that acts exactly once: press, one frame, release. The hotkey acts in that
    // frame as long as the shared cooldown has run out (see runFor), and the release comes before
    // the next frame can repeat it.
    void tap(std::uint32_t key);
    // The player aims freely or locks on to a target (or neither) from the next frame on.
    void aim(bool freeAiming, bool lockedOn = false);

    // Frames run since the host was loaded; records of the last one (or of any by index).
    int frameCount() const;
    int lastFrame() const { return frameCount() - 1; }
    std::vector<std::string> calls(int frame) const;
    // Calls of every frame so far to natives the stand-in does not know ("?0x..."): a wrong hash.
    std::vector<std::string> unknownCalls() const;
    // Calls of every frame so far that pushed more or fewer arguments than the game reads.
    std::vector<std::string> miscountedCalls() const;
    std::vector<float> timeScales(int frame) const;
    // How long the plug-in's script ran in a frame, in microseconds.
    double tickMicros(int frame) const;
    // The host's register and unregister calls so far, addresses named by letters:
    // "scriptRegister(A, B)", ..., "keyboardHandlerUnregister(C)".
    std::vector<std::string> registrations() const;

  private:
    struct Api {
        decltype(&standinRunFrames) runFrames = nullptr;
        decltype(&standinKeyEvent) keyEvent = nullptr;
        decltype(&standinSetAiming) setAiming = nullptr;
        decltype(&standinScriptRegistered) scriptRegistered = nullptr;
        decltype(&standinKeyboardHandlerRegistered) keyboardRegistered = nullptr;
        decltype(&standinRegistrationText) registrationText = nullptr;
        decltype(&standinFrameCount) frameCount = nullptr;
        decltype(&standinCallCount) callCount = nullptr;
        decltype(&standinCallText) callText = nullptr;
        decltype(&standinTimeScaleCount) timeScaleCount = nullptr;
        decltype(&standinTimeScale) timeScale = nullptr;
        decltype(&standinTickMicros) tickMicros = nullptr;
    };
    // Binds the game process's calls to the host's standin* exports; false when one is missing.
    bool bindApi(HMODULE host);
    bool waitForPluginToGo();
    // The first name the plug-in imports from ScriptHookV.dll that the host lacks, or nothing.
    std::optional<std::string> missingImport(HMODULE host) const;

    HMODULE host_ = nullptr;
    HMODULE plugin_ = nullptr;
    DWORD lastLoadError_ = 0;
    Api api_;
};

// The folder of this program: the game folder's place of the plug-in and of ScriptHookV.dll.
std::filesystem::path programFolder();

// Formats a list for the checks' messages.
std::string listText(const std::vector<float>& values);
std::string listText(const std::vector<std::string>& values);

} // namespace kv::wine
