/*
 * Thin C wrappers that let a separate game process drive the one FibreHost and read back what it
 * recorded. Commands go straight to the host or its world, while queries look into the frames kept
 * since the last clear. A caller runs frames first, then asks for counts, then fetches texts or
 * values by index. No objects cross the boundary: texts are copied into the caller's buffer, and a
 * bad index yields a fixed value instead of an exception.
 */
#include "standin/windows/runner_api.h"

#include "standin/windows/fibre_host.h"

#include <algorithm>
#include <cstring>
#include <string>

using kv::standin::FibreHost;
using kv::standin::FrameRecord;

namespace {

// The pointer leads into the host's own vector, so it holds only until the next frame is added or
// the records are cleared; use it at once.
const FrameRecord* frameAt(int frame) {
    const auto& frames = FibreHost::instance().frames();
    if (frame < 0 || static_cast<std::size_t>(frame) >= frames.size()) {
        return nullptr;
    }
    return &frames[static_cast<std::size_t>(frame)];
}

// Copies text into buffer (cut to size - 1 characters, always terminated); returns its length.
int copyText(const std::string& text, char* buffer, int size) {
    // With a null buffer or a size of 0 nothing is written, yet the length still comes back, so a
    // caller can measure first. The size check also keeps size - 1 from going negative and
    // wrapping to a huge count. For 7 characters and size 5, 4 are copied, the terminator goes to
    // buffer[4] and 7 is returned.
    if (buffer != nullptr && size > 0) {
        const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return static_cast<int>(text.size());
}

} // namespace

extern "C" {

// Blocks while the host sleeps between frames. The thread that first resumes the script becomes
// the fibre scriptWait switches back to, so keep calling from that thread.
__declspec(dllexport) int standinRunFrames(int count) {
    return FibreHost::instance().runFrames(count);
}

__declspec(dllexport) void standinKeyEvent(std::uint32_t key, int isUpNow) {
    FibreHost::instance().keyEvent(key, isUpNow != 0);
}

__declspec(dllexport) void standinSetAiming(int freeAiming, int lockedOn) {
    FibreHost::instance().world.freeAiming = freeAiming != 0;
    FibreHost::instance().world.lockedOn = lockedOn != 0;
}

__declspec(dllexport) int standinScriptRegistered() {
    return FibreHost::instance().scriptRegistered() ? 1 : 0;
}

__declspec(dllexport) int standinKeyboardHandlerRegistered() {
    return FibreHost::instance().keyboardHandlerRegistered() ? 1 : 0;
}

// All texts are rebuilt on each call because an address gets its letter from where it first
// appears in the whole list; one record alone could not be named.
__declspec(dllexport) int standinRegistrationText(int index, char* buffer, int size) {
    const std::vector<std::string> texts =
        kv::standin::registrationTexts(FibreHost::instance().registrations());
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
        return -1;
    }
    return copyText(texts[static_cast<std::size_t>(index)], buffer, size);
}

// Frame numbers start again at 0 afterwards.
__declspec(dllexport) void standinClearRecords() {
    FibreHost::instance().clearRecords();
}

__declspec(dllexport) int standinFrameCount() {
    return static_cast<int>(FibreHost::instance().frames().size());
}

// An unknown frame gives 0, just like a frame without calls; standinFrameCount tells them apart.
__declspec(dllexport) int standinCallCount(int frame) {
    const FrameRecord* record = frameAt(frame);
    return record ? static_cast<int>(record->calls.size()) : 0;
}

// Calls made between two runs belong to the last frame run, since the host records into the newest
// one.
__declspec(dllexport) int standinCallText(int frame, int index, char* buffer, int size) {
    const FrameRecord* record = frameAt(frame);
    if (record == nullptr || index < 0 || static_cast<std::size_t>(index) >= record->calls.size()) {
        return -1;
    }
    return copyText(record->calls[static_cast<std::size_t>(index)].text(), buffer, size);
}

__declspec(dllexport) int standinTimeScaleCount(int frame) {
    const FrameRecord* record = frameAt(frame);
    return record ? static_cast<int>(record->timeScales.size()) : 0;
}

__declspec(dllexport) double standinTickMicros(int frame) {
    const FrameRecord* record = frameAt(frame);
    return record == nullptr ? 0.0 : record->tickMicros;
}

__declspec(dllexport) float standinTimeScale(int frame, int index) {
    const FrameRecord* record = frameAt(frame);
    if (record == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= record->timeScales.size()) {
        return -1.0f;
    }
    return record->timeScales[static_cast<std::size_t>(index)];
}

} // extern "C"
