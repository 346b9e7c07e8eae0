/*
 * Turns a native call's raw 64-bit words into typed arguments for its handler, and copies the
 * handler's result into the buffer the caller reads.
 */
#include "standin/native_host.h"
#include "standin/world.h"

#include <bit>
#include <cstring>

namespace kv::standin {

std::int32_t NativeContext::intArg(std::size_t index) const {
    // The value is in the low 32 bits; at throws when too few words were pushed.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(words_.at(index)));
}

float NativeContext::floatArg(std::size_t index) const {
    // Reinterprets the bits without converting: 0x3F800000 reads as 1.0.
    return std::bit_cast<float>(static_cast<std::uint32_t>(words_.at(index)));
}

std::string NativeContext::textArg(std::size_t index) const {
    const char* text = pointerArg<const char>(index);
    return text ? std::string(text) : std::string();
}

void NativeContext::returnInt(std::int32_t value) {
    // Clears the bytes the four-byte value does not cover.
    result_.fill(0);
    std::memcpy(result_.data(), &value, sizeof value);
}

void NativeContext::returnFloat(float value) {
    result_.fill(0);
    std::memcpy(result_.data(), &value, sizeof value);
}

void NativeContext::returnVector(const Vector3& value) {
    std::memcpy(result_.data(), &value, sizeof value);
}

World& NativeContext::world() const {
    return host.world;
}

} // namespace kv::standin
