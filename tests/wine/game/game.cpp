#include "game.h"

#include "checks.h"

#include <sstream>

namespace kv::wine {

namespace {

template <class Fn> bool resolve(HMODULE module, const char* name, Fn& target) {
    target = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return target != nullptr;
}

} // namespace

bool Game::loadHostAndPlugin() {
    return check(loadHost(), "ScriptHookV.dll loads") && check(loadPlugin(), "Kronavell.asi loads");
}

Game::~Game() {
    unloadPlugin();
    // The host stays loaded until the process ends, as in the game.
}

bool Game::loadHost(const std::wstring& path) {
    host_ = LoadLibraryW(path.c_str());
    if (host_ == nullptr) {
        return false;
    }
    bool ok = true;
    ok &= resolve(host_, "standinRunFrames", api_.runFrames);
    ok &= resolve(host_, "standinKeyEvent", api_.keyEvent);
    ok &= resolve(host_, "standinScriptRegistered", api_.scriptRegistered);
    ok &= resolve(host_, "standinKeyboardHandlerRegistered", api_.keyboardRegistered);
    ok &= resolve(host_, "standinFrameCount", api_.frameCount);
    ok &= resolve(host_, "standinCallCount", api_.callCount);
    ok &= resolve(host_, "standinCallText", api_.callText);
    ok &= resolve(host_, "standinTimeScaleCount", api_.timeScaleCount);
    ok &= resolve(host_, "standinTimeScale", api_.timeScale);
    if (!ok) {
        host_ = nullptr;
    }
    return ok;
}

bool Game::loadPlugin() {
    plugin_ = LoadLibraryA("Kronavell.asi");
    return plugin_ != nullptr;
}

bool Game::unloadPlugin() {
    if (plugin_ == nullptr) {
        return false;
    }
    const bool freed = FreeLibrary(plugin_) != 0;
    plugin_ = nullptr;
    return freed;
}

int Game::runFrames(int n) {
    return host_ ? api_.runFrames(n) : 0;
}

void Game::runFor(int ms) {
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(ms);
    while (GetTickCount64() < until) {
        if (runFrames(1) == 0) {
            Sleep(16);
        }
    }
}

void Game::press(std::uint32_t key) {
    if (host_) {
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
        const int length = api_.callText(frame, i, nullptr, 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        api_.callText(frame, i, text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Game::unknownCalls() const {
    std::vector<std::string> unknown;
    for (int frame = 0; frame < frameCount(); ++frame) {
        for (const std::string& call : calls(frame)) {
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
