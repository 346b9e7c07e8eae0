#pragma once
// What the soak checks after every frame.
#include "standin/host.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kv::soak {

class Checks {
  public:
    explicit Checks(const standin::Host& host) : host_(host) {}

    // The invariants of one frame: the menu selection inside the page, the time scale within 0 to
    // 100, every heading set within 0 to 360, no float argument that is not a number. Then, when
    // the settings file has changed since the last frame, that it parses and every key holds the
    // value in memory. The first failure, or nothing.
    std::optional<std::string> afterFrame();

    std::uint64_t framesChecked() const { return frames_; }
    std::uint64_t writesChecked() const { return writes_; }

  private:
    std::optional<std::string> frameInvariants() const;
    std::optional<std::string> settingsFile();

    const standin::Host& host_;
    std::string lastFile_;
    std::uint64_t frames_ = 0;
    std::uint64_t writes_ = 0;
};

} // namespace kv::soak
