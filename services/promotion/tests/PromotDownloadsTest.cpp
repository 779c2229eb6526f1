/*
 * Drives a promotion manager against the loopback server and judges its downloads from three
 * sides: files in the cache folder, hit counts on the server, and the manager's own loaders and
 * queues. Tests put the game list, path overrides and limits in place first and then call
 * Started(), which steps the world until the lists have arrived. Readiness checks and
 * GetResourceLoader set downloads going, and the tests step the world until the state they wait
 * for appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "services/promotion/tests/PromotManagerFixture.h"

namespace {

using namespace PromotSystem;
using nlohmann::json;
using promot_test::PromotManagerFixture;
using promot_test::Reply;
using promot_test::StepFor;
using promot_test::StepUntil;
using State = PromotResourceInfoLoaderState;
namespace fs = std::filesystem;

using Downloads = PromotManagerFixture;

TEST_F(Downloads, ReadinessDownloadsIntoTheCacheAndLaterReadsItWithoutTheNetwork) {
    SetGames(json::array({server_.Game("a", {0, 1}), server_.Game("b", {0, 1})}));
    auto& m = Manager();
    // Set before Started() so that the readiness checks below already look for this picture type.
    m.promotInterstitialResourceTypes = {PromotResourceType::InterstitialHouseAd};
    Started();
    // The checks themselves start the downloads, so they have to be polled. Because of the &&, the
    // banner is not asked about until the interstitial is ready.
    ASSERT_TRUE(StepUntil(world_, [&] { return m.IsPromotInterstitialReady() && m.IsPromotBannerReady(); }));
    // Which game's files land first is up to the network; the chosen one is in the cache.
    const PromotGame chosen = m.GetPromotInterstitialInfo();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(fs::exists(cacheDir_ / ("1_" + chosen->game_id + "r1.png")));
    EXPECT_TRUE(fs::exists(cacheDir_ / "0_ar0.png") || fs::exists(cacheDir_ / "0_br0.png"));
    // One hit although readiness was polled on many frames: asking again does not start a second
    // download.
    EXPECT_EQ(server_.FileHits(chosen->game_id + "r1.png"), 1);
    const PromotLoader loader =
        m.GetResourceLoader(false, chosen->GetResource(PromotResourceType::InterstitialHouseAd, true));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->state, State::Success);
    EXPECT_EQ(std::string(loader->data().begin(), loader->data().end()),
              "bytes of " + chosen->game_id + "r1");

    // A fresh start drops the loaders; files already in the cache come from it, not the server.
    std::map<std::string, int> hitsBefore;
    // The counts are taken before the restart because either game may have been fetched in part or
    // not at all by now.
    for (const char* file : {"ar0.png", "ar1.png", "br0.png", "br1.png"}) hitsBefore[file] = server_.FileHits(file);
    m.Init(true);
    // Readiness is polled only after the new game list is in, so the answer comes from the
    // restarted manager.
    ASSERT_TRUE(StepUntil(world_, [&] { return m.hasLoadPromotGameList(); }));
    ASSERT_TRUE(StepUntil(world_, [&] { return m.IsPromotInterstitialReady(); }));
    // A file with no hits so far may still be downloaded after the restart, so only files fetched
    // earlier must keep their count.
    for (const auto& [file, hits] : hitsBefore)
        if (hits > 0) EXPECT_EQ(server_.FileHits(file), hits) << file << " was fetched again";
    EXPECT_EQ(server_.FileHits(chosen->game_id + "r1.png"), 1);
}

TEST_F(Downloads, CachedFileWithTheWrongDigestIsDeletedAndFetchedAgain) {
    SetGames(json::array({server_.Game("a", {0})}));
    // SetUp removes the test's folder, and ofstream does not create directories, so the cache
    // folder is made here.
    fs::create_directories(cacheDir_);
    // The unnamed stream closes at the end of this statement, so the stale file is complete before
    // the manager starts.
    std::ofstream(cacheDir_ / "0_ar0.png") << "stale content under the same name";
    auto& m = Started();
    ASSERT_TRUE(StepUntil(world_, [&] { return m.IsPromotBannerReady(); }));
    // One hit shows that the file on disk was not accepted just for having the right name.
    EXPECT_EQ(server_.FileHits("ar0.png"), 1);
    std::ifstream in(cacheDir_ / "0_ar0.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "bytes of ar0");
}

TEST_F(Downloads, AtMostFiveAtOnceTheRestWaitInOrder) {
    json games = json::array();
    for (int i = 0; i < 8; ++i) games.push_back(server_.Game("g" + std::to_string(i), {0}));
    SetGames(games);
    // The handlers run long after this loop, so i is captured by value and each path answers with
    // its own game's bytes.
    for (int i = 0; i < 8; ++i)
        Override("/files/g" + std::to_string(i) + "r0.png", [this, i](const std::string&) {
            return Reply{200, "bytes of g" + std::to_string(i) + "r0", "", 1000};
        });
    auto& m = Manager();
    m.preLoadPromotInterstitialResourceCount = 0;  // every candidate may download
    Started();
    // Called for its effect, not its result: one check asks for all eight banners, of which five
    // start and three queue up.
    m.IsPromotBannerReady();
    EXPECT_EQ(m.downloads.inRequestingInfoLoaderList.size(), 5u);
    EXPECT_EQ(m.downloads.waitingInfoLoaderList.size(), 3u);
    EXPECT_EQ(m.downloads.waitingInfoLoaderList[0]->state, State::DelayInRequesting);
    // The peak is sampled on each poll, so it would show a sixth download slipping in while
    // waiting ones move up.
    size_t most = 0;
    ASSERT_TRUE(StepUntil(world_, [&] {
        most = std::max(most, m.downloads.inRequestingInfoLoaderList.size());
        // Both lists have to be empty, since the run is not over while a loader still waits for a
        // slot.
        return m.downloads.inRequestingInfoLoaderList.empty() && m.downloads.waitingInfoLoaderList.empty();
    }));
    EXPECT_EQ(most, 5u);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(fs::exists(cacheDir_ / ("0_g" + std::to_string(i) + "r0.png"))) << i;
}

TEST_F(Downloads, FailuresBackOffInsteadOfRefetchingOnEveryCheck) {
    SetGames(json::array({server_.Game("a", {0})}));
    Override("/files/ar0.png", [](const std::string&) { return Reply{500, "", "", 0}; });
    auto& m = Started();
    // An empty request list means the failure has been handled, not just that the server was
    // asked.
    ASSERT_TRUE(StepUntil(world_, [&] {
        return server_.FileHits("ar0.png") == 1 && m.downloads.inRequestingInfoLoaderList.empty();
    }));
    // Repeated checks must neither report the banner as ready nor send a second request during the
    // wait after the failure.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(m.IsPromotBannerReady());
        world_.Step();
    }
    StepFor(world_, 0.2);
    EXPECT_EQ(server_.FileHits("ar0.png"), 1);
    // The wait doubles with the number of failures, 2 s after one and 2 * 2 * 2 = 8 s after three.
    // Thirty doublings would exceed a billion seconds, so the result is capped at 300.
    EXPECT_EQ(m.downloads.BackoffSeconds(1), 2.0);
    EXPECT_EQ(m.downloads.BackoffSeconds(3), 8.0);
    EXPECT_EQ(m.downloads.BackoffSeconds(30), 300.0);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Error Data File MD5"));
}

TEST_F(Downloads, ExpiredAddressesReinitialiseAndDoNotStallTheQueue) {
    SetGames(json::array({server_.Game("a", {0}), server_.Game("b", {0})}));
    Override("/files/ar0.png", [](const std::string&) {
        return Reply{403, "<Error><Expires>past</Expires></Error>", "", 0};
    });
    auto& m = Manager();
    // With a single slot the second banner can run only after the expired one has given the slot
    // up.
    m.maxResourceLoading = 1;
    // One expired address stays within this limit, so the first half of the test sees no fresh
    // start.
    m.maxExpiresResourceUrlCount = 2;
    Started();
    m.IsPromotBannerReady();
    // The first expired address is skipped: the next waiting download still runs.
    ASSERT_TRUE(StepUntil(world_, [&] { return fs::exists(cacheDir_ / "0_br0.png"); }));
    EXPECT_EQ(m.downloads.expiresUrlInfoLoaderList.size(), 1u);

    m.maxExpiresResourceUrlCount = 0;  // now the next expired address starts over for fresh addresses
    const int lists = server_.CountOn("/game/promote/active/list");
    // Clears the wait left by the first failure. Otherwise the call below would come too early to
    // request the address again.
    m.downloads.GetResourceLoader(true, &m.promotGames[0]->resources[0])->retryNotBefore = 0;
    m.GetResourceLoader(true, &m.promotGames[0]->resources[0]);
    // A further request for the active list is the visible sign that the manager started over.
    ASSERT_TRUE(StepUntil(world_, [&] { return server_.CountOn("/game/promote/active/list") > lists; }));
}

TEST_F(Downloads, PlainHttpDownloadAddressesAreRefused) {
    json plain = server_.Game("p", {0});
    // The address points at the test server's own port, so the scheme is what gets it refused.
    plain["resources"][0]["url"] =
        "http://127.0.0.1:" + std::to_string(server_.https.port()) + "/files/pr0.png";
    SetGames(json::array({plain}));
    auto& m = Started();
    const PromotLoader loader = m.GetResourceLoader(true, &m.promotGames[0]->resources[0]);
    ASSERT_TRUE(StepUntil(world_, [&] { return loader->state == State::Failed; }));
    EXPECT_FALSE(fs::exists(cacheDir_ / "0_pr0.png"));
    // No hit: the address is turned down before a request reaches the server.
    EXPECT_EQ(server_.FileHits("pr0.png"), 0);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Refused download address (https only)"));
}

TEST_F(Downloads, TraversalIdsOfEveryKindNameFilesInsideTheCache) {
    json game = server_.Game("t", {});
    int n = 0;
    for (const char* id : {"../../x", "a/b", "..\\y"}) {
        // n is raised here, before it is used as the resource type below. The three files are f0,
        // f1 and f2, and their types are 1, 2 and 3, which become the prefixes of the cache names.
        const std::string name = "f" + std::to_string(n++);
        const std::string content = "content " + name;
        server_.files[name] = content;
        game["resources"].push_back({{"resource_id", id},
                                     {"resource_type", n},
                                     {"name", "x.png"},
                                     {"md5", server_.Md5(content)},
                                     {"url", server_.FileUrl(name)}});
    }
    SetGames(json::array({game}));
    auto& m = Started();
    // Taken by reference because the address is handed on: a copy would give the loader a pointer
    // to a loop variable.
    for (auto& r : m.promotGames[0]->resources) m.GetResourceLoader(true, &r);
    ASSERT_TRUE(StepUntil(world_, [&] { return m.downloads.inRequestingInfoLoaderList.empty(); }));
    // Separators and leading dots are dropped from the id, not replaced: "../../x" becomes x and
    // "a/b" becomes ab.
    EXPECT_TRUE(fs::exists(cacheDir_ / "1_x.png"));
    EXPECT_TRUE(fs::exists(cacheDir_ / "2_ab.png"));
    EXPECT_TRUE(fs::exists(cacheDir_ / "3_y.png"));
    size_t outside = 0;
    // Walks the test's whole folder, so a file in a subfolder of the cache counts as outside too.
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file() && entry.path().parent_path() != cacheDir_) ++outside;
    EXPECT_EQ(outside, 0u);
}

}  // namespace
