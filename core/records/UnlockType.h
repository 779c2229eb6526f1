#pragma once
// An allowed combination of unlock kinds (coins, rewarded video, gift). Callers test the record's
// key, which names the kinds it allows ("CoinAndWatchAd").
#include <string>
#include <string_view>

#include "core/records/GameDataRecord.h"
#include "core/records/RecordField.h"

class UnlockType final : public GameDataRecord {
public:
    static std::string_view SchemaName() { return "UnlockType"; }
    std::string_view Schema() const override { return SchemaName(); }

    RecordField<std::string> TypeName{this, "TypeName"};
};
