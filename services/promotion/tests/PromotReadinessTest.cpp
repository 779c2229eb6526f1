/*
 * Checks how the promotion manager judges resources ready and how it picks a banner game. Tests
 * that need games hand them to SetGames before Started() gives back the running manager, which
 * then fills its readiness lists as the world is stepped. A test may also overwrite those public
 * lists to force one particular choice.
 */
#include <gtest/gtest.h>

#include "services/promotion/tests/PromotManagerFixture.h"

namespace {

using namespace PromotSystem;
using nlohmann::json;
using promot_test::PromotManagerFixture;
using promot_test::StepUntil;
using T = PromotResourceType;

using Readiness = PromotManagerFixture;

TEST_F(Readiness, EmptyTypeListsMakeEveryCandidateReadyAtOnce) {
    SetGames(json::array({server_.Game("a", {0}), server_.Game("b", {0})}));
    auto& m = Started();
    EXPECT_EQ(m.readiness.promotVideoResourceReadyGames.size(), 2u);
    EXPECT_TRUE(m.IsPromotVideoReady());
    EXPECT_TRUE(m.IsPromotResourceReady(2, {}));
}

TEST_F(Readiness, ChoiceAvoidsTheGameOnScreenWhenItCan) {
    SetGames(json::array({server_.Game("a", {0}), server_.Game("b", {0})}));
    auto& m = Started();
    ASSERT_TRUE(StepUntil(world_, [&] { return m.readiness.promotBannerResourceReadyGames.size() == 2; }));
    const PromotGame a = m.promotGames[0];
    // Drawn fifty times, so that a choice which avoids the game on screen only some of the time
    // would show up.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(m.GetPromotBannerInfo(true, a)->game_id, "b");
    m.readiness.promotBannerResourceReadyGames = {a};
    // Both lists are narrowed to a, which leaves no other candidate to fall back on.
    m.promotGames = {a};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.GetPromotBannerInfo(true, a), a);  // the only one, even when avoided
}

TEST_F(Readiness, TypeGroupsAreFoundWhateverTheOrderOfTheTypes) {
    SetGames(json::array({server_.Game("a", {0, 2})}));
    auto& m = Started();
    PromotReadyGroup first;
    std::vector<T> types{T::RectangleHouseAd, T::Icon};
    ASSERT_TRUE(StepUntil(world_, [&] { return m.IsPromotResourceReady(first, types); }));
    // The call sorts the caller's vector in place, so both orders end as {Icon, RectangleHouseAd}
    // and share one entry.
    EXPECT_EQ(types, (std::vector<T>{T::Icon, T::RectangleHouseAd}));
    PromotReadyGroup second;
    std::vector<T> again{T::RectangleHouseAd, T::Icon};
    EXPECT_TRUE(m.IsPromotResourceReady(second, again));
    EXPECT_EQ(first, second);
    EXPECT_EQ(m.readiness.unSpeicalItemResourceReadyInfoList.size(), 1u);
    std::vector<T> none;
    // Asked through a group, an empty type list is not ready, whereas the count form answers true
    // for {}.
    EXPECT_FALSE(m.IsPromotResourceReady(second, none));

    m.setEnablePromot(false);
    EXPECT_FALSE(m.IsPromotBannerReady());
    EXPECT_FALSE(m.IsPromotInterstitialReady());
    EXPECT_FALSE(m.IsPromotResourceReady(first, types));
}

TEST_F(Readiness, NoPromotedGamesAnswersTrueForTheLaunchListCount) {
    auto& m = Started();
    EXPECT_FALSE(m.hasLoadPromotGameList());
    EXPECT_TRUE(m.IsPromotResourceReady(3, {T::Icon}));
}

}  // namespace
