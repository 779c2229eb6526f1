#pragma once
// One persisted field of a game-data record: it knows its record and its name, reads its shipped
// value from the record's entry and its stored value from the stored settings.
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"

class GameDataRecord;

class RecordFieldBase {
public:
    RecordFieldBase(GameDataRecord* owner, const char* name);
    virtual ~RecordFieldBase() = default;
    RecordFieldBase(const RecordFieldBase&) = delete;
    RecordFieldBase& operator=(const RecordFieldBase&) = delete;

    const char* name() const { return name_; }
    const GameDataRecord& owner() const { return *owner_; }

    // The value of this field in the record's entry.
    virtual void ReadShipped(const engine::Json& value) = 0;
    // The value stored under `storedKey`, with the current value as default.
    virtual void ReadStored(const std::string& storedKey) = 0;

protected:
    // The key this field is stored under; false, logged, for a record without a key, whose
    // changes stay in memory (it must not share stored values with every other missing record).
    bool StoredKey(std::string& out) const;
    const std::string& recordKey() const;

private:
    GameDataRecord* owner_;
    const char* name_;
};
