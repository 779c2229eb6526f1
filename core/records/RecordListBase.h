#pragma once
// What every record list field shares, whatever record type it lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/RecordFieldBase.h"

class RecordListBase : public RecordFieldBase {
public:
    using RecordFieldBase::RecordFieldBase;

protected:
    bool ShippedKeys(const engine::Json& value, std::vector<std::string>& out) const;
    // The stored keys that name records of the schema; nothing when no list is stored.
    std::optional<std::vector<std::string>> StoredKeys(const std::string& storedKey, std::string_view schema) const;
    void StoreKeyList(const std::vector<std::string>& keys);
};
