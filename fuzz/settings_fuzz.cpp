// The settings file: any bytes as the file, then the start-up's read and full save and a sequence
// of single-key writes and full saves. Every key must read back what was last written, and every
// line the plug-in does not own must survive.
//
// Input: the file's bytes first; the operations are taken from the end of the input (libFuzzer's
// FuzzedDataProvider takes integers from the back), so a plain INI file is a valid input on its
// own.
#include "fuzz_check.h"
#include "platform/platform.h"
#include "settings/file_encoding.h"
#include "settings/file_text.h"
#include "settings/ini_text.h"
#include "settings/setting_keys.h"
#include "settings/settings.h"
#include "standin/part_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kv::settingKeys;
using kv::fuzz::check;
using kv::fuzz::fail;

std::filesystem::path documents;

std::filesystem::path settingsFile() {
    return documents / "Kronavell" / "config" / "slowmo.ini";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        result.push_back(text.substr(pos, stop - pos));
        pos = stop + 1;
    }
    return result;
}

// A line the plug-in may change: one whose name (before any '=') is one of its keys, in any
// section. Every other line, section headers included, belongs to someone else.
bool mayBeOwned(std::string_view line) {
    const std::string_view name = trim(line.substr(0, line.find('=')));
    for (const auto& field : settingKeys) {
        if (sameName(name, field.key)) {
            return true;
        }
    }
    return false;
}

void checkKeyReadsBack(const std::string& file, std::size_t index, std::uint32_t expected) {
    const auto& field = settingKeys[index];
    const std::uint32_t read = kv::ini::readInt(file, field.section, field.key, -12345);
    if (read != expected) {
        fail(std::string("[") + field.section + "] " + field.key + " reads " +
             std::to_string(read) + ", last written " + std::to_string(expected));
    }
}

void checkEveryKeyReadsBack(const std::string& file) {
    for (std::size_t i = 0; i < settingKeys.size(); ++i) {
        checkKeyReadsBack(file, i, settingKeys[i].read(kv::settings));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    documents = kv::fuzz::scratchFolder("settings-fuzz");
    std::filesystem::create_directories(settingsFile().parent_path());
    ::setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::size_t operations = input.ConsumeIntegralInRange<std::size_t>(0, 8);
    struct Operation {
        std::size_t key;
        std::uint32_t value;
        bool fullSave;
    };
    std::vector<Operation> sequence;
    for (std::size_t i = 0; i < operations; ++i) {
        const auto choice = input.ConsumeIntegral<std::uint8_t>();
        sequence.push_back({choice % (settingKeys.size() + 1u),
                            input.ConsumeIntegral<std::uint32_t>(),
                            choice % (settingKeys.size() + 1u) == settingKeys.size()});
    }
    const std::string original = input.ConsumeRemainingBytesAsString();
    writeFile(settingsFile(), original);

    // The start-up: read every key with its built-in value as the default, then save them all.
    kv::resetSettingsForLoad();
    kv::buildSettingsPath();
    check(kv::settingsPath().has_value(), "the settings path is built");
    kv::loadSettings();
    kv::saveSettings();
    checkEveryKeyReadsBack(readFile(settingsFile()));

    for (const Operation& op : sequence) {
        if (op.fullSave) {
            kv::saveSettings();
            checkEveryKeyReadsBack(readFile(settingsFile()));
            continue;
        }
        const auto& field = settingKeys[op.key];
        // One key changed and written at once, as signed decimal text, the way every single-key
        // write of the plug-in stores it.
        field.write(kv::part::settings::record, op.value);
        const std::uint32_t stored = field.read(kv::settings);
        kv::setSettingsFileValue(field.section, field.key,
                                 std::to_string(static_cast<std::int32_t>(stored)));
        kv::storeSettingsFile();
        checkKeyReadsBack(readFile(settingsFile()), op.key, stored);
    }

    // Every line the plug-in does not own is still there, as many times as it was.
    const std::string before = kv::ini::decodeFile(original).text;
    const std::string after = kv::ini::decodeFile(readFile(settingsFile())).text;
    std::vector<std::string_view> remaining = lines(after);
    for (std::string_view line : lines(before)) {
        if (mayBeOwned(line)) {
            continue;
        }
        bool found = false;
        for (std::string_view& candidate : remaining) {
            if (candidate.data() != nullptr && candidate == line) {
                candidate = std::string_view();
                found = true;
                break;
            }
        }
        if (!found) {
            fail("a line the plug-in does not own was lost: \"" + std::string(line) + "\"");
        }
    }
    return 0;
}
