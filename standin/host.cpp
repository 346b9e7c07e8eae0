/*
 * Runs the plug-in's script in step with the caller: turn_, guarded by mutex_ and signalled
 * through turnChanged_, says which side may run. runFrames opens a frame record, aims the camera,
 * hands the turn to the script thread and closes the frame once the turn comes back.
 * runFramesInline does the same on the caller's own thread, calling the plug-in's start-up and
 * tick directly. Calls made meanwhile are stored in the record that recording picks.
 */
#include "standin/host.h"

#include "app/entry.h"
#include "app/script.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kv::standin {

namespace {

Host* currentHost = nullptr;

// Thrown inside the script thread to unwind it when the plug-in is unloaded.
struct ScriptTerminated {};

// The module handle the stand-in "loads" the plug-in under.
int pluginModule = 0;

} // namespace

Host::Host() {
    currentHost = this;
    defineBasicNatives(*this);
    defineDrawingNatives(*this);
    defineFlashNatives(*this);
    world.aimCamera();
}

Host::~Host() {
    // The script thread must be joined before the members go: destroying a std::thread that is
    // still joinable ends the process.
    unload();
    // A host constructed later has already taken this place, and must keep it when an older one
    // goes.
    if (currentHost == this) {
        currentHost = nullptr;
    }
}

Host& Host::current() {
    if (currentHost == nullptr) {
        throw std::logic_error("no stand-in host is running");
    }
    return *currentHost;
}

void Host::load() {
    // A fresh load: every part at its at-load values, no host bound yet.
    kv::resetForLoad();
    host::hostFunctions = host::HostFunctions{};
    kv::attachToHost(&pluginModule);
}

void Host::unload() {
    kv::detachFromHost(&pluginModule);
    if (scriptThread_.joinable()) {
        {
            std::unique_lock lock(mutex_);
            // Set under the same lock as the turn, so the script cannot wake without seeing it.
            // yieldToHost then throws instead of returning into the plug-in.
            terminating_ = true;
            turn_ = Turn::script;
        }
        turnChanged_.notify_all();
        // The lock is released by now; joining while holding it would deadlock, as the script
        // thread needs the mutex to wake and to finish.
        scriptThread_.join();
    }
    terminating_ = false;
    scriptEnded_ = false;
    messageBoxOpen_ = false;
    startedInline_ = false;
    turn_ = Turn::host;
}

void Host::scriptThreadMain() {
    {
        std::unique_lock lock(mutex_);
        // A new thread waits for its first turn. If that turn comes from unload, scriptMain_ is
        // never entered.
        turnChanged_.wait(lock, [this] { return turn_ == Turn::script; });
        if (terminating_) {
            scriptEnded_ = true;
            turn_ = Turn::host;
            turnChanged_.notify_all();
            return;
        }
    }
    try {
        scriptMain_();
    } catch (const ScriptTerminated&) {
    }
    std::unique_lock lock(mutex_);
    // Reached when scriptMain_ returns and when it is unwound. The turn must go back either way,
    // or a host waiting in handOverToScript would never wake.
    scriptEnded_ = true;
    turn_ = Turn::host;
    turnChanged_.notify_all();
}

void Host::handOverToScript() {
    std::unique_lock lock(mutex_);
    turn_ = Turn::script;
    turnChanged_.notify_all();
    // Waiting releases the mutex so that the script can take its turn; the predicate ignores
    // spurious wake-ups.
    turnChanged_.wait(lock, [this] { return turn_ == Turn::host; });
}

void Host::yieldToHost() {
    std::unique_lock lock(mutex_);
    turn_ = Turn::host;
    turnChanged_.notify_all();
    turnChanged_.wait(lock, [this] { return turn_ == Turn::script; });
    if (terminating_) {
        // Leaves through the plug-in's own frames, running their destructors, up to the catch in
        // scriptThreadMain.
        throw ScriptTerminated{};
    }
}

FrameRecord& Host::recording() {
    // Calls made before the first frame, such as during load, go to the start-up record.
    return frames_.empty() ? startup_ : frames_.back();
}

void Host::runFrames(int n) {
    // Tested again before each frame, because the script may unregister itself or open a message
    // box in the one just run.
    for (int i = 0; i < n && scriptMain_ != nullptr && !messageBoxOpen_; ++i) {
        FrameRecord record;
        record.index = static_cast<int>(frames_.size());
        frames_.push_back(std::move(record));
        world.pendingText = DrawnText{};
        world.aimCamera();
        // The thread starts with the first frame and lives on across later ones, each resuming it
        // where it last yielded.
        if (!scriptThread_.joinable()) {
            scriptThread_ = std::thread([this] { scriptThreadMain(); });
        }
        handOverToScript();
        endFrameUnlessHeld();
    }
}

void Host::runFramesInline(int n) {
    for (int i = 0; i < n && scriptMain_ != nullptr; ++i) {
        FrameRecord record;
        // Adding the forgotten frames keeps the numbering going: after ten frames and
        // forgetRecords(1), nine are forgotten and one is left, so the next index is 9 + 1 = 10.
        record.index = framesForgotten_ + static_cast<int>(frames_.size());
        frames_.push_back(std::move(record));
        world.pendingText = DrawnText{};
        world.aimCamera();
        // Start-up runs once; unload clears the flag so that a later load starts up again.
        if (!startedInline_) {
            startedInline_ = true;
            kv::startUp();
        }
        kv::tick();
        world.stepFrame(frameMs);
        advanceClock(frameMs);
    }
}

