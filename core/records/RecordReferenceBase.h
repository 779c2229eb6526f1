#pragma once
// What every record reference field shares, whatever record type it references.
#include <string>
#include <string_view>

#include "core/records/RecordFieldBase.h"

class RecordReferenceBase : public RecordFieldBase {
public:
    using RecordFieldBase::RecordFieldBase;

protected:
    // The shipped key of the entry; false when the value is not a key (logged).
    bool ShippedKey(const engine::Json& value, std::string& out) const;
    // Whether a stored key should replace the held reference: it differs from the held key and
    // names a record of the field's own schema (anything else is logged and ignored).
    bool ShouldApplyStored(const std::string& storedKey, const std::string& stored, const std::string& heldKey,
                           std::string_view schema) const;
    void StoreReferenceKey(const std::string& referencedKey);
};
