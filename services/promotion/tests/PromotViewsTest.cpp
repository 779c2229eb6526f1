// Promotion views and cards against the loopback server: what a card shows, what a tap reports
// and opens, how views poll, the banner's layout and the manager's banner wish and locks.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "services/promotion/lists/PromotMoregames.h"
#include "services/promotion/lists/PromotScrollList.h"
#include "services/promotion/tests/PromotManagerFixture.h"
#include "services/promotion/tests/PromotViewSupport.h"
#include "services/promotion/views/PromotBanner.h"
#include "services/promotion/views/PromotItemKinds.h"

namespace {

using namespace PromotSystem;
using namespace promot_test;
using nlohmann::json;

// A view whose readiness the test decides; it shows the manager's first promoted game.
class StubView : public PromotItem {
public:
    // Set by the test to play the moment a game becomes available or goes away.
    bool ready = false;
    // Counts the calls to GetPromotInfo, which lets a test see how often the view chose a game.
    int picks = 0;
    bool IsPromotInfoReady() override { return ready; }
    PromotGame GetPromotInfo(const PromotGame&) override {
        // Counted before the manager is looked at, so a pick that ends in null counts too.
        ++picks;
        PromotSystemManagers* m = PromotSystemManagers::Instance();
        return m && !m->promotGames.empty() ? m->promotGames[0] : nullptr;
    }
    static void Describe(engine::TypeBuilder<StubView>& t) { t.Base<PromotItem>(); }
};

// Adds the type registry, picture games and stub views to the manager fixture. Opened links and
// the screen orientation are static state, so they are reset here and can't leak from one test
// into the next.
class PromotViews : public PromotManagerFixture {
protected:
    PromotViews() {
        RegisterAllTypes();
        engine::TypeRegistry::Global().Register<StubView>("PromotViewsTestStubView");
        engine::Application::ClearOpenedURLs();
    }
    ~PromotViews() override {
        engine::Application::ClearOpenedURLs();
        engine::Screen::orientation = engine::ScreenOrientation::LandscapeLeft;
    }

    // One promoted game "a" whose icon is a real 40 × 20 picture.
    PromotSystemManagers& StartedWithPictureGame(const std::string& price = "", const std::string& url = "") {
        // Resource type 0 fills the icon slot of TestCard, and type 2 is the picture the banner
        // and interstitial waits need besides it.
        json game = server_.Game("a", {0, 2});
        game["price"] = price;
        game["install"] = "1,000 - 5,000";
        // An empty url keeps the link that the server's Game() put in.
        if (!url.empty()) game["url"] = url;
        ServeFile(server_, game, 0, PngBytes(40, 20));
        ServeFile(server_, game, 2, PngBytes(8, 8));
        SetGames(json::array({game}));
        auto& m = Started();
        // Returns once both kinds of promotion are ready, so callers can read promotGames[0] and
        // show ads at once. A timeout is only an EXPECT, so the test goes on after it.
        EXPECT_TRUE(StepUntil(world_, [&] { return m.IsPromotBannerReady() && m.IsPromotInterstitialReady(); }));
        return m;
    }

