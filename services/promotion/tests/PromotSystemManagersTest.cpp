/*
 * Drives the promotion manager through its requests against the fixture's fake server: the flag,
 * the game start, the active list, the inactive pages and the resources of replacement games. The
 * server's answers are set first, because getting the manager sets the requests going. Started()
 * serves tests that need loaded lists, while Manager() with explicit stepping serves those where
 * loading is refused or fails. The last test leaves the fixture aside and builds the manager from
 * a template file in a world of its own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/ServicesTypes.h"
#include "services/promotion/tests/PromotManagerFixture.h"

namespace {

using namespace PromotSystem;
using nlohmann::json;
using promot_test::PromotManagerFixture;
using promot_test::Reply;
using promot_test::StepFor;
using promot_test::StepUntil;

using ManagerFlow = PromotManagerFixture;

// Keeps the list's order, so comparing the result checks positions as well as membership.
std::vector<std::string> Ids(const PromotGameList& games) {
    std::vector<std::string> ids;
    for (const auto& g : games) ids.push_back(g->game_id);
    return ids;
}

TEST_F(ManagerFlow, FlagGameStartListAndFirstInactivePage) {
    // The answer has two groups of games, which the manager joins in order to a, b, c. Only b
    // carries the true flag, and so only b lands in the interstitial list.
    SetGames(json::array({server_.Game("a", {0}, false), server_.Game("b", {0, 1}, true)}),
             json::array({server_.Game("c", {0}, false)}));
    server_.inactivePages = {json::array({server_.Game("u1", {0})})};
    auto& m = Started();
    EXPECT_TRUE(m.enablePromot());
    EXPECT_EQ(m.gameObject()->name, "PromotSystemManagers");
    EXPECT_EQ(Ids(m.promotGames), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Ids(m.promotInterstitialGames), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(m.hasLoadPromotGameList());
    EXPECT_EQ(Ids(m.unPromotGames), (std::vector<std::string>{"u1"}));
    // The page number is the one to ask for next: it stands at 2 once page 1 is in.
    EXPECT_EQ(m.unPromotGamesCurrentPage, 2);
    EXPECT_EQ(m.unPromotGamesPageElementCount, 1);
    EXPECT_EQ(server_.CountOn("/statistic/game/start"), 1);
    const auto start = server_.ReceivedOn("/statistic/game/start");
    ASSERT_EQ(start.size(), 1u);
    // The text stops where the device id begins, so the test does not depend on its value.
    EXPECT_NE(start[0].body.find(R"("bundle":"com.parkway.game","platform":"0","device_id":")"),
              std::string::npos);
    const auto list = server_.ReceivedOn("/game/promote/active/list");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].body, R"({"bundle":"com.parkway.game","platform":"0","resource_type":[]})");
    EXPECT_TRUE(server_.ReceivedOn("/game/promote/inactive/list")[0].body.find(
                    R"("resource_type":["0"],"page":"1")") != std::string::npos);
}

TEST_F(ManagerFlow, ListWithoutInterstitialGamesUsesEveryGame) {
    SetGames(json::array({server_.Game("a", {0}, false), server_.Game("b", {0}, false)}));
    auto& m = Started();
    // With no game flagged, the interstitial list falls back to all of them instead of staying
    // empty.
    EXPECT_EQ(Ids(m.promotInterstitialGames), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Ids(m.promotVideoGames), (std::vector<std::string>{"a", "b"}));
}

TEST_F(ManagerFlow, DisabledFlagSendsOnlyTheGameStart) {
    server_.flag["enable_promote_other"] = false;
    Manager();
    ASSERT_TRUE(StepUntil(world_, [&] { return server_.CountOn("/statistic/game/start") > 0; }));
    // The extra time gives a list request that should not be sent the chance to arrive and be
    // counted.
    StepFor(world_, 0.2);
    EXPECT_EQ(server_.CountOn("/game/promote/active/list"), 0);
    EXPECT_FALSE(Manager().hasLoadPromotGameList());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "RequestPromotListFail:Has Disable Promot"));
    EXPECT_FALSE(Manager().IsPromotBannerReady());
}

TEST_F(ManagerFlow, FlagFailureRetriesOnceExceptForCode2001) {
    Override("/game/promote/enable", [](const std::string&) { return Reply{500, "down", "", 0}; });
    Manager();
    ASSERT_TRUE(StepUntil(world_, [&] { return server_.CountOn("/game/promote/enable") >= 2; }));
    StepFor(world_, 0.3);
    // The first request and a single retry. The 0.3 s before this would let a third one through if
    // retries went on.
    EXPECT_EQ(server_.CountOn("/game/promote/enable"), 2);
    EXPECT_TRUE(world_.log().Contains("Retry RequestPromotFlagFromServer"));

    Override("/game/promote/enable", [](const std::string&) {
        // The transport succeeds here and the refusal is in the body, so the code has to be read
        // from the answer before a retry is decided on.
        return Reply{200, R"({"code":"2001"})", "", 0};
    });
    Manager().Init(true);
    ASSERT_TRUE(StepUntil(world_, [&] {
        return world_.log().Contains(engine::LogLevel::Error, "RequestPromotFlagFail: www.Text");
    }));
    StepFor(world_, 0.3);
    // Two requests from the first part and one from this Init: code 2001 ends the attempt without
    // a retry.
    EXPECT_EQ(server_.CountOn("/game/promote/enable"), 3);
    EXPECT_FALSE(Manager().enablePromot());
}

TEST_F(ManagerFlow, InstalledGamesAreReplacedFromTheInactivePage) {
    // The fake games' bundles are com.maker. followed by the id, so this marks a, b and u2 as
    // installed.
    engine::Application::SetInstalledApps({"com.maker.a", "com.maker.b", "com.maker.u2"});
    SetGames(json::array({server_.Game("a", {0}), server_.Game("b", {0})}));
    server_.inactivePages = {json::array({server_.Game("u1", {0}), server_.Game("u2", {0}),
                                          server_.Game("u3", {0}), server_.Game("u4", {0})})};
    // Replacements get their resources from a request of their own, so the server needs an answer
    // for each pick, u1 and u3.
    server_.additionResources["u1"] = json::array({server_.Game("u1", {0})["resources"][0]});
    server_.additionResources["u3"] = json::array({server_.Game("u3", {0})["resources"][0]});
    auto& m = Started();
    ASSERT_TRUE(StepUntil(world_, [&] { return m.promotGames.size() == 2; }));
    // Two places are free. u1 takes the first, u2 is passed over as installed, u3 takes the
    // second, and u4 stays in the inactive list.
    EXPECT_EQ(Ids(m.promotGames), (std::vector<std::string>{"u1", "u3"}));
    EXPECT_TRUE(m.promotGames_Installed.empty());
    EXPECT_TRUE(m.promotGames_Addition.empty());
    EXPECT_EQ(Ids(m.unPromotGames), (std::vector<std::string>{"u4"}));  // u2 is installed
    EXPECT_EQ(m.promotGames[0]->resources.size(), 1u);
    const auto asked = server_.ReceivedOn("/game/resource/list");
    // Both picks are asked for in a single request, in the order they were taken.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body,
              R"({"game_ids":[{"game_id":"u1","resource_type":[]},{"game_id":"u3","resource_type":[]}]})");
}

TEST_F(ManagerFlow, FailedReplacementResourcesReturnThePicksToTheFrontOfTheInactiveList) {
    engine::Application::SetInstalledApps({"com.maker.a"});
    SetGames(json::array({server_.Game("a", {0}), server_.Game("b", {0})}));
    server_.inactivePages = {json::array({server_.Game("u1", {0}), server_.Game("u2", {0})})};
    Override("/game/resource/list", [](const std::string&) { return Reply{500, "", "", 0}; });
    auto& m = Started();
    ASSERT_TRUE(StepUntil(world_, [&] { return server_.CountOn("/game/resource/list") > 0; }));
    // Lets the failed answer be handled, as the loop above ends as soon as the server has counted
    // the request.
    StepFor(world_, 0.2);
    EXPECT_EQ(Ids(m.promotGames), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Ids(m.promotGames_Installed), (std::vector<std::string>{"a"}));
    // Only a had to be replaced, so u1 was the pick. It goes back ahead of u2, which keeps the
    // list's order, and a stays among the installed games.
    EXPECT_EQ(Ids(m.unPromotGames), (std::vector<std::string>{"u1", "u2"}));
    EXPECT_TRUE(
        world_.log().Contains(engine::LogLevel::Error, "RequestAdditionResourceFail:www.Error:HTTP/1.1 500"));
}

TEST_F(ManagerFlow, InactiveListPagesToTheEndForTheViews) {
    SetGames(json::array({server_.Game("a", {0})}));
    server_.inactivePages = {json::array({server_.Game("u1", {0}), server_.Game("u2", {0})}),
                             json::array({server_.Game("u3", {0}), server_.Game("u4", {0})}),
                             json::array({server_.Game("u5", {0})})};
    auto& m = Started();
    engine::GameObject* view = engine::GameObject::Create("view");
    std::vector<std::vector<std::string>> answers;
    int ends = 0;
    // A null list tells the view that there is nothing further, so it is counted apart from the
    // answers that carry games.
    auto collect = [&](const PromotGameList* games) {
        if (games)
            answers.push_back(Ids(*games));
        else
            ++ends;
    };
    m.GetUnPromotGameInfos(view, collect, 0);
    // The first page was loaded at start, so index 0 is answered within the call, with no step
    // needed.
    EXPECT_EQ(answers.size(), 1u);
    // Index 2 lies just past the two games held, which makes the manager fetch page 2.
    m.GetUnPromotGameInfos(view, collect, 2);
    ASSERT_TRUE(StepUntil(world_, [&] { return answers.size() == 2; }));
    m.GetUnPromotGameInfos(view, collect, 4);
    ASSERT_TRUE(StepUntil(world_, [&] { return ends == 1; }));
    m.GetUnPromotGameInfos(view, collect, 9);  // past the end of an ended list
    // An ended list answers at once: an empty list first, then the null that marks the end.
    EXPECT_EQ(ends, 2);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(answers[1], (std::vector<std::string>{"u3", "u4"}));
    EXPECT_EQ(answers[2], (std::vector<std::string>{"u5"}));
    EXPECT_TRUE(answers[3].empty());
    EXPECT_TRUE(m.HasReachUnPromotListEnd());
    // Three pages with games and one more request that finds the end.
    EXPECT_EQ(server_.CountOn("/game/promote/inactive/list"), 4);

    // A view that went away before its answer is dropped without a call.
    int late = 0;
    engine::GameObject* gone = engine::GameObject::Create("gone");
    // The ended list would answer any index at once, as 9 showed. Starting over leaves the request
    // below unanswered when its view is destroyed.
    m.Init(false);
    StepUntil(world_, [&] { return m.hasLoadPromotGameList(); });
    m.GetUnPromotGameInfos(
        gone, [&](const PromotGameList*) { ++late; }, 50);
    engine::DestroyImmediate(gone);
    StepFor(world_, 0.3);
    EXPECT_EQ(late, 0);
}

TEST_F(ManagerFlow, EmptyFirstInactivePageEndsTheListWithAnEmptyAnswer) {
    SetGames(json::array({server_.Game("a", {0})}));
    auto& m = Started();
    EXPECT_TRUE(m.HasReachUnPromotListEnd());
    // The page size is taken from a first page with games, so it keeps its starting value of -1.
    EXPECT_EQ(m.unPromotGamesPageElementCount, -1);
    std::vector<size_t> sizes;
    int ends = 0;
    m.GetUnPromotGameInfos(
        m.gameObject(), [&](const PromotGameList* g) { g ? sizes.push_back(g->size()) : void(++ends); }, 0);
    // The view still gets one list, an empty one, besides the end mark, so it can clear what it
    // shows.
    EXPECT_EQ(sizes, (std::vector<size_t>{0}));
    EXPECT_EQ(ends, 1);

    std::vector<std::string> promoted;
    m.GetPromotGameInfos(m.gameObject(), [&](const PromotGameList* g) { promoted = Ids(*g); });
    EXPECT_EQ(promoted, (std::vector<std::string>{"a"}));
}

TEST_F(ManagerFlow, SceneChangeDropsGamesInstalledMeanwhile) {
    SetGames(json::array({server_.Game("a", {0}), server_.Game("b", {0})}));
    auto& m = Started();
    engine::Application::SetInstalledApps({"com.maker.a"});
    auto& other = world_.world().CreateScene("Garage");
    world_.world().SetActiveScene(other);
    // The check for installed games follows the change of scene; setting the installed apps alone
    // changes nothing yet.
    world_.Step();
    EXPECT_EQ(Ids(m.promotGames), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(world_.log().Contains("CheckAndRemoveInstallGames : Remove Count :1"));

    // b is the last game left, so removing it empties the list, and the manager starts again
    // instead of staying without games.
    engine::Application::SetInstalledApps({"com.maker.b"});
    world_.world().SetActiveScene(world_.world().CreateScene("Cover"));
    world_.Step();
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error,
                                      "CheckAndRemoveInstallGames : Empty Game List -->  Init :"));
}

}  // namespace

namespace {

using namespace PromotSystem;

TEST(PromotManagerTemplate, SettingsComeFromTheTemplateNamedAfterTheType) {
    // The template names its component by type and its values by enum name, so the types must be
    // registered before the world loads it.
    engine::RegisterEngineTypes(engine::TypeRegistry::Global());
    RegisterServicesTypes(engine::TypeRegistry::Global());
    const auto root =
        std::filesystem::temp_directory_path() / ("parkway-promot-template-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // The file name is what ties the template to the type. The name inside it is deliberately
    // different, and the object is still called PromotSystemManagers.
    std::ofstream(root / "PromotSystemManagers.json") << R"({"name": "Anything", "components": [
        {"type": "PromotSystem::PromotSystemManagers", "platform": "IOS", "maxResourceLoading": 3,
         "promotVideoResourceTypes": ["ShortVideo", "Icon"], "expireErrorKeyWord": "<Gone>"}]})";
    {
        // The world lives in an inner scope, so it is gone before its template directory is
        // removed.
        engine::TestWorld world(root);
        PromotSystemManagers* m = PromotSystemManagers::Instance();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->gameObject()->name, "PromotSystemManagers");
        EXPECT_EQ(m->platform(), PromotPlatformType::IOS);
        EXPECT_EQ(m->maxResourceLoading, 3);
        EXPECT_EQ(
            m->promotVideoResourceTypes,
            (std::vector<PromotResourceType>{PromotResourceType::ShortVideo, PromotResourceType::Icon}));
        EXPECT_EQ(m->expireErrorKeyWord, "<Gone>");
        EXPECT_EQ(PromotSystemManagers::Instance(), m);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
