/*
 * Describes an item record whose fields save themselves: assigning one stores the new value under
 * the record's key, and generic code reaches the unlock flag and the price through the two
 * interfaces.
 */
#pragma once
// One paint, board or wheel item of a car ("car3_Paint2").
#include <string>
#include <string_view>

#include "core/records/GameDataRecord.h"
#include "core/records/IRecordProperties.h"
#include "core/records/RecordField.h"

class Item final : public GameDataRecord, public IRecordPropertyIsunlcok, public IRecordPropertyMoney {
public:
    static std::string_view SchemaName() { return "Item"; }
    std::string_view Schema() const override { return SchemaName(); }

    // Each field registers itself with the record under the quoted name, which is also the end of
    // its stored key: "car3_Paint2_isunlcok".
    RecordField<bool> isunlcok{this, "isunlcok"};
    RecordField<int> money{this, "money"};
    RecordField<std::string> resouce{this, "resouce"};  // texture under "CarTex/"
    RecordField<std::string> icon{this, "icon"};        // sprite under "Icon/"
    RecordField<engine::Color> paintcolor{this, "paintcolor"};

    bool GetIsunlcok() const override { return isunlcok; }
    // Assigning through the field, not around it, is what saves the change.
    void SetIsunlcok(bool value) override { isunlcok = value; }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { money = value; }
};
