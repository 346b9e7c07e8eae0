#pragma once
// A record that one part owns. Everyone reads it through a const view that costs no call (the
// per-tick reads are many); only the owner's writer, a type the owner defines in its private
// `name_state.h` (or its source file), can reach the writable record.
namespace kv {

template <class Record, class Writer> class Owned {
  public:
    constexpr const Record& operator*() const { return record; }
    constexpr const Record* operator->() const { return &record; }

  private:
    friend Writer;
    Record record{};
};

} // namespace kv
