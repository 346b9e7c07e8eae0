// Threads for machines without Windows: real ones, held ones or none (see threads.h).
#include "backend/portable/threads.h"

#include "backend/portable/call_log.h"
#include "platform/platform.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kv::platform {

namespace {

struct Threads {
    std::mutex lock;
    ThreadStarts starts = ThreadStarts::never;
    std::vector<void (*)()> held;
    std::vector<std::thread> running;
    std::uint64_t heldSleepMs = 0;
    std::function<void(std::uint64_t)> heldSleepAction;
};

Threads& threads() {
    static Threads instance;
    return instance;
}

} // namespace

void setThreadStarts(ThreadStarts starts) {
    const std::lock_guard guard(threads().lock);
    threads().starts = starts;
    threads().held.clear(); // bodies kept under the old setting never run
    threads().heldSleepMs = 0;
    threads().heldSleepAction = nullptr;
}

void setHeldSleepAction(std::function<void(std::uint64_t sleptMs)> action) {
    const std::lock_guard guard(threads().lock);
    threads().heldSleepAction = std::move(action);
}

std::uint64_t heldSleepMs() {
    const std::lock_guard guard(threads().lock);
    return threads().heldSleepMs;
}

std::size_t runHeldThreads() {
    std::vector<void (*)()> bodies;
    {
        const std::lock_guard guard(threads().lock);
        bodies.swap(threads().held);
    }
    for (void (*body)() : bodies) {
        body();
    }
    return bodies.size();
}

void joinThreads() {
    std::vector<std::thread> running;
    {
        const std::lock_guard guard(threads().lock);
        running.swap(threads().running);
    }
    for (std::thread& thread : running) {
        thread.join();
    }
}

bool startThread(void (*body)()) {
    if (calllog::enabled()) {
        calllog::line("P startThread");
    }
    const std::lock_guard guard(threads().lock);
    switch (threads().starts) {
    case ThreadStarts::never:
        return false;
    case ThreadStarts::held:
        threads().held.push_back(body);
        return true;
    case ThreadStarts::real:
        threads().running.emplace_back(body);
        return true;
    }
    return false;
}

// A held body runs on the test's thread, which must not wait for a clock that only its own frames
// move: there the sleep returns at once.
void sleepMs(std::uint32_t ms) {
    bool held = false;
    std::function<void(std::uint64_t)> action;
    std::uint64_t slept = 0;
    {
        const std::lock_guard guard(threads().lock);
        held = threads().starts == ThreadStarts::held;
        if (held) {
            slept = threads().heldSleepMs += ms;
            action = threads().heldSleepAction;
        }
    }
    if (!held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    } else if (action) {
        action(slept);
    }
}

} // namespace kv::platform
