#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RegisterEngineTypes.h"
#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "services/SDKManager.h"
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
        engine::Application::ClearOpenedURLs();
        sdk = SDKManager::Instance();
    }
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
    sdk->ShowGameRatePage();
    EXPECT_EQ(LastOpened(), "market://details?id=" + engine::Application::identifier);
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), 1);
    sdk->ResetRateme();
    EXPECT_FALSE(sdk->IsRatemeDisabled());
}

TEST_F(InfoLinksTest, PublisherLinksInOrderWithNameAndIdEncoded) {
    PublisherInfos& info = *sdk->publisherInfos;
    info.AndroidPublisherName = "Parkway Games&x=1";
    EXPECT_EQ(info.GetPublisherPageUrl(), "market://search?q=pub:Parkway%20Games%26x%3D1");
    info.AndroidPublisherID = "123 4";
    EXPECT_EQ(info.GetPublisherPageUrl(), "https://" + PromotSystem::PromotPlatForm::androidStoreWebHost() +
                                              "/store/apps/dev?id=123%204");
    info.publisherMarkDetailUrl = "market://search?q=pub:Set";
    sdk->GoToPublisherPage();
    EXPECT_EQ(LastOpened(), "market://search?q=pub:Set");
}

TEST_F(InfoLinksTest, LinksFromServerDataOrTemplatesOpenOnlyWhenSafe) {
    PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
    ASSERT_NE(promotion, nullptr);
    promotion->promotFlag.game_url = "javascript:alert(1)";
    sdk->ShowGameRatePage();
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    promotion->promotFlag.game_url = "market://details?id=com.other";
    sdk->ShowGameRatePage();
    EXPECT_EQ(LastOpened(), "market://details?id=com.other");
    EXPECT_TRUE(sdk->IsRatemeDisabled());

    promotion->setEnablePromot(true);
    promotion->promotFlag.account_url = "file:///etc/passwd";
    engine::Application::ClearOpenedURLs();
    sdk->GoToPublisherPage();
    EXPECT_TRUE(engine::Application::openedURLs().empty());

    sdk->publisherInfos->twitterWebsiteLink = "http://plain.example";
    sdk->OpenTwitter();
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    sdk->publisherInfos->facebookWebsiteLink = "https://social.example/parkway";
    sdk->OpenFacebook();
    EXPECT_EQ(LastOpened(), "https://social.example/parkway");
}

}  // namespace

namespace {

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
