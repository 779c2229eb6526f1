/*
 * Follows links from the services to the list of URLs the application has opened, and checks which
 * are opened, rewritten or refused. A test sets link data on the SDKManager's info objects or the
 * promotion data, triggers a facade call or a button, and reads the last opened URL. That list is
 * static, so it is cleared before a check that expects nothing to open. The same fixture also
 * covers version actions, the contact panel and the values the info templates supply.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "services/SDKManager.h"
#include "services/ads/AdNetworkManager.h"
#include "services/info/FillInfo.h"
#include "services/info/OpenApp.h"
#include "services/rateme/FaceBookButton.h"
#include "services/rateme/RatemeButton.h"
#include "services/rateme/TwitterButton.h"
#include "services/info/AppVersionAction.h"
#include "services/ServicesTypes.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/PromotSystemManagers.h"

namespace {

class InfoLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        RegisterServicesTypes(engine::TypeRegistry::Global());
        // URLs opened by earlier tests would otherwise still be listed, and a refused link could
        // not be told from an old one.
        engine::Application::ClearOpenedURLs();
        sdk = SDKManager::Instance();
    }
    // Gives an empty string when nothing was opened, so a refused link can be compared like any
    // other result.
    std::string LastOpened() const {
        const auto& urls = engine::Application::openedURLs();
        return urls.empty() ? std::string() : urls.back();
    }
    engine::TestWorld tw;
    SDKManager* sdk = nullptr;
};

TEST_F(InfoLinksTest, TheRatePageIsTheStoreLinkOfTheIdentifierAndSetsTheNeverAskFlag) {
    EXPECT_EQ(sdk->GetGameMarketUrl(), "market://details?id=" + engine::Application::identifier);
    EXPECT_EQ(sdk->appInfos->AndroidBundleID, engine::Application::identifier);
    EXPECT_FALSE(sdk->IsRatemeDisabled());
    // Opening the rate page also stores the never-ask flag as 1, and ResetRateme takes it back.
    sdk->ShowGameRatePage();
    EXPECT_EQ(LastOpened(), "market://details?id=" + engine::Application::identifier);
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), 1);
    sdk->ResetRateme();
    EXPECT_FALSE(sdk->IsRatemeDisabled());
}

TEST_F(InfoLinksTest, PublisherLinksInOrderWithNameAndIdEncoded) {
    PublisherInfos& info = *sdk->publisherInfos;
    info.AndroidPublisherName = "Parkway Games&x=1";
    // The space becomes %20, the ampersand %26 and the equals sign %3D, so the name stays one
    // search term and cannot add a parameter of its own.
    EXPECT_EQ(info.GetPublisherPageUrl(), "market://search?q=pub:Parkway%20Games%26x%3D1");
    // The name is still set, so this shows that an ID takes precedence over it.
    info.AndroidPublisherID = "123 4";
    EXPECT_EQ(info.GetPublisherPageUrl(), "https://" + PromotSystem::PromotPlatForm::androidStoreWebHost() +
                                              "/store/apps/dev?id=123%204");
    // With name and ID both still set, an explicit page link wins over the two.
    info.publisherMarkDetailUrl = "market://search?q=pub:Set";
    sdk->GoToPublisherPage();
    EXPECT_EQ(LastOpened(), "market://search?q=pub:Set");
}

TEST_F(InfoLinksTest, LinksFromServerDataOrTemplatesOpenOnlyWhenSafe) {
    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    ASSERT_NE(promotion, nullptr);
    promotion->promotFlag.game_url = "javascript:alert(1)";
    sdk->ShowGameRatePage();
    // A refused server link opens nothing at all: the call does not fall back to the link built
    // from the identifier.
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    promotion->promotFlag.game_url = "market://details?id=com.other";
    sdk->ShowGameRatePage();
    EXPECT_EQ(LastOpened(), "market://details?id=com.other");
    EXPECT_TRUE(sdk->IsRatemeDisabled());

    promotion->setEnablePromot(true);
    promotion->promotFlag.account_url = "file:///etc/passwd";
    // The store link opened above is still listed, so it has to go before the next check for an
    // empty list.
    engine::Application::ClearOpenedURLs();
    sdk->GoToPublisherPage();
    EXPECT_TRUE(engine::Application::openedURLs().empty());

    // A plain http link is refused, while the https link below is opened unchanged.
    sdk->publisherInfos->twitterWebsiteLink = "http://plain.example";
    sdk->OpenTwitter();
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    sdk->publisherInfos->facebookWebsiteLink = "https://social.example/parkway";
    sdk->OpenFacebook();
    EXPECT_EQ(LastOpened(), "https://social.example/parkway");
}

}  // namespace

namespace {

// An action counts as invoked even when it throws. The first pass runs it and logs the exception;
// the second finds it recorded, logs that instead and leaves runs at 1.
TEST_F(InfoLinksTest, AVersionActionThatThrowsIsLoggedOnceAndNeverRunAgain) {
    int runs = 0;
    std::vector<AppVersionAction::VersionAction> list{
        {"1.0", "1", [&] {
             ++runs;
             throw std::runtime_error("broken");
         }}};
    AppVersionAction::VersionAction::CheckAndInvoke(list);
    AppVersionAction::VersionAction::CheckAndInvoke(list);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(tw.log().Contains("VersionAction (1.0:1) exception Invoke Addition Action : broken"));
    EXPECT_TRUE(tw.log().Contains("VersionAction (1.0:1) Has Been Invoke Addition Action"));
    EXPECT_NE(engine::GameObject::Find("AppVersionAction"), nullptr);
}

}  // namespace

namespace {

TEST_F(InfoLinksTest, TheShippedTemplatesGiveTheFacadeItsInfoAndAQuietWrapper) {
    ASSERT_TRUE(sdk->appInfos && sdk->publisherInfos);
    EXPECT_EQ(sdk->appInfos->gameObject()->name, "AppInfos");
    EXPECT_EQ(sdk->publisherInfos->gameObject()->name, "Palmera_PublisherInfos");
    EXPECT_EQ(sdk->publisherInfos->AndroidPublisherName, "Parkway Games");
    EXPECT_EQ(sdk->appInfos->ratemePrefsKey, "ratemeDisabled");
    AdNetworkManager* ads = AdNetworkManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->showDebugLog);
    // The log search at the end proves something only if there is a key to look for.
    EXPECT_FALSE(ads->appKey.empty());
    // Gives the wrapper a second of frames to start up and write whatever it logs.
    tw.StepSeconds(1.0);
    EXPECT_FALSE(tw.log().Contains(ads->appKey));
}

TEST_F(InfoLinksTest, OpenAppTurnsAStoreWebLinkIntoTheStoresOwnAndOpensOnlyStoreLinks) {
    // Built from the same host function the promotion code offers, so the cases follow the host if
    // it changes.
    const std::string web = "https://" + PromotSystem::PromotPlatForm::androidStoreWebHost() + "/store/apps/";
    struct Case {
        std::string url;
        std::string opened;  // empty: refused
    };
    const Case cases[] = {
        {"market://details?id=com.other", "market://details?id=com.other"},
        {web + "details?id=com.other", "market://details?id=com.other"},
        {web + "dev?id=42", ""},  // no store link after the rewrite
        {"market://launch?id=com.other", ""},
        {"https://elsewhere.example/store/apps/details?id=x", ""},
    };
    // Each case gets its own button and an emptied list, so a refused link reads back as the empty
    // string its case expects.
    for (const Case& c : cases) {
        engine::Application::ClearOpenedURLs();
        engine::GameObject* object = engine::GameObject::Create("OpenApp");
        object->AddComponent<engine::RectTransform>();
        engine::Button* button = object->AddComponent<engine::Button>();
        object->AddComponent<OpenApp>()->url = c.url;
        tw.Step();  // starts: the click listener is added
        button->Press();
        EXPECT_EQ(LastOpened(), c.opened) << c.url;
    }
}

TEST_F(InfoLinksTest, TheContactPanelOpensCopiesItsTextAndCloses) {
    FillInfo* opener = engine::GameObject::Create("Settings")->AddComponent<FillInfo>();
    opener->OpenInfo();
    FillInfo* panel = nullptr;
    // OpenInfo puts up a second FillInfo. The opener carries the same type, so the panel is found
    // by excluding it.
    for (FillInfo* found : engine::FindObjectsOfType<FillInfo>())
        if (found != opener) panel = found;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->contactText);
    panel->CopyToBoard();
    EXPECT_EQ(engine::Application::clipboardText(), panel->contactText->text);
    // Without this, an empty label and an empty clipboard would pass the comparison above.
    EXPECT_FALSE(panel->contactText->text.empty());
    // The reference turns false once the object is destroyed, which has happened by the end of the
    // next step. A raw pointer could not be tested that way.
    engine::Ref<engine::GameObject> object(panel->gameObject());
    panel->ClosePanel();
    tw.Step();
    EXPECT_FALSE(object);
}

TEST_F(InfoLinksTest, TheLinkButtonsOpenTheRatePageAndTheSocialPages) {
    engine::PointerEventData tap;
    engine::GameObject* buttons = engine::GameObject::Create("Buttons");
    // The handler is called directly and without a step, so the buttons must work before any frame
    // has run.
    buttons->AddComponent<FaceBookButton>()->OnPointerUp(tap);
    EXPECT_EQ(LastOpened(), sdk->publisherInfos->facebookWebsiteLink);
    buttons->AddComponent<TwitterButton>()->OnPointerUp(tap);
    EXPECT_EQ(LastOpened(), sdk->publisherInfos->twitterWebsiteLink);
    buttons->AddComponent<RatemeButton>()->OnPointerUp(tap);
    EXPECT_EQ(LastOpened(), "market://details?id=" + engine::Application::identifier);
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), 1);
}

}  // namespace
