/*
 * Turns list values into record keys for the typed list, which builds its items from them, and
 * writes keys back to the stored values. Stored keys are checked against the schema here; shipped
 * keys are not.
 */
#include "core/records/RecordListBase.h"

#include "kits/gamedata/GDEDataManager.h"

#include "engine/log/Log.h"
#include "kits/gamedata/GDEEntryReader.h"
#include "kits/gamedata/GDEStoredValues.h"

bool RecordListBase::ShippedKeys(const engine::Json& value, std::vector<std::string>& out) const {
    return kits::GDEEntryReader::ReadKeyList(value, recordKey(), name(), out);
}

std::optional<std::vector<std::string>> RecordListBase::StoredKeys(const std::string& storedKey,
                                                                   std::string_view schema) const {
    auto stored = kits::GDEStoredValues::GetStringList(storedKey);
    // No list and an empty list differ: without a list the caller keeps its items, while an empty
    // one makes it rebuild to nothing.
    if (!stored) return std::nullopt;
    std::vector<std::string> keys;
    for (const std::string& key : *stored) {
        if (kits::GDEDataManager::HasRecord(key, schema))
            keys.push_back(key);
        else
            engine::LogWarning("The stored list " + storedKey + " names no " + std::string(schema) + " record \"" +
                               key + "\"; left out");
    }
    return keys;
}

void RecordListBase::StoreKeyList(const std::vector<std::string>& keys) {
    std::string key;
    if (StoredKey(key)) kits::GDEStoredValues::SetStringList(key, keys);
}
