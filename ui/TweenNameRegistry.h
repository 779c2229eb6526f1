#pragma once
// The registry of enabled named tweens of one component class, in the order they were enabled.
// It lives for the whole run and is shared by all scenes; each class gets its own, so a name
// registered with one tween class is never reached through another.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

template <class T>
class TweenNameRegistry {
public:
    // Adding an entry already present, or removing one that is absent, does nothing.
    static void Add(T* item) {
        if (!item || Contains(item)) return;
        Prune();
        entries_.push_back({engine::Ref<T>(item), nextOrder_++});
    }
    static void Remove(T* item) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->item.get() == item) {
                entries_.erase(it);
                return;
            }
    }
    static bool Contains(const T* item) {
        for (const Entry& e : entries_)
            if (e.item.get() == item) return true;
        return false;
    }
    static std::vector<T*> Items() {
        std::vector<T*> out;
        for (const Entry& e : entries_)
            if (T* t = e.item.get()) out.push_back(t);
        return out;
    }

    // Calls fn on every component named `name`: those registered when the walk began, in
    // registry order, then those enabled while it ran (a show can switch a root object on). The
    // walk works on copies, so a component that leaves the registry mid-walk makes nobody else
    // be skipped; each component is handled once.
    template <class F>
    static void ForEachNamed(std::string_view name, F&& fn) {
        if (name.empty()) return;
        std::vector<const T*> visited;
        std::uint64_t seenBefore = 0;
        for (;;) {
            std::vector<engine::Ref<T>> batch;
            for (const Entry& e : entries_)
                if (e.order >= seenBefore) batch.push_back(e.item);
            seenBefore = nextOrder_;
            if (batch.empty()) return;
            for (const engine::Ref<T>& ref : batch) {
                T* item = ref.get();
                if (!item || item->tweenName != name || Visited(visited, item)) continue;
                visited.push_back(item);
                fn(*item);
            }
        }
    }

    // The by-name operations every named tween class offers.
    static void SetShowNamed(std::string_view name) {
        ForEachNamed(name, [](T& t) { t.SetShow(); });
    }
    static void SetTargetNamed(std::string_view name) {
        ForEachNamed(name, [](T& t) { t.SetTarget(); });
    }
    static void SetHideNamed(std::string_view name) {
        ForEachNamed(name, [](T& t) { t.SetHide(); });
    }
    static bool IsTweeningNamed(std::string_view name) {
        return AnyNamed(name, [](const T& t) { return t.isTweening; });
    }

    template <class Pred>
    static bool AnyNamed(std::string_view name, Pred&& pred) {
        if (name.empty()) return false;
        for (const Entry& e : entries_)
            if (T* t = e.item.get(); t && t->tweenName == name && pred(*t)) return true;
        return false;
    }

private:
    struct Entry {
        engine::Ref<T> item;
        std::uint64_t order;
    };
    static bool Visited(const std::vector<const T*>& visited, const T* item) {
        for (const T* v : visited)
            if (v == item) return true;
        return false;
    }
    // Components of a world that went away without disabling them leave dead handles behind.
    static void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return !e.item; });
    }

    static inline std::vector<Entry> entries_;
    static inline std::uint64_t nextOrder_ = 0;
};
