#include "engine/physics/internal/PairIndex.h"

#include <algorithm>

namespace engine::physics_internal {

size_t PairIndex::Home(uint64_t key) const {
    // Fibonacci hashing: the packed registration orders differ mostly in their low bits.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

void PairIndex::clear() {
    size_ = 0;
    if (++stamp_ == 0) {
        // Wrapped round: stamps from long ago would read as in use again.
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

uint32_t PairIndex::find(uint64_t key) const {
    if (slots_.empty()) return kMissing;
    size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!Used(s)) return kMissing;
        if (s.key == key) return s.value;
    }
}

uint32_t PairIndex::insert(uint64_t key, uint32_t value, bool& inserted) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    size_t mask = slots_.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!Used(s)) {
            s = Slot{key, value, stamp_};
            ++size_;
            inserted = true;
            return value;
        }
        if (s.key == key) {
            inserted = false;
            return s.value;
        }
    }
}

void PairIndex::erase(uint64_t key) {
    if (slots_.empty()) return;
    size_t mask = slots_.size() - 1;
    size_t hole = Home(key);
    for (;; hole = (hole + 1) & mask) {
        if (!Used(slots_[hole])) return;
        if (slots_[hole].key == key) break;
    }
    // Later entries of the run move back into the hole unless that would put them before their
    // home slot; lookups then never meet a gap inside a run.
    for (size_t j = (hole + 1) & mask; Used(slots_[j]); j = (j + 1) & mask) {
        size_t home = Home(slots_[j].key);
        bool staysPut = hole < j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut) continue;
        slots_[hole] = slots_[j];
        hole = j;
    }
    slots_[hole].stamp = stamp_ - 1;
    --size_;
}

void PairIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(16, old.size() * 2), Slot{});
    size_ = 0;
    for (const Slot& s : old) {
        if (!Used(s)) continue;
        bool inserted;
        insert(s.key, s.value, inserted);
    }
}

}  // namespace engine::physics_internal
