/*
 * Takes the place of XInput for the plug-in: readPad and writePad replace two of its imports, and
 * both answer from and record into the one global pad.
 */
#include "fake_pad.h"

#include "checks.h"

namespace kv::wine {

FakePad pad;

namespace {

constexpr DWORD notConnected = ERROR_DEVICE_NOT_CONNECTED;

DWORD WINAPI readPad(DWORD userIndex, XINPUT_STATE* state) {
    if (userIndex < XUSER_MAX_COUNT) {
        ++pad.reads[userIndex];
    }
    if (userIndex != 0 || !pad.connected) {
        return notConnected;
    }
    ZeroMemory(state, sizeof *state);
    state->Gamepad.wButtons = pad.buttons;
    return ERROR_SUCCESS;
}

DWORD WINAPI writePad(DWORD userIndex, XINPUT_VIBRATION* vibration) {
    if (userIndex != 0) {
        ++pad.writesElsewhere;
        return notConnected;
    }
    // Recorded even while disconnected, so writes to an absent pad show up too.
    pad.writes.emplace_back(vibration->wLeftMotorSpeed, vibration->wRightMotorSpeed);
    return pad.connected ? ERROR_SUCCESS : notConnected;
}

} // namespace

// Members are built in declaration order, game first, so the plug-in has been loaded when the
// patches ask for its module handle. The first frame runs only once both patches are active.
PadGame::PadGame()
    : ok_(game.loadHostAndPlugin()),
      readPatch_(GetModuleHandleW(L"Kronavell.asi"), "xinput9_1_0.dll", "XInputGetState",
                 reinterpret_cast<void*>(&readPad)),
      writePatch_(GetModuleHandleW(L"Kronavell.asi"), "xinput9_1_0.dll", "XInputSetState",
                  reinterpret_cast<void*>(&writePad)) {
    ok_ = ok_ && check(readPatch_.active() && writePatch_.active(),
                       "the plug-in imports XInputGetState and XInputSetState");
    if (ok_) {
        game.runFrames(1);
    }
}

} // namespace kv::wine
