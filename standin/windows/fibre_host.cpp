#include "standin/windows/fibre_host.h"

#include <windows.h>

// GCC takes the segment read inside the inline GetCurrentFiber for an out-of-bounds access.
#pragma GCC diagnostic ignored "-Warray-bounds"

namespace kv::standin {

FibreHost::FibreHost() {
    defineBasicNatives(*this);
    defineDrawingNatives(*this);
    defineFlashNatives(*this);
}

FibreHost::~FibreHost() {
    dropScriptFibre();
}

FibreHost& FibreHost::instance() {
    static FibreHost host;
    return host;
}

namespace {

template <class Fn> const void* address(Fn fn) {
    return reinterpret_cast<const void*>(fn);
}

} // namespace

void FibreHost::scriptRegister(void* module, host::ScriptMainFn scriptMain) {
    registrations_.push_back({"scriptRegister", {module, address(scriptMain)}});
    // One script at a time: a new registration replaces the one before.
    dropScriptFibre();
    module_ = module;
    scriptMain_ = scriptMain;
    scriptReturned_ = false;
    wakeAt_ = 0;
}

void FibreHost::scriptUnregister(void* module) {
    registrations_.push_back({"scriptUnregister", {module}});
    if (module != module_) {
        return;
    }
    scriptMain_ = nullptr;
    module_ = nullptr;
    dropScriptFibre();
}

void FibreHost::keyboardHandlerRegister(host::KeyboardHandlerFn handler) {
    registrations_.push_back({"keyboardHandlerRegister", {address(handler)}});
    keyboardHandler_ = handler;
}

void FibreHost::keyboardHandlerUnregister(host::KeyboardHandlerFn handler) {
    registrations_.push_back({"keyboardHandlerUnregister", {address(handler)}});
    if (handler == keyboardHandler_) {
        keyboardHandler_ = nullptr;
    }
}

void FibreHost::scriptWait(std::uint32_t ms) {
    wakeAt_ = GetTickCount64() + ms;
    SwitchToFiber(frameFibre_);
}

void __stdcall FibreHost::scriptFibreMain(void* parameter) {
    auto* host = static_cast<FibreHost*>(parameter);
    host->scriptMain_();
    // scriptMain never returns in the game; if it does, the script simply stops being resumed.
    host->scriptReturned_ = true;
    for (;;) {
        SwitchToFiber(host->frameFibre_);
    }
}

void FibreHost::dropScriptFibre() {
    // The fibre is never the one running here: unregistering happens on the frame thread (from
    // the plug-in's unload), never from inside the script.
    if (scriptFibre_ != nullptr && GetCurrentFiber() != scriptFibre_) {
        DeleteFiber(scriptFibre_);
        scriptFibre_ = nullptr;
    }
}

int FibreHost::runFrames(int n) {
    int ran = 0;
    for (; ran < n && scriptMain_ != nullptr && !scriptReturned_; ++ran) {
        // Pace the frames like a game running at about 60 frames per second.
        const std::uint64_t due = lastFrameAt_ + frameMs;
        const std::uint64_t now = GetTickCount64();
        if (now < due) {
            Sleep(static_cast<DWORD>(due - now));
        }
        lastFrameAt_ = GetTickCount64();

        FrameRecord record;
        record.index = static_cast<int>(frames_.size());
        frames_.push_back(std::move(record));
        world.pendingText = DrawnText{};
        if (lastFrameAt_ < wakeAt_) {
            continue; // still waiting
        }
        if (frameFibre_ == nullptr) {
            frameFibre_ = IsThreadAFiber() ? GetCurrentFiber() : ConvertThreadToFiber(nullptr);
        }
        if (scriptFibre_ == nullptr) {
            scriptFibre_ = CreateFiber(0, &FibreHost::scriptFibreMain, this);
        }
        LARGE_INTEGER before{};
        LARGE_INTEGER after{};
        LARGE_INTEGER frequency{};
        QueryPerformanceCounter(&before);
        SwitchToFiber(scriptFibre_);
        QueryPerformanceCounter(&after);
        QueryPerformanceFrequency(&frequency);
        frames_.back().tickMicros = static_cast<double>(after.QuadPart - before.QuadPart) * 1e6 /
                                    static_cast<double>(frequency.QuadPart);
        world.stepFrame(frameMs);
    }
    return ran;
}

void FibreHost::keyEvent(std::uint32_t key, bool isUpNow) {
    if (keyboardHandler_ == nullptr) {
        return;
    }
    // The flags the game's window messages carry: a press after a press is an auto-repeat.
    bool& down = keyDown_[key & 0xFF];
    const bool wasDownBefore = down;
    down = !isUpNow;
    const auto scanCode = static_cast<std::uint8_t>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    keyboardHandler_(key, 1, scanCode, 0, 0, wasDownBefore ? 1 : 0, isUpNow ? 1 : 0);
}

void FibreHost::clearRecords() {
    frames_.clear();
    outsideFrames_ = FrameRecord{};
}

FrameRecord& FibreHost::recording() {
    return frames_.empty() ? outsideFrames_ : frames_.back();
}

} // namespace kv::standin
