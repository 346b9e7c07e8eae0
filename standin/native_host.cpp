/*
 * Answers native calls in three steps: nativeInit names the hash and starts an empty argument
 * list, nativePush64 adds a word, and nativeCall decodes, logs and records the call before running
 * its handler. Handlers are found by the hash that defineNative takes from the game's table. The
 * pending call and the result buffer are shared state, so one call must be finished before the
 * next begins.
 */
#include "standin/native_host.h"

#include "backend/portable/call_log.h"
#include "standin/game_natives.h"

#include <cstdio>

namespace kv::standin {

void NativeHost::defineNative(std::string_view name, NativeHandler handler) {
    // Throws for a name the table lacks, so a misspelt definition fails at once. Defining a native
    // again replaces its handler.
    const GameNative& native = gameNative(name);
    natives_[native.hash] = NativeDefinition{std::string(native.name), std::string(native.argKinds),
                                             std::move(handler)};
}

void NativeHost::nativeInit(std::uint64_t hash) {
    pendingHash_ = hash;
    pendingWords_.clear();
}

void NativeHost::nativePush64(std::uint64_t word) {
    pendingWords_.push_back(word);
}

namespace {

// One native call as the call log holds it: the hash and every pushed word, a text argument as
// its text and an address argument (which differs from build to build) as "p".
void logCall(const NativeCallRecord& record) {
    if (!calllog::enabled()) {
        return;
    }
    // Room for a space, 16 hex digits and the terminator, the longest text written here.
    char word[24];
    std::snprintf(word, sizeof word, "%016llX", static_cast<unsigned long long>(record.hash));
    std::string line = std::string("N ") + word + " " + record.name;
    for (const ArgValue& arg : record.args) {
        if (arg.kind == 's') {
            line += " s\"" + calllog::text(arg.text) + "\"";
        } else if (arg.kind == 'p') {
            line += " p";
        } else {
            std::snprintf(word, sizeof word, " %016llX", static_cast<unsigned long long>(arg.word));
            line += word;
        }
    }
    calllog::line(line);
}

} // namespace

std::uint64_t* NativeHost::nativeCall() {
    // Cleared first, so an unknown native, or one whose handler returns nothing, reads as zero.
    result_.fill(0);
    NativeCallRecord record;
    record.hash = pendingHash_;
    const auto found = natives_.find(pendingHash_);
    if (found == natives_.end()) {
        char name[32];
        std::snprintf(name, sizeof name, "?0x%016llX",
                      static_cast<unsigned long long>(pendingHash_));
        record.name = name;
        // Without a definition the argument kinds are unknown, so the words are kept raw.
        for (std::uint64_t word : pendingWords_) {
            ArgValue value;
            value.word = word;
            record.args.push_back(value);
        }
        logCall(record);
        recording().calls.push_back(std::move(record));
        return result_.data();
    }
    const NativeDefinition& definition = found->second;
    record.name = definition.name;
    record.known = true;
    record.args.reserve(pendingWords_.size());
    // Kept beside the actual arguments so that a call with too many or too few can be told.
    record.expectedArgCount = definition.argKinds.size();
    NativeContext context(*this, pendingWords_, result_, recording());
    for (std::size_t i = 0; i < pendingWords_.size(); ++i) {
        ArgValue value;
        value.word = pendingWords_[i];
        // Words past the table's kinds are marked 'u' and left undecoded: three words against "if"
        // become i, f and u.
        value.kind = i < definition.argKinds.size() ? definition.argKinds[i] : 'u';
        switch (value.kind) {
        case 'i':
            value.integer = context.intArg(i);
            break;
        case 'f':
            value.real = context.floatArg(i);
            break;
        case 's':
            value.text = context.textArg(i);
            break;
        default:
            break;
        }
        record.args.push_back(std::move(value));
    }
    logCall(record);
    // Logging comes before this move, which empties the record. Storing it before the handler runs
    // keeps the call on record even if the handler throws.
    recording().calls.push_back(std::move(record));
    if (definition.handler) {
        definition.handler(context);
    }
    return result_.data();
}

std::optional<std::size_t> NativeHost::argumentCount(std::uint64_t hash) const {
    const auto found = natives_.find(hash);
    if (found == natives_.end()) {
        // An empty result means no such native is defined, unlike 0, which means one without
        // arguments.
        return std::nullopt;
    }
    return found->second.argKinds.size();
}

} // namespace kv::standin
