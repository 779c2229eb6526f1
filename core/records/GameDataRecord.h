#pragma once
// Base of every game-data record. A record is built from its entry in the data resource and then
// from the stored settings, which hold the player's progress one field at a time under
// "<Key>_<field>". Fields register themselves here in declaration order, which is the order both
// loads walk them in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"

class RecordFieldBase;

class GameDataRecord {
public:
    GameDataRecord() = default;
    virtual ~GameDataRecord() = default;
    // Fields point back at their record: a record is never copied, only fetched again.
    GameDataRecord(const GameDataRecord&) = delete;
    GameDataRecord& operator=(const GameDataRecord&) = delete;

    // The record key in the data resource; empty for a record that was not found.
    const std::string& Key() const { return key_; }
    virtual std::string_view Schema() const = 0;

    // Takes the key, the shipped values of the entry, then the stored values.
    void LoadFromDict(const std::string& key, const engine::Json& entry);
    // Replaces every field by its stored value where one exists. A keyless record has no stored
    // values of its own, so nothing is read for it.
    void LoadFromSavedData(const std::string& key);

    const std::vector<RecordFieldBase*>& fields() const { return fields_; }

private:
    friend class RecordFieldBase;
    std::string key_;
    std::vector<RecordFieldBase*> fields_;
};
