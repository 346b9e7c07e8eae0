#pragma once
// Watches the settings file and tells which keys a frame wrote.
#include <map>
#include <string>
#include <vector>

namespace kv::sandbox {

class SettingsWatch {
  public:
    // "[Options] Slowmo Step=6" for every key whose value differs from the last look, or that is
    // new; nothing when the file is unchanged or absent.
    std::vector<std::string> changes(const std::string& localPath);

  private:
    std::string lastText_;
    std::map<std::string, std::string> values_; // "[Section] Key" -> value
};

} // namespace kv::sandbox
