// Progress of the economy is in the store the moment it changes, and what belongs together is
// stored together: a run killed right after a purchase leaves a store from which the next run
// reads the same amounts and due times.
#include <algorithm>

#include "economy/dialogs/OilAddCanvas.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/rewards/RewardWatchAdButton.h"
#include "economy/skip/SkipLevelButton.h"
#include "economy/tests/EconomyFixture.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/prefs/Prefs.h"

namespace economytest {
namespace {

struct Snapshot {
    int money, stamina;
    float fuel;
    double staminaDue, fuelDue;
};

Snapshot Read() {
    std::shared_ptr<UserData> user = Main::Sington()->GetUserData();
    return {user->money, PPSystem::Instance()->nowPP, user->gameOil, PPSystem::Instance()->lastTime_AddPP,
            OilAdder::GetSington()->lastLifeTime};
}

TEST(KilledRun, ANewRunReadsWhatThePurchasesStored) {
    engine::testing::ResourceFolder folder;
    auto root = EconomyTest::Prepare(folder);
    auto types = [] {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        kits::RegisterKitTypes(engine::TypeRegistry::Global());
        RegisterGameTypes(engine::TypeRegistry::Global());
    };
    engine::WallClock::Use(std::make_shared<engine::ManualWallClock>(kNewYearsEve));
    auto backing = std::make_shared<engine::MemoryPrefsStore>();

    auto first = std::make_unique<engine::TestWorld>(root);
    types();
    UseCountingStore(backing);
    UseData(kData);
    Main::Sington()->GetUserData()->gamePP = 4;
    Main::Sington()->GetUserData()->gameOil = 0.0f;
    PPAdderCanvas* stamina = PPAdderCanvas::Open();
    first->Step();
    stamina->OnCashBuy();
    OilAddCanvas* fuel = OilAddCanvas::Open();
    first->Step();
    fuel->OnCashBuy();
    Snapshot before = Read();
    EXPECT_EQ(before.money, 2000);
    EXPECT_EQ(before.stamina, 10);
    EXPECT_FLOAT_EQ(before.fuel, 60.0f);

    // The kill: the store as it is at this instant is all the next run gets; whatever the dying
    // run's teardown might write goes nowhere.
    auto survivor = std::make_shared<engine::MemoryPrefsStore>(*backing);
    engine::Prefs::Use(nullptr);
    first.reset();

    engine::TestWorld next(root);
    types();
    UseCountingStore(survivor);
    UseData(kData);
    Snapshot after = Read();
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.stamina, before.stamina);
    EXPECT_FLOAT_EQ(after.fuel, before.fuel);
    EXPECT_DOUBLE_EQ(after.staminaDue, before.staminaDue);
    EXPECT_DOUBLE_EQ(after.fuelDue, before.fuelDue);
    engine::WallClock::Use(nullptr);
    UseShippedData();
}

}  // namespace
}  // namespace economytest

namespace economytest {
namespace {

// Records what reaches the store: "begin", "commit" and the keys set in between.
class RecordingStore : public engine::MemoryPrefsStore {
public:
    void Set(std::string_view key, engine::PrefsValue value) override {
        if (open) group.emplace_back(key);
        engine::MemoryPrefsStore::Set(key, std::move(value));
    }
    void BeginTransaction() override {
        open = true;
        group.clear();
    }
    bool CommitTransaction() override {
        open = false;
        groups.push_back(group);
        return true;
    }
    bool open = false;
    std::vector<std::string> group;
    std::vector<std::vector<std::string>> groups;
};

class StoredTogether : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto store = std::make_unique<RecordingStore>();
        recording = store.get();
        engine::Prefs::Use(std::move(store));
        UseData(kData);
        User()->gamePP = 3;
        User()->gameOil = 0.0f;
        PPSystem::Instance();
        OilAdder::GetSington();
        tw.Step();
        recording->groups.clear();
    }
    // The one group of writes since the last look, sorted.
    std::vector<std::string> OneGroup() {
        EXPECT_EQ(recording->groups.size(), 1u);
        std::vector<std::string> keys =
            recording->groups.empty() ? std::vector<std::string>{} : recording->groups[0];
        std::sort(keys.begin(), keys.end());
        recording->groups.clear();
        return keys;
    }
    RecordingStore* recording = nullptr;
};

TEST_F(StoredTogether, EveryPurchaseAndRewardIsOneGroupOfWrites) {
    PPAdderCanvas* stamina = PPAdderCanvas::Open();
    OilAddCanvas* fuel = OilAddCanvas::Open();
    tw.Step();
    stamina->OnCashBuy();
    EXPECT_EQ(OneGroup(), (std::vector<std::string>{"UserData_gamePP", "UserData_money"}));
    fuel->OnCashBuy();
    EXPECT_EQ(OneGroup(), (std::vector<std::string>{"UserData_gameOil", "UserData_money"}));

    adReady = true;
    stamina = PPAdderCanvas::Open();
    tw.Step(2);
    PPSystem::Instance()->UsePP(PPSystem::Instance()->nowPP);
    recording->groups.clear();
    stamina->WatchReward->OnClickWatchVideo();
    VideoCompletes();
    EXPECT_EQ(OneGroup(), (std::vector<std::string>{"UserData_gamePP"}));

    User()->nowlevel = 7;
    recording->groups.clear();
    auto* skip = engine::GameObject::Create("Skip")->AddComponent<SkipLevelButton>();
    skip->OnClick();
    VideoCompletes();
    EXPECT_EQ(OneGroup(), (std::vector<std::string>{"UserData_nowlevel", "level8_isunlcok"}));
}

}  // namespace
}  // namespace economytest