    // Makes a view with its own card and root. The interval is in seconds, and 0 turns the timed
    // change of games off.
    StubView* MakeStub(float interval) {
        engine::GameObject* g = UiObject("Stub");
        g->SetActive(false);
        auto* view = g->AddComponent<StubView>();
        // TestCard is just a bundle of pointers. The objects it created stay in the scene below g
        // when it goes out of scope.
        TestCard card(g);
        view->detailItem = card.card;
        view->itemRoot = UiObject("Root", g);
        view->updateBanenrTimeInterval = interval;
        // Activated last, so the view's first active frame finds its card, root and interval in
        // place.
        g->SetActive(true);
        return view;
    }
};

TEST_F(PromotViews, CardShowsTheServersGameAndItsCachedIcon) {
    auto& m = StartedWithPictureGame();
    TestCard t;
    t.card->FillInfo(m.promotGames[0]);
    // The icon arrives some frames after FillInfo, so the picture is waited for. The checks on the
    // texts come after that wait.
    ASSERT_TRUE(StepUntil(world_, [&] { return t.icon->sprite != nullptr; }));
    EXPECT_EQ(t.icon->sprite->texture->width, 40);
    EXPECT_EQ(t.icon->sprite->texture->height, 20);
    EXPECT_EQ(t.card->gameName->text, "Game a");
    EXPECT_EQ(t.card->rating_ValueText->text, "(4.5)");
    // The bar shows the rating out of five: 4.5 / 5 = 0.9.
    EXPECT_FLOAT_EQ(t.rating->fillAmount(), 0.9f);
    EXPECT_EQ(t.card->rating_Count->text, "(120)");
    // Only the lower end of the range "1,000 - 5,000" is shown, in brackets.
    EXPECT_EQ(t.card->install->text, "(1,000)");
    EXPECT_EQ(t.card->price->text, "");
    EXPECT_TRUE(t.free->activeSelf());
    EXPECT_FALSE(t.buy1->activeSelf());
    EXPECT_FALSE(t.buy2->activeSelf());
    // The game also has a resource of type 2, but the card has only an icon slot, so only the
    // icon's id is listed for reports.
    EXPECT_EQ(*t.card->resource_ids, (std::vector<std::string>{"ar0"}));
}

TEST_F(PromotViews, PaidGameShowsExactlyOnePaidButton) {
    auto& m = StartedWithPictureGame("$0.99");
    TestCard t;
    // Refilling the same card twenty times also checks that a button shown by an earlier fill is
    // switched off when the other one is chosen.
    for (int i = 0; i < 20; ++i) {
        t.card->FillInfo(m.promotGames[0]);
        EXPECT_FALSE(t.free->activeSelf());
        // Two booleans differ only when exactly one is true, so this accepts either button but not
        // both or neither.
        EXPECT_NE(t.buy1->activeSelf(), t.buy2->activeSelf());
    }
    EXPECT_EQ(t.card->price->text, "$0.99");
}

TEST_F(PromotViews, RecordsWithoutIdAndNameAreRejected) {
    TestCard t;
    // A name without an id is enough for a record to be accepted; it is rejected when both are
    // empty.
    auto named = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    named->name = "Named only";
    t.card->FillInfo(named);
    EXPECT_EQ(t.card->gameName->text, "Named only");
    auto blank = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    t.card->FillInfo(blank);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "Null Game Info"));
    EXPECT_EQ(t.card->gameInfo, blank);               // kept, though rejected
    EXPECT_EQ(t.card->gameName->text, "Named only");  // the previous content stays
}

TEST_F(PromotViews, TappingAnInterstitialReportsOneClickAndOpensTheStoreOnce) {
    auto& m = StartedWithPictureGame();
    m.ShowInterstitialAds();
    ASSERT_TRUE(m.currentPromotInterstital);
    EXPECT_TRUE(m.InShowingInterstitalTypePromotItem());
    PromotDetailFillItem* card = m.currentPromotInterstital->detailItem.get();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->gameInfo, m.promotGames[0]);
    EXPECT_TRUE(m.currentPromotInterstital->itemRoot->activeSelf());
    // The display report may still be queued or already be on its way, so both places are added
    // up.
    EXPECT_EQ(m.displayedEvents.current.size() + m.displayedEvents.InSending().size(), 1u);

    m.minSendEventOffsetTime = 0.0f;  // send each report at once
    card->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Application::openedURLs(), (std::vector<std::string>{"market://details?id=com.maker.a"}));
    ASSERT_TRUE(StepUntil(world_, [&] { return server_.CountOn("/statistic/resource/click") == 1; }));
    const auto clicks = server_.ReceivedOn("/statistic/resource/click");
    EXPECT_NE(clicks[0].body.find(R"("game_id":"a")"), std::string::npos);
    // Further time for a second report to arrive, which the count of one would then expose.
    StepFor(world_, 0.2);
    EXPECT_EQ(server_.CountOn("/statistic/resource/click"), 1);

    // The close control hides the view.
    m.currentPromotInterstital->transform()->Find("Root/Close")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(m.InShowingInterstitalTypePromotItem());
}

