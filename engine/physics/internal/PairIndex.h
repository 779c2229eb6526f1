#pragma once
// Where each contact pair sits in a step's list, by pair key. Open addressing over slots that are
// kept from step to step: clearing only moves a stamp on, so a steady scene allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics_internal {

class PairIndex {
public:
    static constexpr uint32_t kMissing = ~0u;

    void clear();
    size_t size() const { return size_; }
    uint32_t find(uint64_t key) const;
    bool contains(uint64_t key) const { return find(key) != kMissing; }
    // The value stored for key; a new key stores `value` first and sets `inserted`.
    uint32_t insert(uint64_t key, uint32_t value, bool& inserted);
    void erase(uint64_t key);

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t value = 0;
        uint32_t stamp = 0;  // the slot is in use while this matches stamp_
    };
    size_t Home(uint64_t key) const;
    bool Used(const Slot& s) const { return s.stamp == stamp_; }
    void Grow();

    std::vector<Slot> slots_;  // a power of two long, at most half full
    size_t size_ = 0;
    uint32_t stamp_ = 1;
};

}  // namespace engine::physics_internal
