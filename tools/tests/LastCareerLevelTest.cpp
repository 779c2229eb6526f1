// The end of the career: the last level's car task earns its star only with a fully upgraded car,
// and winning the last level leads back to the title menu with nothing past it unlocked.
#include <gtest/gtest.h>

#include <string>

#include "core/Main.h"
#include "core/records/GameDataExtensions.h"
#include "core/records/UserData.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "tools/tests/CareerFixture.h"

namespace career_test {
namespace {

constexpr int kLastLevel = 40;

class LastCareerLevel : public ::testing::Test, protected CareerFixture {};

TEST_F(LastCareerLevel, AsksForAFullyUpgradedCar) {
    engine::Prefs::SetInt("car1_nowLevel", 4);  // one upgrade short
    ASSERT_TRUE(Load(kLastLevel));
    tw.StepSeconds(3, kFrame);  // the car is judged 2 s into the level
    ASSERT_NE(mission(), nullptr);
    EXPECT_FALSE(mission()->star3);
}

TEST_F(LastCareerLevel, WonLeadsBackToTheTitleMenu) {
    engine::Prefs::SetInt("car1_nowLevel", 5);
    ASSERT_TRUE(Load(kLastLevel));
    ASSERT_FALSE(GameDataExtensions::ExistKey("level41")) << "the last level has no level after it";
    PlayOut();
    ASSERT_EQ(report->outcome, MissionEventLog::Outcome::Won);
    EXPECT_TRUE(mission()->star3) << "the car task of a fully upgraded car";
    EXPECT_EQ(engine::Prefs::GetInt("level40_mission3complete", 0), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("level41_isunlcok"));
    EXPECT_TRUE(tw.log().Contains(" Last Level"));
    EXPECT_FALSE(Main::Sington()->CanShowSkipLevelButton());

    // The win panel's next button: no level to go on to, so the title menu, and the player's
    // level stays the last one.
    rule->OnNextLevel();
    ASSERT_TRUE(PlayUntil([] { return engine::SceneManager::GetActiveScene().name == "Cover"; }, 30));
    EXPECT_EQ(Main::Sington()->GetUserData()->nowlevel.get(), kLastLevel);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_nowlevel", 0), kLastLevel);
    // Looking for the level after the last is logged as an error by design; nothing else is.
    for (const auto& e : tw.log().Entries())
        if (e.level == engine::LogLevel::Error) EXPECT_NE(e.message.find("level41"), std::string::npos) << e.message;
}

}  // namespace
}  // namespace career_test
