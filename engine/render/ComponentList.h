#pragma once
// The enabled components of one kind that a render system walks every frame. Removal is O(1)
// and safe while the list is being walked (callbacks may disable or add components): the slot is
// emptied at once and the list closes its gaps when no walk is running.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class ComponentList {
public:
    // `slot` lives in the component and tracks its index here; -1 while not listed.
    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(entries_.size());
        entries_.push_back({item, &slot});
    }
    void Remove(int& slot) {
        if (slot < 0 || slot >= static_cast<int>(entries_.size())) return;
        entries_[slot].item = nullptr;
        slot = -1;
        ++holes_;
        // Closing gaps is a pass over the list: many removals in a row (a scene switched off)
        // leave it to the next walk, or to when half the list is gaps.
        if (walking_ == 0 && holes_ * 2 > entries_.size()) Compact();
    }

    // Items added during the walk are visited by the next one.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i)
            if (T* item = entries_[i].item) f(item);
        if (--walking_ == 0 && holes_ > 0) Compact();
    }

    // The live items among positions [from, to) of the list (positions run to capacity()).
    template <class F>
    void ForEachIn(size_t from, size_t to, F&& f) {
        ++walking_;
        to = std::min(to, entries_.size());
        for (size_t i = from; i < to; ++i)
            if (T* item = entries_[i].item) f(item);
        if (--walking_ == 0 && holes_ > 0) Compact();
    }
    size_t capacity() const { return entries_.size(); }

    // Live items in the order they were added.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        out.reserve(entries_.size() - holes_);
        for (const Entry& e : entries_)
            if (e.item) out.push_back(e.item);
        return out;
    }
    size_t size() const { return entries_.size() - holes_; }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        T* item;
        int* slot;
    };
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].item) continue;
            entries_[kept] = entries_[i];
            *entries_[kept].slot = static_cast<int>(kept);
            ++kept;
        }
        entries_.resize(kept);
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine
