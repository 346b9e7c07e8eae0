#pragma once
// Extra exports of the stand-in ScriptHookV.dll through which the game process of the tests
// drives it: run frames, send keyboard events, read what the plug-in did. The real host has
// none of these. Plain C names, exported by their definitions, so the game process looks them up
// with GetProcAddress (it loads the host library at run time, as the game does) and declares its
// pointers with decltype.
#include <cstdint>

extern "C" {

// Runs up to count frames (about 16 ms apart); returns how many ran (0 while no script is
// registered).
int standinRunFrames(int count);
// Sends one keyboard event through the registered handler: a press, or a release when isUpNow.
void standinKeyEvent(std::uint32_t key, int isUpNow);
// The player aims freely (freeAiming) or locks on to a target (lockedOn) from the next frame on,
// until told otherwise: IS_PLAYER_FREE_AIMING and IS_PLAYER_TARGETTING_ANYTHING answer so.
void standinSetAiming(int freeAiming, int lockedOn);
// 1 while a script / a keyboard handler is registered, else 0.
int standinScriptRegistered();
int standinKeyboardHandlerRegistered();
// The host's register and unregister calls so far, as texts (registrationTexts of
// standin/records.h): copies the one at index into buffer as standinCallText does; returns its
// full length, or -1 when there is no such call.
int standinRegistrationText(int index, char* buffer, int size);

// Records: frames run since the last clear, and per frame the native calls as text ("NAME(arg,
// ...)", as FrameRecord::callTexts gives them) and the SET_TIME_SCALE values.
void standinClearRecords();
int standinFrameCount();
int standinCallCount(int frame);
// Copies the text of one call into buffer (cut to size - 1 characters, always terminated);
// returns the full length, or -1 when there is no such call.
int standinCallText(int frame, int index, char* buffer, int size);
int standinTimeScaleCount(int frame);
float standinTimeScale(int frame, int index);
// How long the script ran in a frame, in microseconds (0 for a frame it did not run in).
double standinTickMicros(int frame);

} // extern "C"
