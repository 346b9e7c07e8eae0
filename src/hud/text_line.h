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
#include <string_view>

namespace kv {

template <std::size_t Size> class TextLine {
  public:
    TextLine() = default;
    TextLine& text(const char* part) { return put(part, std::strlen(part)); }
    TextLine& text(std::string_view part) { return put(part.data(), part.size()); }
    // A literal: its length is known where it is written.
    template <std::size_t Length> TextLine& text(const char (&part)[Length]) {
        if (Length - 1 <= room()) {
            std::memcpy(buffer_ + used_, part, Length - 1); // a copy of a known size
            return grew(Length - 1);
        }
        return put(part, Length - 1);
    }
    template <class Integer> TextLine& integer(Integer value) {
        return grew(written(std::to_chars(buffer_ + used_, buffer_ + Size - 1, value)));
    }
    // Fixed notation with six decimals.
    TextLine& fixed(double value) {
        return grew(written(std::to_chars(buffer_ + used_, buffer_ + Size - 1, value,
                                          std::chars_format::fixed, 6)));
    }
    // The line so far, ended by a NUL.
    const char* c_str() {
        buffer_[used_] = '\0';
        return buffer_;
    }

  private:
    std::size_t room() const { return Size - 1 - used_; }
    TextLine& put(const char* part, std::size_t length) {
        length = std::min(length, room());
        std::memcpy(buffer_ + used_, part, length);
        return grew(length);
    }
    std::size_t written(std::to_chars_result result) const {
        return result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - (buffer_ + used_))
                                        : 0;
    }
    TextLine& grew(std::size_t length) {
        used_ += length;
        return *this;
    }

    // Only what is written is set: the buffer is not cleared first, as it is built on every tick.
    char buffer_[Size];
    std::size_t used_ = 0;
};

} // namespace kv
