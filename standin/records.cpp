/*
 * Turns what was recorded into text and lists that can be compared or searched, without changing
 * the records. A single call is formatted by the kinds its arguments were decoded with, and the
 * frame queries walk the calls in the order they were made and return copies. Registration calls
 * have their addresses replaced by letters, so their texts can match between runs although the
 * addresses differ.
 */
#include "standin/records.h"

#include <cstdio>

namespace kv::standin {

std::string NativeCallRecord::text() const {
    std::string out = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        const ArgValue& arg = args[i];
        // Room for the longest float: the largest one prints 39 digits, a point and six decimals,
        // 47 characters with a sign.
        char buffer[64];
        switch (arg.kind) {
        case 'i':
            out += std::to_string(arg.integer);
            break;
        case 'f':
            std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(arg.real));
            out += buffer;
            break;
        case 's':
            out += "\"" + arg.text + "\"";
            break;
        case 'p':
            // The address itself is left out, as it can differ from run to run.
            out += "&";
            break;
        // Undecoded words land here and show their raw bits: 10 prints as 0xA.
        default:
            std::snprintf(buffer, sizeof buffer, "0x%llX",
                          static_cast<unsigned long long>(arg.word));
            out += buffer;
            break;
        }
    }
    out += ")";
    if (!argCountRight()) {
        out += " [" + std::to_string(expectedArgCount) + " arguments expected]";
    }
    return out;
}

std::vector<std::string> FrameRecord::callNames() const {
    std::vector<std::string> names;
    for (const NativeCallRecord& call : calls) {
        names.push_back(call.name);
    }
    return names;
}

std::vector<std::string> FrameRecord::callTexts() const {
    std::vector<std::string> texts;
    for (const NativeCallRecord& call : calls) {
        texts.push_back(call.text());
    }
    return texts;
}

std::vector<NativeCallRecord> FrameRecord::callsOf(const std::string& name) const {
    std::vector<NativeCallRecord> matching;
    for (const NativeCallRecord& call : calls) {
        if (call.name == name) {
            matching.push_back(call);
        }
    }
    return matching;
}

// The pointer leads into texts, so it is valid only until that vector changes or the frame goes
// away.
const DrawnText* FrameRecord::findText(const std::string& contains) const {
    for (const DrawnText& text : texts) {
        if (text.text.find(contains) != std::string::npos) {
            return &text;
        }
    }
    return nullptr;
}

std::vector<std::string> registrationTexts(const std::vector<HostCallRecord>& calls) {
    // Shared by all the calls, so an address keeps its letter from one call to the next.
    std::vector<const void*> seen;
    std::vector<std::string> texts;
    for (const HostCallRecord& call : calls) {
        std::string text = call.function + "(";
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            const void* argument = call.arguments[i];
            text += i ? ", " : "";
            if (argument == nullptr) {
                text += "null";
                continue;
            }
            // The search ends at seen.size() for a new address, which is exactly the index it gets
            // when appended.
            std::size_t letter = 0;
            while (letter < seen.size() && seen[letter] != argument) {
                ++letter;
            }
            if (letter == seen.size()) {
                seen.push_back(argument);
            }
            // Letters start again after Z: the 27th address has index 26 and is named A.
            text += static_cast<char>('A' + letter % 26);
        }
        texts.push_back(text + ")");
    }
    return texts;
}

} // namespace kv::standin
