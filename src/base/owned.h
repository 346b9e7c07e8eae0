#pragma once
// A record that one part owns. Everyone reads it through a const view that costs no call (the
// per-tick reads are many); only the part's own folder writes it, through `writable`.
//
// What is enforced, and how: C++ cannot keep a record from another folder of one program, so the
// rule is a convention per folder that scripts/check-layers.sh checks by name. It refuses
// part::<unit>::record (or any name under part::<unit>:: but owned), a namespace alias of
// part::<unit> and `using namespace` on a part anywhere outside the unit's folder, and a call of
// writable() outside a part's header. Within a folder, which unit writes which record is the
// ownership table of ARCHITECTURE.md, kept by review.
//
// Every part spells it the same way, in a namespace named after its unit:
//
//     namespace part::menu {
//     inline constinit Owned<MenuState> owned;               // the const view, for everyone
//     inline constexpr MenuState& record = writable(owned);  // the writable record
//     }
//
// scripts/check-layers.sh refuses `part::<unit>::` names other than `owned` outside the unit's
// folder; tests and tools (outside src/) use them to set a situation up.
namespace kv {

template <class Record> class Owned;
template <class Record> constexpr Record& writable(Owned<Record>& owned);

template <class Record> class Owned {
  public:
    constexpr Owned() = default;
    // A record whose values at load are not its members' own (the settings: built from their
    // table).
    constexpr explicit Owned(const Record& atLoad) : record(atLoad) {}

    constexpr const Record& operator*() const { return record; }
    constexpr const Record* operator->() const { return &record; }

  private:
    friend constexpr Record& writable<Record>(Owned<Record>& owned);
    Record record{};
};

template <class Record> constexpr Record& writable(Owned<Record>& owned) {
    return owned.record;
}

} // namespace kv
