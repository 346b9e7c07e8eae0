// Holds the portable INI reader and writer (kv::ini) against the Windows private-profile
// functions, with Wine as the reference. For every file of the corpus:
//  1. each of the 27 keys reads the same through GetPrivateProfileIntA, GetPrivateProfileIntW
//     and kv::ini::readInt;
//  2. after the same writes through WritePrivateProfileStringW and kv::ini::setValue, each key
//     reads the same again, four ways: each reader on its own writer's file and on the other's;
//  3. the file held as the plug-in holds it (decoded once, read and changed as text, encoded once
//     to be written whole) reads the same, and its written bytes are those of the writes one by
//     one.
// Prints every difference and exits with 1 when there was one. With --show-text it also prints
// the two written files where their bytes differ (they may: only the values must agree).
#include "common/files.h"
#include "common/settings_table.h"
#include "corpus.h"
#include "settings/file_encoding.h"
#include "settings/ini_text.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kv::wine::readFile;
using kv::wine::settingsKeys;
using kv::wine::writeFile;

struct Key {
    std::string section;
    std::string key;
};

struct Write {
    std::string section;
    std::string key;
    std::string value;
};

// A default that no corpus file holds, so a missing key never passes for a present one.
constexpr std::int32_t defaultValue = 777;

std::vector<Key> keysToRead() {
    std::vector<Key> keys;
    for (const auto& entry : settingsKeys) {
        keys.push_back({entry.section, entry.key});
    }
    keys.push_back({"Brand New", "Key"});
    return keys;
}

// What the plug-in writes: a full save of every key, then single-key writes of the kind the
// slow-motion steps and the menu make, and a key in a section that is not in the file yet.
std::vector<Write> writes() {
    std::vector<Write> sequence;
    std::int64_t value = 3;
    for (const auto& entry : settingsKeys) {
        sequence.push_back({entry.section, entry.key, std::to_string(value)});
        value = value * 7 % 1000 - 300;
    }
    sequence.push_back({"Saved", "Timescale", "35"});
    sequence.push_back({"Options", "Volume", "-1"});
    sequence.push_back({"Brand New", "Key", "12"});
    return sequence;
}

std::wstring widen(const std::string& text) {
    std::wstring wide;
    for (char c : text) {
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    return wide;
}

std::uint32_t windowsRead(const std::filesystem::path& file, const Key& key) {
    return GetPrivateProfileIntW(widen(key.section).c_str(), widen(key.key).c_str(), defaultValue,
                                 file.wstring().c_str());
}

std::uint32_t windowsReadNarrow(const std::filesystem::path& file, const Key& key) {
    return GetPrivateProfileIntA(key.section.c_str(), key.key.c_str(), defaultValue,
                                 file.string().c_str());
}

std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\n') {
            out += "\\n\n        ";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c >= 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

class Probe {
  public:
    Probe(std::filesystem::path folder, bool showText)
        : folder_(std::move(folder)), showText_(showText) {}

    void run(const kv::wine::CorpusFile& corpusFile) {
        name_ = corpusFile.name;
        const std::size_t before = differences_;
        const std::filesystem::path windowsFile = folder_ / (name_ + ".ini");
        const std::filesystem::path portableFile = folder_ / (name_ + ".portable.ini");
        writeFile(windowsFile, corpusFile.text);

        for (const Key& key : keysToRead()) {
            const std::uint32_t wide = windowsRead(windowsFile, key);
            compare("read A", key, windowsReadNarrow(windowsFile, key), wide);
            compare("read", key,
                    kv::ini::readInt(corpusFile.text, key.section, key.key, defaultValue), wide);
        }

        kv::ini::FileText held = kv::ini::decodeFile(corpusFile.text);
        for (const Key& key : keysToRead()) {
            compare("held, read", key,
                    kv::ini::readNarrowInt(held.text, key.section, key.key, defaultValue),
                    windowsRead(windowsFile, key));
        }

        std::string portableText = corpusFile.text;
        for (const Write& write : writes()) {
            WritePrivateProfileStringW(widen(write.section).c_str(), widen(write.key).c_str(),
                                       widen(write.value).c_str(), windowsFile.wstring().c_str());
            portableText = kv::ini::setValue(portableText, write.section, write.key, write.value);
            held.text = kv::ini::setNarrowValue(held.text, write.section, write.key, write.value);
        }
        if (kv::ini::encodeFile(held) != portableText) {
            ++differences_;
            std::printf("  %s: the held text, written whole, differs from the writes one by one\n",
                        name_.c_str());
        }
        WritePrivateProfileStringW(nullptr, nullptr, nullptr, windowsFile.wstring().c_str());
        writeFile(portableFile, portableText);
        const std::string windowsText = readFile(windowsFile);

        for (const Key& key : keysToRead()) {
            const std::uint32_t reference = windowsRead(windowsFile, key);
            compare("written, read", key,
                    kv::ini::readInt(portableText, key.section, key.key, defaultValue), reference);
            compare("written by Windows, read portably", key,
                    kv::ini::readInt(windowsText, key.section, key.key, defaultValue), reference);
            compare("written portably, read by Windows", key, windowsRead(portableFile, key),
                    reference);
        }

        const bool sameText = windowsText == portableText;
        std::printf("%-34s %s%s\n", name_.c_str(), differences_ == before ? "agrees" : "DIFFERS",
                    sameText ? "" : " (written bytes differ)");
        if (showText_ && !sameText) {
            std::printf("    windows:  %s\n    portable: %s\n", printable(windowsText).c_str(),
                        printable(portableText).c_str());
        }
    }

    std::size_t differences() const { return differences_; }

  private:
    void compare(const char* what, const Key& key, std::uint32_t portable,
                 std::uint32_t reference) {
        if (portable == reference) {
            return;
        }
        ++differences_;
        std::printf("  %s: %s [%s] %s: %d, Windows %d\n", name_.c_str(), what, key.section.c_str(),
                    key.key.c_str(), static_cast<std::int32_t>(portable),
                    static_cast<std::int32_t>(reference));
    }

    std::filesystem::path folder_;
    bool showText_;
    std::string name_;
    std::size_t differences_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    const bool showText = argc > 1 && std::strcmp(argv[1], "--show-text") == 0;
    const std::filesystem::path folder = std::filesystem::current_path() / "ini-corpus";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);

    Probe probe(folder, showText);
    for (const kv::wine::CorpusFile& file : kv::wine::corpus()) {
        probe.run(file);
    }
    std::printf("%zu difference(s)\n", probe.differences());
    return probe.differences() == 0 ? 0 : 1;
}