void Host::forgetRecords(std::size_t keep) {
    if (frames_.size() > keep) {
        const auto forgotten = static_cast<std::ptrdiff_t>(frames_.size() - keep);
        frames_.erase(frames_.begin(), frames_.begin() + forgotten);
        framesForgotten_ += static_cast<int>(forgotten);
    }
    startup_ = FrameRecord{};
    sounds.clear();
    messageBoxes.clear();
    shellCalls.clear();
    registrations.clear();
    for (Controller& pad : controllers) {
        pad.vibrationLog.clear();
    }
}

// A frame ends when the script yields; a message box holds it open until it is closed.
void Host::endFrameUnlessHeld() {
    if (!messageBoxOpen_) {
        world.stepFrame(frameMs);
        advanceClock(frameMs);
    }
}

const FrameRecord& Host::frame(int index) const {
    const int count = static_cast<int>(frames_.size());
    // With five frames, -1 becomes 4, the last one, while -6 becomes -1 and throws.
    const int at = index < 0 ? count + index : index;
    if (at < 0 || at >= count) {
        throw std::out_of_range("no such frame");
    }
    return frames_[static_cast<std::size_t>(at)];
}

void Host::advanceClock(std::int32_t ms) {
    // Both clocks wrap as the system's do.
    processClockMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(processClockMs) +
                                               static_cast<std::uint32_t>(ms));
    tickCount += static_cast<std::uint32_t>(ms);
}

void Host::keyEvent(std::uint32_t key, bool isUpNow, bool wasDownBefore, bool isWithAlt) {
    if (keyboardHandler_ != nullptr) {
        keyboardHandler_(key, 1, 0, 0, isWithAlt ? 1 : 0, wasDownBefore ? 1 : 0, isUpNow ? 1 : 0);
    }
}

void Host::closeMessageBox() {
    if (!messageBoxOpen_) {
        return;
    }
    // Cleared before the script resumes, so that a second box opened in the same frame sets it
    // again and endFrameUnlessHeld keeps the frame open.
    messageBoxOpen_ = false;
    handOverToScript();
    endFrameUnlessHeld();
}

namespace {

template <class Fn> const void* address(Fn fn) {
    return reinterpret_cast<const void*>(fn);
}

} // namespace

void Host::scriptRegister(void* module, host::ScriptMainFn fn) {
    registrations.push_back({"scriptRegister", {module, address(fn)}});
    module_ = module;
    scriptMain_ = fn;
}

// As the real host does, an unregister call removes only what it names.
void Host::scriptUnregister(void* module) {
    registrations.push_back({"scriptUnregister", {module}});
    if (module == module_) {
        scriptMain_ = nullptr;
        module_ = nullptr;
    }
}

void Host::keyboardHandlerRegister(host::KeyboardHandlerFn fn) {
    registrations.push_back({"keyboardHandlerRegister", {address(fn)}});
    keyboardHandler_ = fn;
}

void Host::keyboardHandlerUnregister(host::KeyboardHandlerFn fn) {
    registrations.push_back({"keyboardHandlerUnregister", {address(fn)}});
    if (fn == keyboardHandler_) {
        keyboardHandler_ = nullptr;
    }
}

void Host::scriptWait(std::uint32_t /*ms*/) {
    // The requested time is ignored: a wait of any length lasts until the next turn, and the clock
    // moves by frameMs per frame.
    yieldToHost();
}

bool Host::exportHidden(const std::string& name) const {
    for (const std::string& hidden : hiddenExports_) {
        if (hidden == name) {
            return true;
        }
    }
    return false;
}

void Host::platformCall(const std::string& what) {
    // Calling an empty std::function would throw, so the hook is optional.
    if (onPlatformCall) {
        onPlatformCall(what);
    }
}

void Host::showMessageBox(const std::string& title, const std::string& text) {
    // Recorded before the script is held, so the caller can read the box while it is open.
    messageBoxes.push_back({title, text});
    // With inline frames there is no script thread, so its id matches no running thread and the
    // box never holds.
    if (std::this_thread::get_id() != scriptThread_.get_id()) {
        return; // called by a test directly, outside the script: nothing to hold
    }
    messageBoxOpen_ = true;
    // The box is modal: the script waits here until the test closes it.
    yieldToHost();
}

void Host::playWavImage(const std::uint8_t* image, std::size_t size) {
    // The player reads the image it is playing right up to the moment a new sound cuts it off;
    // reading it here catches an image released too early.
    if (playingImage_ != nullptr) {
        // Volatile forces the reads to happen although the sum is not used.
        volatile std::uint8_t checksum = 0;
        for (std::size_t i = 0; i < playingSize_; ++i) {
            checksum = static_cast<std::uint8_t>(checksum + playingImage_[i]);
        }
        (void)checksum;
    }
    // Only the pointer is kept, so the caller must keep the image alive until the next sound has
    // begun; the sound record below has its own copy.
    playingImage_ = image;
    playingSize_ = size;
    sounds.push_back(SoundRecord{std::vector<std::uint8_t>(image, image + size)});
}

} // namespace kv::standin
