/*
 * Describes one map as a record whose fields are bound to it by name, and exposes four of them
 * through property interfaces as well. Code can use a field directly or go through an interface
 * without knowing the concrete record; both paths end in the same field object, so there is no
 * second copy to keep in step.
 */
#pragma once
// One map ("scene1", "scene2"): unlock state and price, picture, texts and look.
#include <memory>
#include <string>
#include <string_view>

#include "core/records/GameDataRecord.h"
#include "core/records/IRecordProperties.h"
#include "core/records/RecordField.h"
#include "core/records/RecordReference.h"
#include "core/records/UnlockType.h"

class SceneData final : public GameDataRecord,
                        public IRecordPropertyIsunlcok,
                        public IRecordPropertyMoney,
                        public IRecordPropertyUsd,
                        public IRecordPropertyUnlockType {
public:
    // Static so that RecordReference and RecordList can ask for the schema by type alone when they
    // check stored keys; Schema() gives the same answer for an object.
    static std::string_view SchemaName() { return "SceneData"; }
    std::string_view Schema() const override { return SchemaName(); }

    RecordField<bool> isunlcok{this, "isunlcok"};
    RecordField<int> money{this, "money"};
    RecordField<int> itemSkin{this, "itemSkin"};
    RecordField<float> light{this, "light"};
    RecordField<std::string> sceneName{this, "sceneName"};
    // Text of the second unlock button; "Watch Ad To Unlock" marks a map a rewarded video unlocks.
    RecordField<std::string> usd{this, "usd"};
    RecordField<std::string> viewImage{this, "viewImage"};  // sprite under "Icon/"
    RecordField<std::string> roadTexture{this, "roadTexture"};
    RecordField<std::string> cliffTexture{this, "cliffTexture"};
    RecordField<std::string> groundTexture{this, "groundTexture"};
    RecordField<std::string> twoTexture{this, "twoTexture"};
    RecordField<std::string> bottomTexture{this, "bottomTexture"};
    RecordField<std::string> skymat{this, "skymat"};
    RecordField<std::string> info{this, "info"};
    RecordField<std::string> sceneShowName{this, "sceneShowName"};
    RecordField<engine::Color> lightColor{this, "lightColor"};
    RecordField<engine::Color> skyColor{this, "skyColor"};
    RecordReference<UnlockType> unlockType{this, "unlockType"};

    bool GetIsunlcok() const override { return isunlcok; }
    void SetIsunlcok(bool value) override { isunlcok = value; }
    // UserData implements the same money interface, so code written against it can handle a map's
    // price or the player's coins alike.
    int GetMoney() const override { return money; }
    void SetMoney(int value) override { money = value; }
    std::string GetUsd() const override { return usd; }
    void SetUsd(const std::string& value) override { usd = value; }
    // Hands out the very object the field holds, or null when there is none.
    std::shared_ptr<UnlockType> GetUnlockType() const override { return unlockType.get(); }
    // The assignment stores the new record's key at once. Passing back the object from the getter
    // writes nothing, and null stores an empty key.
    void SetUnlockType(std::shared_ptr<UnlockType> value) override { unlockType = std::move(value); }
};
