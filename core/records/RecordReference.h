#pragma once
// A field that references another record (a car's applied paint, its unlock kind). It holds its
// own record object, built for the referenced key; assigning another object writes that object's
// key through at once, unless it is the very object already held.
#include <memory>
#include <string>

#include "core/records/RecordReferenceBase.h"
#include "kits/gamedata/GDEDataManager.h"
#include "kits/gamedata/GDEStoredValues.h"

template <class R>
class RecordReference final : public RecordReferenceBase {
public:
    using RecordReferenceBase::RecordReferenceBase;

    const std::shared_ptr<R>& get() const { return record_; }
    R* operator->() const { return record_.get(); }
    explicit operator bool() const { return record_ != nullptr; }

    RecordReference& operator=(std::shared_ptr<R> record) {
        Set(std::move(record));
        return *this;
    }
    // Identity, not key: another object of the same key is written again.
    void Set(std::shared_ptr<R> record) {
        if (record == record_) return;
        record_ = std::move(record);
        StoreReferenceKey(record_ ? record_->Key() : std::string());
    }

    void ReadShipped(const engine::Json& value) override {
        std::string key;
        if (!ShippedKey(value, key)) return;
        record_.reset();
        if (!key.empty()) kits::GDEDataManager::TryGetCustom<R>(key, record_);
    }

    void ReadStored(const std::string& storedKey) override {
        std::string held = record_ ? record_->Key() : std::string();
        std::string stored = kits::GDEStoredValues::GetString(storedKey, held);
        if (ShouldApplyStored(storedKey, stored, held, R::SchemaName()))
            kits::GDEDataManager::TryGetCustom<R>(stored, record_);
    }

private:
    std::shared_ptr<R> record_;
};
