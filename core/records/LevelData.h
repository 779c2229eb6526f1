/*
 * Describes a level record whose progress and settings are fields that save themselves on
 * assignment. Generic code sees only the unlock flag and the money, through the two interfaces;
 * the rest is used on the concrete type.
 */
#pragma once
// One career level ("level1" to "level40"): unlock state, stars, bonuses, time limit, task texts.
#include <string>
#include <string_view>

#include "core/records/GameDataRecord.h"
#include "core/records/IRecordProperties.h"
#include "core/records/RecordField.h"

class LevelData final : public GameDataRecord, public IRecordPropertyIsunlcok, public IRecordPropertyMoney {
public:
    static std::string_view SchemaName() { return "LevelData"; }
    std::string_view Schema() const override { return SchemaName(); }

    // Fields are built in this order, after the GameDataRecord base, and each adds itself to the
    // record's field list as it is built.
    RecordField<bool> isunlcok{this, "isunlcok"};
    RecordField<bool> mission1complete{this, "mission1complete"};
    // Each mission has its own flag and so its own stored key, such as "level7_mission2complete".
    RecordField<bool> mission2complete{this, "mission2complete"};
    RecordField<bool> mission3complete{this, "mission3complete"};
    RecordField<int> unlockMoney{this, "unlockMoney"};
    RecordField<int> hp{this, "hp"};
    RecordField<int> nowStars{this, "nowStars"};  // best star count, 0 to 3
    RecordField<int> money{this, "money"};
    RecordField<int> exmoney{this, "exmoney"};
    // A value of 3 therefore means weather index 2.
    RecordField<int> weather{this, "weather"};  // 0 = random, else weather index + 1
    RecordField<int> weatherSave{this, "weatherSave"};
    RecordField<int> mission1bouns{this, "mission1bouns"};  // paid at the first achievement
    RecordField<int> mission2bouns{this, "mission2bouns"};
    RecordField<int> mission3bouns{this, "mission3bouns"};
    RecordField<int> mission1exBouns{this, "mission1exBouns"};  // paid at every achievement
    RecordField<int> mission2exBouns{this, "mission2exBouns"};
    RecordField<int> mission3exBouns{this, "mission3exBouns"};
    // Names are case-sensitive parts of the stored key: "level3_Time".
    RecordField<float> Time{this, "Time"};  // time limit in seconds
    RecordField<float> g3st{this, "g3st"};
    RecordField<float> g2st{this, "g2st"};
    RecordField<float> g1st{this, "g1st"};
    RecordField<float> best{this, "best"};
    RecordField<std::string> showName{this, "showName"};
    RecordField<std::string> belongscene{this, "belongscene"};
    RecordField<std::string> mission1{this, "mission1"};
    RecordField<std::string> mission2{this, "mission2"};
    RecordField<std::string> mission3{this, "mission3"};

    bool GetIsunlcok() const override { return isunlcok; }
    // The field's assignment stores the value, and does nothing when it is unchanged.
    void SetIsunlcok(bool value) override { isunlcok = value; }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { money = value; }
};
