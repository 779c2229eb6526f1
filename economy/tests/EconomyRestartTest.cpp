// Progress of the economy is in the store the moment it changes: a run killed right after a
// purchase leaves a store from which the next run reads the same amounts and due times.
#include "economy/dialogs/OilAddCanvas.h"
#include "economy/dialogs/PPAdderCanvas.h"
#include "economy/tests/EconomyFixture.h"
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
