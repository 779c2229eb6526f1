#pragma once
// A field that lists other records (a car's paint items). It is filled from the data resource
// (and from a stored key list, should one exist); the game never changes it, so it has no
// write-through. StoreKeys writes the current keys, for tools that want a list to persist.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/RecordListBase.h"
#include "kits/gamedata/GDEDataManager.h"

template <class R>
class RecordList final : public RecordListBase {
public:
    using RecordListBase::RecordListBase;
    using Items = std::vector<std::shared_ptr<R>>;

    Items& items() { return items_; }
    const Items& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::shared_ptr<R>& operator[](size_t i) const { return items_[i]; }
    typename Items::const_iterator begin() const { return items_.begin(); }
    typename Items::const_iterator end() const { return items_.end(); }

    void StoreKeys() {
        std::vector<std::string> keys;
        for (auto& item : items_) keys.push_back(item ? item->Key() : std::string());
        StoreKeyList(keys);
    }

    void ReadShipped(const engine::Json& value) override {
        std::vector<std::string> keys;
        if (ShippedKeys(value, keys)) Build(keys);
    }
    void ReadStored(const std::string& storedKey) override {
        if (auto keys = StoredKeys(storedKey, R::SchemaName())) Build(*keys);
    }

private:
    void Build(const std::vector<std::string>& keys) {
        items_.clear();
        items_.reserve(keys.size());
        for (const std::string& key : keys) {
            std::shared_ptr<R> item;
            kits::GDEDataManager::TryGetCustom<R>(key, item);
            items_.push_back(std::move(item));
        }
    }

    Items items_;
};
