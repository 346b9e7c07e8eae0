#include "settings/file_keeper.h"

#include "platform/platform.h"
#include "settings/file_watch.h"

#include <atomic>
#include <memory>
#include <utility>

namespace kv {

namespace {

// The keeper looks every 10 ms, asks about the file's time about once a second of the game's
// process clock (as the last tick read it) and ends once a quarter of a second has passed with no
// tick and nothing to write.
constexpr std::uint32_t lookIntervalMs = 10;
constexpr std::uint32_t quietMsBeforeEnd = 250;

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
    EditedFile file;
    std::uint64_t handedOverBefore = 0; // how many texts the frame had handed over at the read
};

// Shared between the frame and the keeper: handed-over bytes, the edited file found, the game's
// clock, and the keeper's state. Each mailbox holds at most one item, taken whole by an exchange,
// so no side ever waits for the other.
struct Mailboxes {
    std::atomic<Job*> waiting{nullptr};
    std::atomic<Found*> found{nullptr};
    std::atomic<std::uint64_t> handedOver{0};
    std::atomic<std::uint64_t> writtenUpTo{0}; // the number of the last text whose write ended
    std::atomic<std::int32_t> nowMs{0};        // the process clock as the last tick read it
    std::atomic<std::uint32_t> keeper{0};      // keeperRuns | newsCame
};

Mailboxes mail;
// Set before a keeper starts and not changed while one may run.
std::string keptPath;
// No thread could be started: the frame writes and polls itself.
bool inLine = true;
// The frame's own hold on the newest text it handed over: a keeper ended in the middle of its
// write (by the process's end) cannot lose it.
Job lastHandedOver;

void write(const Job& job) {
    if (const std::optional<std::uint64_t> time = platform::replaceFile(keptPath, *job.bytes)) {
        noteSettingsFileWritten(*time);
    }
    mail.writtenUpTo.store(job.number);
}

// Writes the newest bytes waiting, if any; true when it wrote.
bool writeWaiting() {
    const std::unique_ptr<Job> job(mail.waiting.exchange(nullptr));
    if (job) {
        write(*job);
    }
    return job != nullptr;
}

// Whether the newest handed-over bytes are not yet written.
bool fileWritePending() {
    return !keptPath.empty() && lastHandedOver.number > mail.writtenUpTo.load();
}

// The file as somebody else left it, read when the watch saw a change; nothing when it saw none.
std::optional<EditedFile> readEdited(FileChange change) {
    if (change == FileChange::none) {
        return std::nullopt;
    }
    EditedFile edited;
    edited.gone = change == FileChange::gone;
    if (!edited.gone) {
        std::string bytes;
        edited.readable = platform::readFile(keptPath, bytes) != platform::FileRead::unreadable;
        edited.text = ini::decodeFile(bytes);
    }
    return edited;
}

// One look of the keeper: the newest waiting bytes are written; with none waiting, the file's
// time is asked about when a poll is due. True when it wrote.
bool look() {
    if (writeWaiting()) {
        return true;
    }
    const std::uint64_t handedOver = mail.handedOver.load();
    if (std::optional<EditedFile> edited =
            readEdited(settingsFileChangedElsewhere(keptPath, mail.nowMs.load()))) {
        delete mail.found.exchange(new Found{std::move(*edited), handedOver});
    }
    return false;
}

void keeperMain() {
    std::uint32_t quietMs = 0;
    for (;;) {
        // Bytes or a tick that come from here on are news at the end check below.
        const bool news = (mail.keeper.fetch_and(~newsCame) & newsCame) != 0;
        if (look() || news) {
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

void startFileKeeper(const std::string& path) {
    keptPath = path;
    inLine = false;
    bringNews();
}

void writeFileSoon(std::string bytes) {
    lastHandedOver.bytes = std::make_shared<const std::string>(std::move(bytes));
    lastHandedOver.number = mail.handedOver.load() + 1;
    mail.handedOver.store(lastHandedOver.number);
    delete mail.waiting.exchange(new Job(lastHandedOver));
    bringNews();
    if (inLine) {
        writeWaiting();
    }
}

std::optional<EditedFile> keepSettingsFile(std::int32_t nowMs) {
    if (keptPath.empty()) {
        return std::nullopt;
    }
    if (inLine) {
        writeWaiting();
        return readEdited(settingsFileChangedElsewhere(keptPath, nowMs));
    }
    mail.nowMs.store(nowMs);
    bringNews();
    const std::unique_ptr<Found> found(mail.found.exchange(nullptr));
    if (!found || found->handedOverBefore != mail.handedOver.load()) {
        return std::nullopt;
    }
    return std::move(found->file);
}

void settleFileWrites() {
    if (fileWritePending()) {
        delete mail.waiting.exchange(nullptr);
        write(lastHandedOver);
    }
}

void resetFileKeeper() {
    delete mail.waiting.exchange(nullptr);
    delete mail.found.exchange(nullptr);
    mail.handedOver.store(0);
    mail.writtenUpTo.store(0);
    lastHandedOver = Job{};
    mail.nowMs.store(0);
    mail.keeper.store(0);
    keptPath.clear();
    inLine = true;
}

} // namespace kv
