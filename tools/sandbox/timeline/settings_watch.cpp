/*
 * Reports which settings differ from the last look at the file, by remembering its whole text and
 * the value of every key seen.
 */
#include "timeline/settings_watch.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace kv::sandbox {

std::vector<std::string> SettingsWatch::changes(const std::string& localPath) {
    std::ifstream file(localPath, std::ios::binary);
    // An unreadable file leaves the memory untouched, so once it can be read again only real
    // differences are reported.
    if (!file) {
        return {};
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (text == lastText_) {
        return {};
    }
    lastText_ = text;
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() == '[') {
            section = line;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = section + " " + line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // A new key is stored by emplace and reported; a known one only if its value differs. Keys
        // that vanish from the file are not reported.
        auto [known, fresh] = values_.emplace(key, value);
        if (fresh || known->second != value) {
            known->second = value;
            out.push_back(key + "=" + value);
        }
    }
    return out;
}

} // namespace kv::sandbox
