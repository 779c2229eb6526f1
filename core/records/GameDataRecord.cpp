/*
 * Fills a record in two passes over its registered fields, shipped values first and stored ones
 * second, so the player's progress wins.
 */
#include "core/records/GameDataRecord.h"

#include "core/records/RecordFieldBase.h"

void GameDataRecord::LoadFromDict(const std::string& key, const engine::Json& entry) {
    key_ = key;
    if (entry.is_object())
        for (RecordFieldBase* field : fields_) {
            // A field absent from the entry keeps the value it had.
            auto it = entry.find(field->name());
            if (it != entry.end()) field->ReadShipped(*it);
        }
    LoadFromSavedData(key);
}

void GameDataRecord::LoadFromSavedData(const std::string& key) {
    if (key.empty()) return;
    for (RecordFieldBase* field : fields_) field->ReadStored(key + "_" + field->name());
}
