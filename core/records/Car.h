/*
 * Describes a vehicle as a set of named fields that register with their record on construction.
 * Loading fills them from the shipped entry and then from the stored settings, in the order they
 * are declared here. The interfaces let code that handles several kinds of record reach the unlock
 * state, prices and unlock type without knowing Car.
 */
#pragma once
// One vehicle of the garage ("car1" to "car8"): price, statistics, upgrades, chosen items.
#include <memory>
#include <string>
#include <string_view>

#include "core/records/GameDataRecord.h"
#include "core/records/IRecordProperties.h"
#include "core/records/Item.h"
#include "core/records/RecordField.h"
#include "core/records/RecordList.h"
#include "core/records/RecordReference.h"
#include "core/records/UnlockType.h"

class Car final : public GameDataRecord,
                  public IRecordPropertyIsunlcok,
                  public IRecordPropertyMoney,
                  public IRecordPropertyUsd,
                  public IRecordPropertyUnlockType {
public:
    // Static, so GameDataExtensions can list the keys of T without an object; Schema answers the
    // same for a record held by its base.
    static std::string_view SchemaName() { return "Car"; }
    std::string_view Schema() const override { return SchemaName(); }

    // The quoted names are looked up in the data and form the storage keys, as in "car1_isunlcok".
    // Their spelling must stay, odd or not: a renamed field would no longer find its shipped value
    // or the player's stored one.
    RecordField<bool> isunlcok{this, "isunlcok"};
    RecordField<int> number{this, "number"};  // icon "Icon/CarIcons/" + (number + 1)
    RecordField<int> money{this, "money"};
    RecordField<int> nowLanLevel{this, "nowLanLevel"};
    RecordField<int> nowLevel{this, "nowLevel"};  // upgrade level 0 to 5
    RecordField<int> upDateMoney{this, "upDateMoney"};
    RecordField<float> speed{this, "speed"};
    RecordField<float> handl{this, "handl"};
    RecordField<float> speedAdd{this, "speedAdd"};
    RecordField<float> handlAdd{this, "handlAdd"};
    RecordField<std::string> usd{this, "usd"};
    RecordField<std::string> toshow{this, "toshow"};  // showroom template under "ShowBus/"
    RecordField<std::string> fullUpdatekey{this, "fullUpdatekey"};
    RecordReference<UnlockType> unlockType{this, "unlockType"};
    RecordReference<Item> temppaint{this, "temppaint"};
    RecordReference<Item> tempwheel{this, "tempwheel"};
    RecordReference<Item> nowpaint{this, "nowpaint"};
    RecordReference<Item> nowwheel{this, "nowwheel"};
    RecordList<Item> paint_list{this, "paint_list"};
    RecordList<Item> wheel_list{this, "wheel_list"};
    RecordList<Item> borad_list{this, "borad_list"};

    // The accessors below keep no state of their own; they read and assign the fields above, so
    // both ways of access see the same value.
    bool GetIsunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool value) override { isunlcok = value; }
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { money = value; }
    std::string GetUsd() const override { return usd; }
    void SetUsd(const std::string& value) override { usd = value; }
    // Hands out shared ownership, so the caller's unlock type outlives a later change of the
    // reference.
    std::shared_ptr<UnlockType> GetUnlockType() const override { return unlockType.get(); }
    void SetUnlockType(std::shared_ptr<UnlockType> value) override { unlockType = std::move(value); }
};
