#include "settings/file_keeper.h"

#include "settings/file_watch.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace kv {

// What the frame and the keeper thread share, and how each touches it:
//
// | variable       | what it holds                        | threads and how                      |
// |----------------|--------------------------------------|--------------------------------------|
// | `mail.waiting` | the newest text handed over          | frame puts, keeper takes: exchange   |
// | `mail.found`   | an edited file the keeper read       | keeper puts, frame takes: exchange   |
// | `mail.written` | the number of the newest text        | keeper and unload store, frame loads |
// |                | written                              |                                      |
// | `mail.lastTry` | how the last try to write went       | keeper and unload store, frame loads |
// | `mail.nowMs`   | the process clock as the last tick   | frame stores, keeper loads           |
// |                | read it                              |                                      |
// | `mail.keeper`  | whether a keeper runs, whether news  | frame fetch-or; keeper fetch-and and |
// |                | came                                 | compare-exchange                     |
// | `keptPath`,    | the file; whether the frame works in | frame writes them before a keeper    |
// | `inLine`       | line                                 | starts, never while one runs         |
//
// Everything else has one thread at a time: `lastHandedOver` is the frame's (and the unload's, once
// the frame is gone); `own` (the text being tried, the number of the last text taken) and the file
// watch are the keeper's (the frame's where no thread starts).

namespace {

// The keeper looks every 10 ms, asks about the file's time about once a second of the game's
// process clock (as the last tick read it) and ends once a quarter of a second has passed with no
// tick and no new text.
constexpr std::uint32_t lookIntervalMs = 10;
constexpr std::uint32_t quietMsBeforeEnd = 250;
// A write that failed is tried again at every look during its first second, then once a second.
constexpr std::int32_t eagerRetryMs = 1000;
constexpr std::int32_t slowRetryIntervalMs = 1000;
// The unload's last write waits this long in all for a file another program holds.
constexpr std::int32_t exitWaitMs = 100;

// The keeper's state word: whether one runs, and whether bytes or a tick came since it last
// looked. One word, so that a keeper ends only while nothing came, and the frame that brings
// something after that sees none running and starts the next.
constexpr std::uint32_t keeperRuns = 1;
constexpr std::uint32_t newsCame = 2;

struct Job {
    std::shared_ptr<const std::string> bytes;
    std::uint64_t number = 0; // the how-manieth text handed over
};

struct Found {
    FileContent file;
    std::uint64_t takenBefore = 0; // the number of the newest text the keeper had taken at the read
};

struct Mailboxes {
    std::atomic<Job*> waiting{nullptr};
    std::atomic<Found*> found{nullptr};
    std::atomic<std::uint64_t> written{0};
    std::atomic<platform::FileWrite> lastTry{platform::FileWrite::written};
    std::atomic<std::int32_t> nowMs{0};
    std::atomic<std::uint32_t> keeper{0}; // keeperRuns | newsCame
};

// The keeper's own: the newest text it took, until written; when its write first failed and was
// last tried.
struct KeeperOwn {
    std::unique_ptr<Job> unwritten;
    std::uint64_t takenUpTo = 0;
    std::int32_t firstFailMs = 0;
    std::int32_t lastTryMs = 0;
    bool failed = false;
};

Mailboxes mail;
std::string keptPath;
// No thread could be started: the frame writes and polls itself.
bool inLine = true;
// The frame's own hold on the newest text it handed over: a keeper ended in the middle of its
// write (by the process's end) cannot lose it.
Job lastHandedOver;
KeeperOwn own;

// A read-only file is the player's choice, and a missing folder is not made again after
// start-up: neither is tried again in a loop (a newer text tries once more). Anything else may
// pass in a moment.
bool triedAgainLater(platform::FileWrite outcome) {
    return outcome != platform::FileWrite::readOnly && outcome != platform::FileWrite::noFolder;
}

std::int32_t msSince(std::int32_t thenMs, std::int32_t nowMs) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(nowMs) -
                                     static_cast<std::uint32_t>(thenMs));
}

// Whether the text that failed is due another try; a clock set back makes it due.
bool retryDue(std::int32_t nowMs) {
    const std::int32_t failing = msSince(own.firstFailMs, nowMs);
    const std::int32_t sinceTry = msSince(own.lastTryMs, nowMs);
    return failing < eagerRetryMs || sinceTry >= slowRetryIntervalMs || failing < 0 || sinceTry < 0;
}

void tryToWrite(std::int32_t nowMs) {
    const platform::FileReplaced replaced = platform::replaceFile(keptPath, *own.unwritten->bytes);
    mail.lastTry.store(replaced.outcome);
    if (replaced.outcome == platform::FileWrite::written) {
        takeSettingsFileTimeAsSeen(replaced.time);
        mail.written.store(own.unwritten->number);
        own.unwritten.reset();
        return;
    }
    if (!triedAgainLater(replaced.outcome)) {
        own.unwritten.reset();
        return;
    }
    if (!own.failed) {
        own.failed = true;
        own.firstFailMs = nowMs;
    }
    own.lastTryMs = nowMs;
}