TEST_F(PromotViews, StoreLinksOutsideTheStoresAreNotOpened) {
    // The record itself is accepted and fills the card. Only opening its link is refused.
    auto& m = StartedWithPictureGame("", "https://tracker.example.net/a");
    TestCard t;
    t.card->FillInfo(m.promotGames[0]);
    t.card->OpenPromotItem();
    EXPECT_TRUE(engine::Application::openedURLs().empty());
}

TEST_F(PromotViews, AGameThatWentAwayShowsNothingAndItsTapsDoNothing) {
    auto& m = StartedWithPictureGame();
    // A 60 second interval keeps the view's timer out of this short test, so only the refresh can
    // change what is shown.
    StubView* view = MakeStub(60.0f);
    view->ready = true;
    view->CheckInfoState();
    PromotDetailFillItem* card = view->detailItem.get();
    ASSERT_EQ(card->gameInfo, m.promotGames[0]);

    m.Init(false);  // the lists are refreshed: the record on screen is no longer the manager's
    // Without this the view could take a new game at its next check instead of hiding.
    view->ready = false;
    // Both calls run before the next frame, while the card still holds the old record. They must
    // notice by themselves that the manager no longer has it.
    card->SendClickPromotEvent();
    card->OpenPromotItem();
    EXPECT_TRUE(m.clickEvents.current.empty());
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    // One frame is enough for the view to hide its root and drop the record.
    world_.Step();
    EXPECT_FALSE(view->itemRoot->activeSelf());
    EXPECT_EQ(card->gameInfo, nullptr);
}

TEST_F(PromotViews, WaitingViewsPollEveryThirtiethFrameAndShownOnesOnTheirTimer) {
    auto& m = StartedWithPictureGame();
    // Reports queued while the manager started are dropped, so the counts below begin at zero.
    m.displayedEvents.current.clear();
    m.minSendEventOffsetTime = 1e9f;  // keep display reports queued where the test can count them
    StubView* view = MakeStub(0.5f);
    // A full polling period passes with nothing ready: the root stays hidden and no display is
    // reported.
    world_.Step(30);
    EXPECT_FALSE(view->itemRoot->activeSelf());
    EXPECT_TRUE(m.displayedEvents.current.empty());

    view->ready = true;
    const int picks = view->picks;
    int frames = 0;
    // The limit of 40 frames makes a view that doesn't poll fail the check below instead of
    // looping without end.
    while (view->picks == picks && frames < 40) {
        world_.Step();
        ++frames;
    }
    EXPECT_LE(frames, 30);  // shown within 30 frames
    EXPECT_EQ(view->picks, picks + 1);
    EXPECT_TRUE(view->itemRoot->activeSelf());
    EXPECT_EQ(m.displayedEvents.current.size(), 1u);

    // One ready game: each new pick (every 0.5 s) shows it again and queues another display.
    world_.StepSeconds(1.2);
    // Within 1.2 s the 0.5 s timer fires at about 0.5 and 1.0, which adds two picks to the first:
    // picks + 1 + 2.
    EXPECT_EQ(view->picks, picks + 3);
    EXPECT_EQ(m.displayedEvents.current.size(), 3u);

    // Timer off: a shown game stays.
    StubView* still = MakeStub(0.0f);
    still->ready = true;
    still->CheckInfoState();
    // CheckInfoState has already made the first pick, so the count is taken after it, and 120
    // frames must add none.
    const int stillPicks = still->picks;
    world_.Step(120);
    EXPECT_EQ(still->picks, stillPicks);
}

