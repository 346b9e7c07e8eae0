#pragma once
// The stand-in host: plays the part of Script Hook V and the game on machines without them.
//
// It "loads" the plug-in the way the real host does (the library entry registers the script and
// the keyboard handler), runs scriptMain on a script thread that hands control back and forth
// with the caller so that exactly one side runs at a time, owns a virtual clock, delivers
// keyboard events, holds four scriptable controllers, dispatches natives by hash to a small
// world, and records every native call, drawn text and rectangle, sound, message box and shell
// call, frame by frame.
#include "host/native.h"
#include "host/types.h"
#include "standin/native_host.h"
#include "standin/records.h"
#include "standin/world.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kv::standin {

struct Controller {
    bool connected = false;
    std::uint16_t buttons = 0;
    std::uint16_t leftMotor = 0;
    std::uint16_t rightMotor = 0;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> vibrationLog; // every set, in order
    // Every XInput call on this user index, answered or not (an empty slot counts too).
    std::uint64_t stateReads = 0;
    std::uint64_t vibrationWrites = 0;
};

class Host : public NativeHost {
  public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host the free host functions and the device back end talk to.
    static Host& current();

    // --- loading ---
    // Resets the plug-in's records to their at-load values and runs the library entry's attach.
    void load();
    // Runs the library entry's detach and ends the script thread. What stays registered is left
    // registered, as the real host leaves it: only the plug-in's own unregister calls remove it.
    void unload();
    // Hides one of the eight host functions from the plug-in (by its plain name), as an outdated
    // or broken host would.
    void hideExport(const std::string& name) { hiddenExports_.push_back(name); }
    bool scriptRegistered() const { return scriptMain_ != nullptr; }
    bool keyboardHandlerRegistered() const { return keyboardHandler_ != nullptr; }
    // Every call of scriptRegister, scriptUnregister, keyboardHandlerRegister and
    // keyboardHandlerUnregister, in order, as the host received it.
    std::vector<HostCallRecord> registrations;

    // --- frames ---
    // Runs n frames: each resumes the script until it yields (the first frame runs its start-up
    // too), then advances the clock by frameMs. Stops early while a message box is open.
    void runFrames(int n);
    int frameMs = 16;
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // The record of one frame; negative indices count from the end (-1: the last frame).
    const FrameRecord& frame(int index = -1) const;
    // Frame records so far; the sandbox reads them as they come.
    const std::vector<FrameRecord>& frames() const { return frames_; }

    // Runs n frames on the caller's own thread, with no script thread: the first frame runs the
    // start-up, every frame one tick, then the world and the clocks move on as in runFrames. A
    // message box is recorded but holds nothing. For tools that drive the plug-in in a tight loop
    // (fuzz targets, the soak, benchmarks); a host runs its frames one way or the other.
    void runFramesInline(int n);
    // Forgets the records of every frame but the last `keep`, and every sound, message box, shell
    // call, vibration and registration so far, so that a long run's memory stays flat.
    void forgetRecords(std::size_t keep = 1);

    // --- clocks ---
    void advanceClock(std::int32_t ms);
    // Moves the process clock alone, as a change of the system time moves the C runtime's clock
    // (a negative step sets it back); the tick count goes on undisturbed.
    void stepProcessClock(std::int32_t ms) {
        processClockMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(processClockMs) +
                                                   static_cast<std::uint32_t>(ms));
    }
    std::int32_t processClockMs = 0;
    std::uint32_t tickCount = 100000; // the system has been up for a while
    // Called on the script's side for every platform call the stand-in answers (clock reads,
    // controller reads), so a test can let time pass inside the start-up or a tick.
    std::function<void(const std::string& what)> onPlatformCall;

    // --- keyboard ---
    void keyEvent(std::uint32_t key, bool isUpNow, bool wasDownBefore = false,
                  bool isWithAlt = false);
    void pressKey(std::uint32_t key) { keyEvent(key, false); }
    void releaseKey(std::uint32_t key) { keyEvent(key, true, true); }

    // --- controllers ---
    std::array<Controller, 4> controllers;
    // Busy work done by every read of an empty slot, as Windows' XInput takes its time to find
    // that no controller answers; 0 (free) unless a benchmark wants that cost to show.
    std::uint32_t emptySlotReadWork = 0;

    // --- message box ---
    bool messageBoxOpen() const { return messageBoxOpen_; }
    // Closes the open message box and lets the script run on to the end of its frame.
    void closeMessageBox();
    std::vector<MessageBoxRecord> messageBoxes;

    // --- sounds and shell ---
    std::vector<SoundRecord> sounds;
    std::vector<ShellRecord> shellCalls;

    // --- natives ---
    // defineNative, world and the native-call functions come from NativeHost.

    // Host functions, reached through the free functions the plug-in is bound to.
    void scriptRegister(void* module, host::ScriptMainFn fn);
    void scriptUnregister(void* module);
    void keyboardHandlerRegister(host::KeyboardHandlerFn fn);
    void keyboardHandlerUnregister(host::KeyboardHandlerFn fn);
    void scriptWait(std::uint32_t ms);
    bool exportHidden(const std::string& name) const;

    // Device back end, called on the script's side.
    void platformCall(const std::string& what);
    void showMessageBox(const std::string& title, const std::string& text);
    void playWavImage(const std::uint8_t* image, std::size_t size);

  private:
    enum class Turn { host, script };
    void scriptThreadMain();
    void handOverToScript();   // host side: let the script run until it yields
    void yieldToHost();        // script side: hand control back and wait to be resumed
    void endFrameUnlessHeld(); // host side: the world and the clocks move on
    FrameRecord& recording() override;

    std::vector<std::string> hiddenExports_;
    void* module_ = nullptr;
    host::ScriptMainFn scriptMain_ = nullptr;
    host::KeyboardHandlerFn keyboardHandler_ = nullptr;

    std::thread scriptThread_;
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::host;
    bool terminating_ = false;
    bool scriptEnded_ = false;
    bool messageBoxOpen_ = false;
    bool startedInline_ = false;

    const std::uint8_t* playingImage_ = nullptr;
    std::size_t playingSize_ = 0;

    std::vector<FrameRecord> frames_;
    int framesForgotten_ = 0;
    FrameRecord startup_;
};

} // namespace kv::standin
