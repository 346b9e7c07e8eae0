#pragma once
// A line of text built in a fixed buffer: what the HUD formats on every tick (the indicator's
// strength, the debug overlay's values) is put together here, so that drawing allocates nothing.
// Numbers are written as the C library's "%d", "%u" and "%f" write them; a line that outgrows the
// buffer is cut, and always ends in a NUL.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv {

template <std::size_t Size> class TextLine {
  public:
    TextLine& text(const char* part) {
        const std::size_t length = std::min(std::strlen(part), room());
        std::memcpy(buffer_ + used_, part, length);
        return grew(length);
    }
    TextLine& integer(std::int64_t value) {
        return grew(written(std::to_chars(buffer_ + used_, buffer_ + Size - 1, value)));
    }
    // Fixed notation with six decimals.
    TextLine& fixed(double value) {
        return grew(written(std::to_chars(buffer_ + used_, buffer_ + Size - 1, value,
                                          std::chars_format::fixed, 6)));
    }
    const char* c_str() const { return buffer_; }

  private:
    std::size_t room() const { return Size - 1 - used_; }
    std::size_t written(std::to_chars_result result) const {
        return result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - (buffer_ + used_))
                                        : 0;
    }
    TextLine& grew(std::size_t length) {
        used_ += length;
        buffer_[used_] = '\0';
        return *this;
    }

    char buffer_[Size] = {};
    std::size_t used_ = 0;
};

} // namespace kv
