#pragma once
// The one user record ("UserData"): coins, career position, stamina, fuel, chosen car and map.
#include <string>
#include <string_view>

#include "core/records/GameDataRecord.h"
#include "core/records/IRecordProperties.h"
#include "core/records/RecordField.h"

class UserData final : public GameDataRecord, public IRecordPropertyMoney {
public:
    static std::string_view SchemaName() { return "UserData"; }
    std::string_view Schema() const override { return SchemaName(); }

    RecordField<int> money{this, "money"};
    RecordField<int> nowlevel{this, "nowlevel"};  // level key "level" + nowlevel
    RecordField<int> gamePP{this, "gamePP"};
    RecordField<int> maxPP{this, "maxPP"};
    RecordField<int> freeModeGamePP{this, "freeModeGamePP"};
    RecordField<int> freeModeMaxPP{this, "freeModeMaxPP"};
    RecordField<int> unlockStarsNumber{this, "unlockStarsNumber"};
    RecordField<float> fullppKeepTime{this, "fullppKeepTime"};
    RecordField<float> ppAddTime{this, "ppAddTime"};  // seconds per stamina point
    RecordField<float> freeModeppAddTime{this, "freeModeppAddTime"};
    RecordField<float> gameOil{this, "gameOil"};
    RecordField<float> MaxOil{this, "MaxOil"};
    // Seconds in which a full tank burns; a constant of the game, not data.
    float oilUseTime = 180.0f;
    RecordField<float> oilAddTime{this, "oilAddTime"};  // seconds to refill the whole tank
    RecordField<std::string> nowcar{this, "nowcar"};
    RecordField<std::string> nowScene{this, "nowScene"};

    int GetMoney() const override { return money; }
    void SetMoney(int value) override { money = value; }
};
