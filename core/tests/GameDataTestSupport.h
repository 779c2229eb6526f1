#pragma once
// Shared by the game-data tests: a stored-settings store that counts its writes and can outlive
// one engine (a restart keeps the player's progress), and the data sets the tests run on.
#include <memory>
#include <string>
#include <vector>

#include "core/records/GameDataExtensions.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "kits/gamedata/GDEDataManager.h"

class CountingStore : public engine::PrefsStore {
public:
    explicit CountingStore(std::shared_ptr<engine::MemoryPrefsStore> backing) : backing_(std::move(backing)) {}

    const engine::PrefsValue* Find(std::string_view key) const override { return backing_->Find(key); }
    void Set(std::string_view key, engine::PrefsValue value) override {
        writes.emplace_back(key);
        backing_->Set(key, std::move(value));
    }
    void Delete(std::string_view key) override { backing_->Delete(key); }
    void DeleteAll() override { backing_->DeleteAll(); }

    std::vector<std::string> writes;

private:
    std::shared_ptr<engine::MemoryPrefsStore> backing_;
};

// Puts a counting store over `backing` in place of the current stored settings.
inline CountingStore& UseCountingStore(std::shared_ptr<engine::MemoryPrefsStore> backing) {
    auto store = std::make_unique<CountingStore>(std::move(backing));
    CountingStore& ref = *store;
    engine::Prefs::Use(std::move(store));
    return ref;
}

// The shipped resources/gde_data.json, read again by the first data access.
inline void UseShippedData() {
    kits::GDEDataManager::Clear();
    GameDataExtensions::initDataFlag = true;
}

// Data of the test's own; the shipped data is not read over it.
inline void UseData(const char* text) {
    kits::GDEDataManager::InitFromText(text, "test data");
    GameDataExtensions::initDataFlag = false;
}

// A few records with the odd cases the tests need: an empty shipped reference (car1's nowwheel),
// colours off the 1/255 grid and values of the wrong JSON type (level2).
inline constexpr const char* kFixtureData = R"({
  "UserData": { "_gdeSchema": "UserData", "money": 100, "nowlevel": 1, "gameOil": 50.0, "nowcar": "car1" },
  "Coin": { "_gdeSchema": "UnlockType", "TypeName": "Coin" },
  "car1": { "_gdeSchema": "Car", "isunlcok": true, "nowLevel": 0, "unlockType": "Coin",
            "nowpaint": "car1_Paint1", "temppaint": "car1_Paint1", "nowwheel": "",
            "paint_list": ["car1_Paint1", "car1_Paint2"], "wheel_list": ["car1_Wheel1"] },
  "car1_Paint1": { "_gdeSchema": "Item", "isunlcok": true, "money": 0, "paintcolor": { "r": 0.5, "g": 0.2 } },
  "car1_Paint2": { "_gdeSchema": "Item", "money": 300 },
  "car1_Wheel1": { "_gdeSchema": "Item", "money": 0 },
  "level1": { "_gdeSchema": "LevelData", "isunlcok": true, "Time": 120, "mission1": "Park in the bay." },
  "level2": { "_gdeSchema": "LevelData", "Time": "abc", "hp": 4294967296, "mission1": 7, "isunlcok": 1,
              "weather": 2.5, "money": 12, "showName": "Level 2" },
  "level3": { "_gdeSchema": "LevelData" }
})";
