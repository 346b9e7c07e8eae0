#pragma once
// An opt-in record of every call the plug-in makes across its two seams (natives and platform
// calls), kept to hold two builds against each other: the same run must give the same lines.
// It is off unless KRONAVELL_CALL_LOG names a folder; each process then appends to its own file
// there, named after its command line (without the program's folder), so that test processes run
// side by side never mix their lines. Texts are logged as they are, except that the documents
// folder of the run is written as "<documents>" (tests make a fresh one each).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kv::calllog {

namespace detail {

inline std::string fileName() {
    std::string name;
    std::FILE* cmdline = std::fopen("/proc/self/cmdline", "rb");
    if (cmdline == nullptr) {
        return "process";
    }
    bool first = true;
    std::string word;
    for (int c = std::fgetc(cmdline);; c = std::fgetc(cmdline)) {
        if (c == EOF || c == '\0') {
            if (first) {
                const std::size_t slash = word.find_last_of("/\\");
                word = slash == std::string::npos ? word : word.substr(slash + 1);
                first = false;
            }
            if (!name.empty()) {
                name += ' ';
            }
            name += word;
            word.clear();
            if (c == EOF) {
                break;
            }
            continue;
        }
        word += static_cast<char>(c);
    }
    std::fclose(cmdline);
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ' ' || c == '*' || c == ':') {
            c = '_';
        }
    }
    while (!name.empty() && name.back() == '_') {
        name.pop_back();
    }
    return name.substr(0, 200);
}

struct Log {
    std::FILE* file = nullptr;
    std::string documents;
};

// Whether the log is on, settled once at start-up: the test is a plain load on every platform
// call, which the benchmarks count with the tick.
inline const char* const folder = std::getenv("KRONAVELL_CALL_LOG");
inline const bool on = folder != nullptr && *folder != '\0';

// The file is opened on the first line, so that a process that makes no call leaves none.
inline Log& log() {
    static Log* instance = [] {
        auto* made = new Log;
        if (on) {
            const std::string path = std::string(folder) + "/" + fileName() + ".log";
            made->file = std::fopen(path.c_str(), "ab");
        }
        return made;
    }();
    return *instance;
}

} // namespace detail

inline bool enabled() {
    return detail::on;
}

// Remembers the run's documents folder, written as "<documents>" from then on.
inline void setDocumentsFolder(const std::string& folder) {
    if (enabled()) {
        detail::log().documents = folder;
    }
}

// A text with the documents folder replaced.
inline std::string text(std::string_view value) {
    std::string out(value);
    const std::string& documents = detail::log().documents;
    if (!documents.empty()) {
        for (std::size_t at = out.find(documents); at != std::string::npos;
             at = out.find(documents, at)) {
            out.replace(at, documents.size(), "<documents>");
        }
    }
    return out;
}

inline void line(const std::string& value) {
    if (enabled() && detail::log().file != nullptr) {
        std::fputs(value.c_str(), detail::log().file);
        std::fputc('\n', detail::log().file);
        std::fflush(detail::log().file);
    }
}

// One line naming a platform call and a number it was given or answered; kept out of line so that
// the calls it logs stay as light as without the log.
[[gnu::noinline, gnu::cold]] inline void numberLine(const char* call, long long value) {
    line(std::string("P ") + call + " " + std::to_string(value));
}

// FNV-1a of a byte image, to log a sound's samples in one word.
inline std::uint64_t imageHash(const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t hash = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

} // namespace kv::calllog