TEST_F(PromotViews, VideoSlotReportsEmptyOnceThenTheCachedFile) {
    json game = server_.Game("v", {0, 4});
    // Only the icon gets a real picture. The video, type 4, keeps the file the fake server serves
    // by default.
    ServeFile(server_, game, 0, PngBytes(4, 4));
    SetGames(json::array({game}));
    auto& m = Started();
    engine::GameObject* g = UiObject("VideoCard");
    g->SetActive(false);
    auto* card = g->AddComponent<PromotDetailFillItem>();
    card->videoInfos.push_back({});
    card->videoInfos[0].resourceType = PromotResourceType::ShortVideo;
    std::vector<std::string> reported;
    // Added before the card becomes active, since the first report comes within the first three
    // frames.
    card->videoInfos[0].stateChangeEvent.AddListener([&](std::string path) { reported.push_back(path); });
    g->SetActive(true);
    world_.Step(3);
    // With no game set, the slot reports an empty path, and does so once rather than on each of
    // the three frames.
    EXPECT_EQ(reported, (std::vector<std::string>{""}));
    card->FillInfo(m.promotGames[0]);
    ASSERT_TRUE(StepUntil(world_, [&] { return reported.size() == 2; }));
    // The cached name is made of the resource type, an underscore, the resource id and the
    // extension of the served file.
    EXPECT_EQ(std::filesystem::path(reported[1]).filename(), "4_vr4.mp4");
    EXPECT_TRUE(std::filesystem::exists(reported[1]));
    // More frames with the file in place must not repeat the report.
    world_.Step(3);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(PromotViews, BannerSizeAndPlaceFollowTheOrientationPreset) {
    struct Case {
        const char* name;
        engine::ScreenOrientation screen;
        PromotBannerPosition position;
        engine::Vector2 size, anchor, anchored;
    };
    // Width is the preset's share of the canvas reference width with the fraction dropped: 800.5 ×
    // 0.6 = 480.3 gives 480, and 800.5 × 1.0 gives 800. Height is the preset's own value. The
    // offset is half the height, inward from the anchored edge: 100 / 2 = 50 up from the bottom,
    // 120 / 2 = 60 down from the top.
    const Case cases[] = {
        {"landscape bottom", engine::ScreenOrientation::LandscapeRight, PromotBannerPosition::Botton,
         {480, 100}, {0.5f, 0.0f}, {0, 50}},
        {"portrait top", engine::ScreenOrientation::Portrait, PromotBannerPosition::Top,
         {800, 120}, {0.5f, 1.0f}, {0, -60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::orientation = c.screen;
        engine::GameObject* canvas = UiObject("Canvas");
        // The odd half unit in the width is what makes the dropped fraction visible in the
        // portrait case.
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {800.5f, 600.0f};
        engine::GameObject* g = UiObject("Banner", canvas);
        auto* banner = g->AddComponent<PromotBanner>();
        TestCard card(g);
        banner->detailItem = card.card;
        banner->bannerSizeLandscapePreset = {{PromotBannerType::Banner, 0.6f, 100.0f}};
        // The wanted preset comes second, so it has to be found by its type. Taking the first
        // entry would give a width of about 400 and a height of 10.
        banner->bannerSizePortraitPreset = {{PromotBannerType::SmartBanner, 0.5f, 10.0f},
                                            {PromotBannerType::Banner, 1.0f, 120.0f}};
        banner->SetToTargetLayout(PromotBannerType::Banner, c.position);
        // The layout is applied to the card's rectangle, so that is what gets measured, not the
        // banner object's.
        auto* rect = card.card->rectTransform();
        EXPECT_EQ(rect->rect().size(), c.size);
        EXPECT_EQ(rect->anchorMin(), c.anchor);
        EXPECT_EQ(rect->anchorMax(), c.anchor);
        EXPECT_EQ(rect->anchoredPosition(), c.anchored);

        // A type without a preset leaves size and place alone.
        banner->bannerSizeLandscapePreset.clear();
        banner->bannerSizePortraitPreset.clear();
        banner->SetToTargetLayout(PromotBannerType::SmartBanner, PromotBannerPosition::Top);
        EXPECT_EQ(rect->rect().size(), c.size);
        EXPECT_EQ(rect->anchoredPosition(), c.anchored);
    }
}

// Walks one banner through the rule that it shows only while it is wanted and no live lock holds
// it. The steps build on each other, so their order matters.
TEST_F(PromotViews, BannerWishLocksAndTheSameOptionsAgain) {
    auto& m = StartedWithPictureGame();
    engine::GameObject* lockA = engine::GameObject::Create("LockA");
    engine::GameObject* lockB = engine::GameObject::Create("LockB");
    const PromotBannerShowOptions bottom{PromotBannerPosition::Botton, PromotBannerType::Banner};

    m.ShowBannerAd(bottom);
    ASSERT_TRUE(m.currentPromotBannerItem);
    // The address is kept to show later that the same banner object is reused.
    PromotBanner* first = m.currentPromotBannerItem.get();
    EXPECT_TRUE(PromotSystemManagers::IsInShowingBanner());
    EXPECT_EQ(first->nowPosition, PromotBannerPosition::Botton);
    m.ShowBannerAd(bottom);  // the same options: shown again, not made again
    EXPECT_EQ(m.currentPromotBannerItem.get(), first);

    PromotSystemManagers::LockBanner(lockA);
    PromotSystemManagers::LockBanner(lockB);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
    PromotSystemManagers::UnLockBanner(lockA);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // one lock still holds it
    engine::DestroyImmediate(lockB);                  // a destroyed holder no longer counts
    PromotSystemManagers::UnLockBanner(lockA);
    // No live lock is left here, yet the banner stays hidden: the state is worked out again only
    // when a lock that was really held is released.
    EXPECT_FALSE(first->gameObject()->activeSelf());  // unlocking what isn't held changes nothing
    // Taking and releasing a lock once more triggers that check, and the banner returns.
    PromotSystemManagers::LockBanner(lockA);
    PromotSystemManagers::UnLockBanner(lockA);
    EXPECT_TRUE(first->gameObject()->activeSelf());  // the last lock went while wanted

    // Hiding withdraws the wish, so the same lock and unlock that brought the banner back above
    // now leaves it hidden.
    m.HideBannerAd();
    PromotSystemManagers::LockBanner(lockA);
    PromotSystemManagers::UnLockBanner(lockA);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // not wanted: nothing shows

    m.setEnablePromot(false);
    // With promotion disabled the banner object still exists but isn't shown, whereas the two
    // interstitials below aren't even created.
    m.ShowBannerAd(bottom);
    EXPECT_FALSE(m.currentPromotBannerItem->gameObject()->activeSelf());
    m.ShowInterstitialAds();
    m.ShowFullScreenInterstitialAds();
    EXPECT_FALSE(m.currentPromotInterstital);
    EXPECT_FALSE(m.currentPromotFullScreenInterstital);
    // Position first, then type, spelled as the enumerators are.
    EXPECT_EQ(PromotSystemManagers::GetOptionsInfo(bottom), "Botton,Banner");
}

TEST_F(PromotViews, MoreGamesWindowOpensFromItsTemplateAndPublisherLinksGoThroughTheAllowList) {
    auto& m = StartedWithPictureGame();
    // False opens the window inside the game; true, used further down, opens the publisher's link
    // instead.
    EXPECT_TRUE(m.OpenPromotMoreGames(false));
    ASSERT_TRUE(m.currentPromotMoregames);
    EXPECT_TRUE(m.InShowingPromotMoregames());
    // The tab's list is read only after two frames, which give the new window time to set itself
    // up.
    world_.Step(2);
    auto* list = m.currentPromotMoregames->taps[0].scrollList.get();
    ASSERT_TRUE(list);
    ASSERT_TRUE(StepUntil(world_, [&] { return list->infos.size() == 1; }));
    EXPECT_EQ(list->items[0]->gameName->text, "Game a");
    m.currentPromotMoregames->Close();
    // The manager is asked one frame after Close, once the closing has taken effect.
    world_.Step();
    EXPECT_FALSE(m.InShowingPromotMoregames());

    m.promotFlag.account_url = "https://tracker.example.net/pub";
    EXPECT_FALSE(m.OpenPromotMoreGames(true));
    m.promotFlag.account_url = "market://search?q=pub:Maker";
    EXPECT_TRUE(m.OpenPromotMoreGames(true));
    // Exactly one opened link shows that the refused address wasn't opened and that the window
    // used no link.
    EXPECT_EQ(engine::Application::openedURLs().size(), 1u);
}

}  // namespace
