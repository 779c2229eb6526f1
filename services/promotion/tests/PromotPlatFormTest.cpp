/*
 * Checks how store links are parsed, rewritten and opened, and how a game's link tells whether it
 * is installed. CheckTargetUrl turns a link into a market or web address for a platform, and
 * OpenMarketPage opens links it recognises as store pages and refuses the rest. The application's
 * opened addresses and installed apps are static state shared between tests, so the tests that
 * touch them reset them at the end.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "services/promotion/PromotPlatForm.h"

namespace {

using namespace PromotSystem;
using P = PromotPlatformType;

TEST(PromotPlatForm, LinksAreTakenApartAndRebuiltPerPlatform) {
    engine::LogCapture log;
    // Built from the same host function the code offers, so the expected addresses follow it.
    const std::string web = "https://" + PromotPlatForm::androidStoreWebHost() + "/store/apps/";
    struct Case {
        const char* link;
        P platform;
        // Asks for the web address instead of the market one. Inside the struct this name is the
        // flag; in the table below, web is the string above.
        bool web;
        std::string expected;
    };
    // The prefix is matched without regard to case, and of several ids the last one counts. A dev
    // id gets a web address even with the flag off, while a publisher search becomes a developer
    // page with the flag on. An address without a known prefix comes back unchanged.
    const std::vector<Case> cases = {
        {"https://x/store/apps/details?id=com.a.b&hl=en", P::Android, false,
         "market://details?id=com.a.b&hl=en"},
        {"market://DETAILS?ID=com.a.b", P::Android, false, "market://details?id=com.a.b"},
        {"details?id=x details?id=com.last", P::Android, false, "market://details?id=com.last"},
        {"market://search?q=pub:Parkway Studio", P::Android, false, "market://search?q=pub:Parkway Studio"},
        {"market://search?q=pub:Parkway", P::Android, true, web + "developer?id=Parkway"},
        {"https://x/store/apps/dev?id=123", P::Android, false, web + "dev?id=123"},
        {"market://details?id=com.a.b", P::Android, true, web + "details?id=com.a.b"},
        {"https://example.org/page", P::Android, false, "https://example.org/page"},
        {"market://details?id=com.a.b", P::Android_TapTap, false, "market://details?id=com.a.b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromotPlatForm::CheckTargetUrl(c.link, c.platform, c.web), c.expected) << c.link;
    // The warning names the platform and the prefixes that were tried.
    EXPECT_TRUE(
        log.Contains("Unknow Type Url:  https://example.org/page --> with : [Android, details?id=, dev?id=, "
                     "search?q=pub:, market://]"));
    // The link holds an id, but for this platform none is taken from it and the result is empty.
    EXPECT_EQ(PromotPlatForm::GetTargetId("market://details?id=com.a.b", P::Android_TapTap), "");
}

TEST(PromotPlatForm, OnlyStoreLinksAreOpened) {
    engine::LogCapture log;
    engine::Application::ClearOpenedURLs();
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage("https://x/store/apps/details?id=com.a.b"));
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage("https://x/store/apps/dev?id=42"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage("javascript:alert(1)"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage("https://evil.example/x"));
    // In a URL the part before @ is user information, so the host here is evil.example although
    // the text begins with the store's host.
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage("https://" + PromotPlatForm::androidStoreWebHost() +
                                                "@evil.example/"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage("file:///etc/passwd"));
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage(""));
    const auto& opened = engine::Application::openedURLs();
    // Five of the seven calls were refused, and none of them may have opened anything.
    ASSERT_EQ(opened.size(), 2u);
    // A details link is opened through the market scheme, while the dev link stays a web address.
    EXPECT_EQ(opened[0], "market://details?id=com.a.b");
    EXPECT_EQ(opened[1], "https://" + PromotPlatForm::androidStoreWebHost() + "/store/apps/dev?id=42");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Refused store link (not a store address):https://evil.example/x"));
    engine::Application::ClearOpenedURLs();
}

TEST(PromotPlatForm, InstalledCheckReadsThePackageIdFromTheGamesLink) {
    engine::LogCapture log;
    engine::Application::SetInstalledApps({"com.maker.a"});
    PromotResponseBodyGameInfo game;
    // The package id is read from the link, in market form here and in web form below. An empty
    // link yields no match.
    game.url = "market://details?id=com.maker.a";
    EXPECT_TRUE(PromotPlatForm::IsInstalled(game));
    EXPECT_TRUE(log.Contains("com.maker.a has Installed"));
    game.url = "https://x/store/apps/details?id=com.maker.b";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    game.url = "";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    // Leaves no installed app behind for the tests that run later.
    engine::Application::SetInstalledApps({});
}

}  // namespace
