/*
 * Ties a field to its record: the constructor enters it in the record's list, and the stored key
 * is built from both names.
 */
#include "core/records/RecordFieldBase.h"

#include "core/records/GameDataRecord.h"
#include "engine/log/Log.h"

RecordFieldBase::RecordFieldBase(GameDataRecord* owner, const char* name) : owner_(owner), name_(name) {
    // The list holds plain pointers; fields cannot be copied, so an entry keeps pointing at its
    // own field.
    owner_->fields_.push_back(this);
}

bool RecordFieldBase::StoredKey(std::string& out) const {
    if (owner_->Key().empty()) {
        engine::LogWarning("A " + std::string(owner_->Schema()) + " record without a key keeps " + name_ +
                           " in memory only");
        return false;
    }
    // Key "level3" and field "hp" give "level3_hp".
    out = owner_->Key() + "_" + name_;
    return true;
}

const std::string& RecordFieldBase::recordKey() const { return owner_->Key(); }
