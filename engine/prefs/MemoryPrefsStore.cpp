/*
 * Keeps the values in a hash map and undoes a transaction by snapshot: begin copies the whole map,
 * rollback moves the copy back, commit drops it.
 */
#include "engine/prefs/MemoryPrefsStore.h"

#include <utility>

namespace engine {

const PrefsValue* MemoryPrefsStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void MemoryPrefsStore::Set(std::string_view key, PrefsValue value) {
    // Look up first: overwriting an existing key (the common case) needs no key allocation.
    auto found = values_.find(key);
    if (found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void MemoryPrefsStore::Delete(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

// A second begin before the commit replaces the snapshot, so a rollback would then return only to
// that later point.
void MemoryPrefsStore::BeginTransaction() { beforeTransaction_ = values_; }

bool MemoryPrefsStore::CommitTransaction() {
    beforeTransaction_.reset();
    return true;
}

void MemoryPrefsStore::RollbackTransaction() {
    if (!beforeTransaction_) return;
    values_ = std::move(*beforeTransaction_);
    // Moving from the optional's value leaves it engaged; without this reset a second rollback
    // would overwrite the live values with a moved-from map.
    beforeTransaction_.reset();
}

}  // namespace engine