// Asks whether somebody else changed the file and reads it when they did. The time is taken as
// seen only when the read worked (or the file is gone): one that could not be read is read again
// at the next poll.
void pollForEdit(std::int32_t nowMs) {
    const FileLook look = settingsFileChangedElsewhere(keptPath, nowMs);
    if (look.change == FileChange::none) {
        return;
    }
    FileContent content;
    if (look.change == FileChange::edited) {
        content = readFileContent(keptPath);
    }
    if (content.read != platform::FileRead::unreadable) {
        takeSettingsFileTimeAsSeen(look.time);
    }
    delete mail.found.exchange(new Found{std::move(content), own.takenUpTo});
}

// One look: a newer text is taken and written; a text that could not be written is tried again
// when due; with nothing left to write, the file is polled for an edit (while a text waits, an
// edit would be written over anyway). True when it took a text.
bool look(std::int32_t nowMs) {
    if (Job* newer = mail.waiting.exchange(nullptr)) {
        own.unwritten.reset(newer);
        own.takenUpTo = newer->number;
        own.failed = false;
        tryToWrite(nowMs);
        return true;
    }
    if (own.unwritten && own.unwritten->number <= mail.written.load()) {
        own.unwritten.reset(); // the unload's last write wrote it
    }
    if (own.unwritten) {
        if (retryDue(nowMs)) {
            tryToWrite(nowMs);
        }
        return false;
    }
    pollForEdit(nowMs);
    return false;
}

void keeperMain() {
    std::uint32_t quietMs = 0;
    for (;;) {
        // Bytes or a tick that come from here on are news at the end check below.
        const bool news = (mail.keeper.fetch_and(~newsCame) & newsCame) != 0;
        if (look(mail.nowMs.load()) || news) {
            quietMs = 0;
        }
        platform::sleepMs(lookIntervalMs);
        quietMs += lookIntervalMs;
        std::uint32_t quiet = keeperRuns; // running, and nothing came since the look
        if (quietMs >= quietMsBeforeEnd && mail.keeper.compare_exchange_strong(quiet, 0)) {
            return;
        }
    }
}

// Tells the keeper that bytes or a tick came, starting one unless one runs; where none can start,
// the work stays on the frame.
void bringNews() {
    if (inLine || (mail.keeper.fetch_or(keeperRuns | newsCame) & keeperRuns) != 0) {
        return;
    }
    if (!platform::startThread(keeperMain)) {
        mail.keeper.store(0);
        inLine = true;
    }
}

} // namespace

FileContent readFileContent(const std::string& path) {
    FileContent content;
    std::string bytes;
    content.read = platform::readFile(path, bytes);
    content.text = ini::decodeFile(bytes);
    return content;
}

FileContent startFileKeeper(const std::string& path) {
    keptPath = path;
    inLine = false;
    // The time is asked before the read: an edit made in between is read again at the first poll.
    const std::optional<std::uint64_t> time = platform::fileWriteTime(path);
    FileContent content = readFileContent(path);
    if (content.read != platform::FileRead::unreadable) {
        takeSettingsFileTimeAsSeen(time);
    }
    bringNews();
    return content;
}

void writeFileSoon(std::string bytes) {
    if (keptPath.empty()) {
        return; // no file kept: nothing to write to
    }
    lastHandedOver.bytes = std::make_shared<const std::string>(std::move(bytes));
    ++lastHandedOver.number;
    delete mail.waiting.exchange(new Job(lastHandedOver));
    bringNews();
    if (inLine) {
        look(mail.nowMs.load());
    }
}

std::optional<FileContent> keepSettingsFile(std::int32_t nowMs) {
    if (keptPath.empty()) {
        return std::nullopt;
    }
    mail.nowMs.store(nowMs);
    bringNews();
    if (inLine) {
        look(nowMs);
    }
    const std::unique_ptr<Found> found(mail.found.exchange(nullptr));
    if (!found || found->takenBefore != lastHandedOver.number) {
        return std::nullopt;
    }
    return std::move(found->file);
}

FileWriteWait fileWriteWait() {
    return {lastHandedOver.number > mail.written.load(), mail.lastTry.load()};
}

void settleFileWrites() {
    if (keptPath.empty() || lastHandedOver.number <= mail.written.load()) {
        return;
    }
    delete mail.waiting.exchange(nullptr);
    const std::int32_t startMs = platform::processClockMs();
    std::int32_t sleptMs = 0;
    for (;;) {
        const platform::FileReplaced replaced =
            platform::replaceFile(keptPath, *lastHandedOver.bytes);
        mail.lastTry.store(replaced.outcome);
        if (replaced.outcome == platform::FileWrite::written) {
            mail.written.store(lastHandedOver.number);
            return;
        }
        // The wait is counted in sleeps and on the clock, whichever says more: a sleep may last
        // longer than asked, and a clock may stand still.
        const std::int32_t waitedMs =
            std::max(sleptMs, msSince(startMs, platform::processClockMs()));
        if (!triedAgainLater(replaced.outcome) ||
            waitedMs + static_cast<std::int32_t>(lookIntervalMs) > exitWaitMs) {
            return;
        }
        platform::sleepMs(lookIntervalMs);
        sleptMs += static_cast<std::int32_t>(lookIntervalMs);
    }
}

void resetFileKeeper() {
    delete mail.waiting.exchange(nullptr);
    delete mail.found.exchange(nullptr);
    mail.written.store(0);
    mail.lastTry.store(platform::FileWrite::written);
    mail.nowMs.store(0);
    mail.keeper.store(0);
    lastHandedOver = Job{};
    own = KeeperOwn{};
    keptPath.clear();
    inLine = true;
    resetSettingsFileWatch();
}

} // namespace kv
