#pragma once
// The eight functions of ScriptHookV.dll as the host declares them: C++ functions in the global
// namespace with Windows types, whose MSVC-decorated names are the ones in ScriptHookV.def.
//
// MSVC decorates these declarations to exactly those names, so no more is needed there. GCC
// (MinGW) decorates C++ names the Itanium way, so under GCC each declaration carries its MSVC name
// as its assembler name; the quotes let the assembler take the '?' and '@' in it. The calls then
// go through the import library's thunks, which jump through the import table.
//
// The plug-in calls them (they are imported from ScriptHookV.dll); the stand-in host of the tests
// defines them.
#include <windows.h>

#if defined(_MSC_VER)
#define KV_SCRIPT_HOOK_NAME(decorated)
#else
#define KV_SCRIPT_HOOK_NAME(decorated) __asm__("\"" decorated "\"")
#endif

using ScriptHookMainFn = void (*)();
using ScriptHookKeyboardFn = void (*)(DWORD key, WORD repeats, BYTE scanCode, BOOL isExtended,
                                      BOOL isWithAlt, BOOL wasDownBefore, BOOL isUpNow);

void scriptRegister(HINSTANCE module, ScriptHookMainFn scriptMain)
    KV_SCRIPT_HOOK_NAME("?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z");
void scriptUnregister(HINSTANCE module)
    KV_SCRIPT_HOOK_NAME("?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z");
void keyboardHandlerRegister(ScriptHookKeyboardFn handler)
    KV_SCRIPT_HOOK_NAME("?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z");
void keyboardHandlerUnregister(ScriptHookKeyboardFn handler)
    KV_SCRIPT_HOOK_NAME("?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z");
void scriptWait(DWORD ms) KV_SCRIPT_HOOK_NAME("?scriptWait@@YAXK@Z");
void nativeInit(unsigned long long hash) KV_SCRIPT_HOOK_NAME("?nativeInit@@YAX_K@Z");
void nativePush64(unsigned long long word) KV_SCRIPT_HOOK_NAME("?nativePush64@@YAX_K@Z");
unsigned long long* nativeCall() KV_SCRIPT_HOOK_NAME("?nativeCall@@YAPEA_KXZ");
