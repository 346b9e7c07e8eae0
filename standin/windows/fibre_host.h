#pragma once
// The host inside the stand-in ScriptHookV.dll: what Script Hook V does for a plug-in in the game,
// for the end-to-end tests under Wine.
//
// It runs the registered scriptMain on a Windows fibre of its own, resumed once per frame by the
// thread that runs the frames (which becomes a fibre itself) until scriptWait switches back;
// delivers keyboard events to the registered handler; dispatches natives by hash to the shared
// stand-in world and records every call frame by frame. Clocks, files, controllers and sound are
// the real Windows ones: the plug-in reaches them through its own Win32 back end.
#include "host/host_api.h"
#include "standin/native_host.h"
#include "standin/records.h"

#include <cstdint>
#include <vector>

namespace kv::standin {

class FibreHost final : public NativeHost {
  public:
    FibreHost();
    ~FibreHost() override;

    // The one host of the library, made on first use.
    static FibreHost& instance();

    // --- host functions ---
    void scriptRegister(void* module, host::ScriptMainFn scriptMain);
    void scriptUnregister(void* module);
    void keyboardHandlerRegister(host::KeyboardHandlerFn handler);
    void keyboardHandlerUnregister(host::KeyboardHandlerFn handler);
    // Switches back to the frame loop; the script resumes in the first frame at least ms later.
    void scriptWait(std::uint32_t ms);

    // --- frames and input, driven by the game process ---
    // Runs up to n frames, paced about frameMs apart in real time: each resumes the script until
    // it waits again. Returns how many ran; none while no script is registered.
    int runFrames(int n);
    static constexpr std::uint32_t frameMs = 16;
    void keyEvent(std::uint32_t key, bool isUpNow);
    bool scriptRegistered() const { return scriptMain_ != nullptr; }
    bool keyboardHandlerRegistered() const { return keyboardHandler_ != nullptr; }
    // Every call of the four register and unregister functions, in order, as the host received
    // it (kept across clearRecords).
    const std::vector<HostCallRecord>& registrations() const { return registrations_; }

    // --- records ---
    const std::vector<FrameRecord>& frames() const { return frames_; }
    void clearRecords();

  private:
    FrameRecord& recording() override;
    static void __stdcall scriptFibreMain(void* parameter);
    void dropScriptFibre();

    void* module_ = nullptr;
    host::ScriptMainFn scriptMain_ = nullptr;
    host::KeyboardHandlerFn keyboardHandler_ = nullptr;
    void* frameFibre_ = nullptr;  // the thread that runs the frames, as a fibre
    void* scriptFibre_ = nullptr; // runs scriptMain_
    bool scriptReturned_ = false;
    std::uint64_t wakeAt_ = 0;
    std::uint64_t lastFrameAt_ = 0;
    bool keyDown_[256] = {};

    std::vector<HostCallRecord> registrations_;
    std::vector<FrameRecord> frames_;
    FrameRecord outsideFrames_; // calls made outside any frame
};

} // namespace kv::standin
