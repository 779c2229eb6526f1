/*
 * Holds the key handling for references, so that the typed field only has to build or swap its
 * record. Shipped keys are read from the entry, stored ones are vetted against the held key and
 * schema, and assignments are written back.
 */
#include "core/records/RecordReferenceBase.h"

#include "kits/gamedata/GDEDataManager.h"

#include "engine/log/Log.h"
#include "kits/gamedata/GDEEntryReader.h"
#include "kits/gamedata/GDEStoredValues.h"

bool RecordReferenceBase::ShippedKey(const engine::Json& value, std::string& out) const {
    return kits::GDEEntryReader::ReadKey(value, recordKey(), name(), out);
}

bool RecordReferenceBase::ShouldApplyStored(const std::string& storedKey, const std::string& stored,
                                            const std::string& heldKey, std::string_view schema) const {
    // Also covers a field with nothing stored, because the caller passes the held key as the
    // lookup's default.
    if (stored == heldKey) return false;
    if (kits::GDEDataManager::HasRecord(stored, schema)) return true;
    // A stale or foreign key must not replace a working reference with an empty record.
    engine::LogWarning("The stored value " + storedKey + " = \"" + stored + "\" names no " + std::string(schema) +
                       " record; keeping \"" + heldKey + "\"");
    return false;
}

void RecordReferenceBase::StoreReferenceKey(const std::string& referencedKey) {
    std::string key;
    if (StoredKey(key)) kits::GDEStoredValues::SetString(key, referencedKey);
}
