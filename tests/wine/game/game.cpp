/*
 * Drives the plug-in through the host's standin* exports. Loading the plug-in finds or brings in
 * the host, and bindApi resolves the exports. From then on a non-null host_ is what the calls test
 * before they use the bound pointers; without a host they do nothing or return zero or an empty
 * list. Frames are run and keys sent through the host, and the calls and time scales of a frame
 * are then fetched from it by index. The searches for bad calls go over all frames so far.
 */
#include "game.h"

#include "checks.h"
#include "pe_imports.h"

#include <cstdio>
#include <sstream>

namespace kv::wine {

namespace {

template <class Fn> bool resolve(HMODULE module, const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return target != nullptr;
}

} // namespace

std::filesystem::path programFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

bool Game::loadHostAndPlugin() {
    // The order matters: loadPlugin also returns true when the host could not be bound, and the
    // second check catches that.
    return check(loadPlugin(), "Kronavell.asi loads") &&
           check(host_ != nullptr, "the loader brought in ScriptHookV.dll with it");
}

Game::~Game() {
    unloadPlugin();
    // The host stays loaded until the process ends, as in the game.
}

bool Game::bindApi(HMODULE host) {
    // host_ is set only when every export was found, which is why callers test host_ alone and not
    // each pointer.
    bool ok = true;
    ok &= resolve(host, "standinRunFrames", api_.runFrames);
    ok &= resolve(host, "standinKeyEvent", api_.keyEvent);
    ok &= resolve(host, "standinSetAiming", api_.setAiming);
    ok &= resolve(host, "standinScriptRegistered", api_.scriptRegistered);
    ok &= resolve(host, "standinKeyboardHandlerRegistered", api_.keyboardRegistered);
    ok &= resolve(host, "standinRegistrationText", api_.registrationText);
    ok &= resolve(host, "standinFrameCount", api_.frameCount);
    ok &= resolve(host, "standinCallCount", api_.callCount);
    ok &= resolve(host, "standinCallText", api_.callText);
    ok &= resolve(host, "standinTimeScaleCount", api_.timeScaleCount);
    ok &= resolve(host, "standinTimeScale", api_.timeScale);
    ok &= resolve(host, "standinTickMicros", api_.tickMicros);
    if (ok) {
        host_ = host;
    }
    return ok;
}

bool Game::loadHost(const std::wstring& path) {
    const HMODULE host = LoadLibraryW(path.c_str());
    return host != nullptr && bindApi(host);
}

std::optional<std::string> Game::missingImport(HMODULE host) const {
    const auto names = importedNames(programFolder() / L"Kronavell.asi", "ScriptHookV.dll");
    if (!names) {
        // An unreadable import table is reported as if it were a missing name, so loadPlugin
        // refuses the plug-in instead of loading it unchecked.
        return std::string("(the import table of Kronavell.asi cannot be read)");
    }
    for (const std::string& name : *names) {
        if (GetProcAddress(host, name.c_str()) == nullptr) {
            return name;
        }
    }
    return std::nullopt;
}

bool Game::loadPlugin() {
    lastLoadError_ = 0;
    // The loader binds the plug-in to a ScriptHookV.dll already in the process. Windows refuses
    // the plug-in when that host lacks one of its imports; Wine would bind a crashing stub.
    if (const HMODULE loaded = GetModuleHandleW(L"ScriptHookV.dll")) {
        if (const auto missing = missingImport(loaded)) {
            std::printf("  (the loader refuses Kronavell.asi: ScriptHookV.dll lacks %s)\n",
                        missing->c_str());
            lastLoadError_ = ERROR_PROC_NOT_FOUND;
            return false;
        }
    }
    plugin_ = LoadLibraryA("Kronavell.asi");
    if (plugin_ == nullptr) {
        lastLoadError_ = GetLastError();
        return false;
    }
    // The host the loader brought in, held so that it outlives the plug-in.
    HMODULE host = nullptr;
    // Flags of 0 make the call add a reference, unlike GetModuleHandleW. It is skipped when
    // loadHost has already bound a host, whose reference came from LoadLibraryW.
    if (host_ == nullptr && GetModuleHandleExW(0, L"ScriptHookV.dll", &host)) {
        bindApi(host);
    }
    return true;
}

bool Game::unloadPlugin() {
    if (plugin_ == nullptr) {
        return false;
    }
    // FreeLibrary only drops this reference, so the result also depends on the module leaving the
    // process. plugin_ is cleared before the wait, so a second call, such as the destructor's,
    // returns false without freeing twice.
    const bool freed = FreeLibrary(plugin_) != 0;
    plugin_ = nullptr;
    return freed && waitForPluginToGo();
}

bool Game::waitForPluginToGo() {
    // The plug-in's settings keeper holds the library for a quarter of a second after the last
    // frame; the unload completes (and the entry unregisters) when it ends.
    const ULONGLONG until = GetTickCount64() + 5000;
    while (GetModuleHandleW(L"Kronavell.asi") != nullptr) {
        if (GetTickCount64() > until) {
            return false;
        }
        Sleep(5);
    }
    return true;
}

int Game::runFrames(int n) {
    return host_ ? api_.runFrames(n) : 0;
}

void Game::runFor(int ms) {
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(ms);
    while (GetTickCount64() < until) {
        // Frames set the pace at about 16 ms each, so 300 ms is some 19 frames. When none ran, as
        // without a host, the sleep keeps the loop from spinning.
        if (runFrames(1) == 0) {
            Sleep(16);
        }
    }
}

void Game::press(std::uint32_t key) {
    if (host_) {
        // The second argument tells the direction: 0 for down, 1 for up.
        api_.keyEvent(key, 0);
    }
}

void Game::release(std::uint32_t key) {
    if (host_) {
        api_.keyEvent(key, 1);
    }
}

void Game::tap(std::uint32_t key) {
    press(key);
    runFrames(1);
    release(key);
}

double Game::tickMicros(int frame) const {
    return host_ ? api_.tickMicros(frame) : 0.0;
}

void Game::aim(bool freeAiming, bool lockedOn) {
    if (host_) {
        api_.setAiming(freeAiming ? 1 : 0, lockedOn ? 1 : 0);
    }
}

int Game::frameCount() const {
    return host_ ? api_.frameCount() : 0;
}

std::vector<std::string> Game::calls(int frame) const {
    std::vector<std::string> texts;
    if (!host_) {
        return texts;
    }
    const int count = api_.callCount(frame);
    for (int i = 0; i < count; ++i) {
        // Called twice: a null buffer gives only the length, then the text is copied with room for
        // its terminator. For a length of 5 the string is 6 long during the copy and is cut back
        // to 5.
        const int length = api_.callText(frame, i, nullptr, 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        api_.callText(frame, i, text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Game::registrations() const {
    std::vector<std::string> texts;
    // There is no count to ask for; a negative length marks the end of the list.
    for (int i = 0; host_ && api_.registrationText(i, nullptr, 0) >= 0; ++i) {
        const int length = api_.registrationText(i, nullptr, 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        api_.registrationText(i, text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Game::unknownCalls() const {
    std::vector<std::string> unknown;
    for (int frame = 0; frame < frameCount(); ++frame) {
        for (const std::string& call : calls(frame)) {
            // rfind from position 0 matches only at the start, so a question mark further on in
            // the text does not count.
            if (call.rfind("?", 0) == 0) {
                unknown.push_back(call);
            }
        }
    }
    return unknown;
}

std::vector<std::string> Game::miscountedCalls() const {
    std::vector<std::string> miscounted;
    for (int frame = 0; frame < frameCount(); ++frame) {
        for (const std::string& call : calls(frame)) {
            if (call.find(" arguments expected]") != std::string::npos) {
                miscounted.push_back(call);
            }
        }
    }
    return miscounted;
}

std::vector<float> Game::timeScales(int frame) const {
    std::vector<float> values;
    if (!host_) {
        return values;
    }
    const int count = api_.timeScaleCount(frame);
    for (int i = 0; i < count; ++i) {
        values.push_back(api_.timeScale(frame, i));
    }
    return values;
}

std::string listText(const std::vector<float>& values) {
    std::ostringstream out;
    // Nine significant digits tell any two floats apart: 0.1f prints as 0.100000001, while 0.5f
    // stays 0.5.
    out.precision(9);
    out << "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i ? ", " : "") << values[i];
    }
    out << "]";
    return out.str();
}

std::string listText(const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += (i ? ", " : "") + values[i];
    }
    return out + "]";
}

} // namespace kv::wine
