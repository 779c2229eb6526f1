#include "services/ServicesTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKComponent.h"
#include "services/SDKManager.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/BannerShowOptions.h"
#include "services/info/AppInfos.h"
#include "services/info/AppVersionAction.h"
#include "services/info/FillInfo.h"
#include "services/info/OpenApp.h"
#include "services/info/PublisherInfos.h"
#include "services/promotion/PromotScrollListPageSelect.h"
#include "services/rateme/FaceBookButton.h"
#include "services/rateme/RatemeButton.h"
#include "services/rateme/StarButton.h"
#include "services/rateme/StarHandler.h"
#include "services/rateme/TwitterButton.h"
#include "services/screens/BannerToggler.h"
#include "services/screens/InterstitalHouseAdPanel.h"
#include "services/screens/InterstitalHouseAdPanelButton.h"
#include "services/screens/InterstitialAdStateButton.h"
#include "services/screens/MoreGameAnimation.h"
#include "services/screens/MoreGameButton.h"
#include "services/screens/SDKBannerAdComponent.h"
#include "services/screens/houseadnew.h"
#include "services/promotion/PromotSystemManagers.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    RegisterBannerOptionTypes(registry);
    engine::RegisterEnum<SDKManager::InterstitialAdsType>(
        {{"InterstitialHouseAd", SDKManager::InterstitialAdsType::InterstitialHouseAd},
         {"InterstitialAd", SDKManager::InterstitialAdsType::InterstitialAd},
         {"FullScreenInterstitialHouseAd", SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd}});
    engine::RegisterEnum<MoreGameDialogType>({{"TapSperatorMoreGame", MoreGameDialogType::TapSperatorMoreGame},
                                              {"SplashMoreGameList", MoreGameDialogType::SplashMoreGameList}});
    engine::RegisterEnum<SDKBannerAdComponent::PromotBannerOption>(
        {{"None", SDKBannerAdComponent::PromotBannerOption::None},
         {"ForcePromotBanner", SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner}});
    registry.Register<SDKComponent>();
    registry.Register<SDKManager>();
    registry.Register<AdNetworkManager>();
    registry.Register<AppInfos>();
    registry.Register<AppVersionAction>();
    registry.Register<PublisherInfos>();
    registry.Register<AnalyticsEvent>();
    registry.Register<AnalyticsSington>();
    registry.Register<RatemeLevelHandler>();
    registry.Register<StarHandler>();
    registry.Register<StarButton>();
    registry.Register<RatemeButton>();
    registry.Register<FaceBookButton>();
    registry.Register<TwitterButton>();
    registry.Register<OpenApp>();
    registry.Register<FillInfo>();
    registry.Register<SDKBannerAdComponent>();
    registry.Register<BannerToggler>();
    registry.Register<InterstitialAdStateButton>();
    registry.Register<InterstitalHouseAdPanel>();
    registry.Register<InterstitalHouseAdPanelButton>();
    registry.Register<MoreGameButton>();
    registry.Register<MoreGameAnimation>();
    registry.Register<houseadnew>();
    registry.Register<PromotScrollListPageSelect>();
    using namespace PromotSystem;
    engine::RegisterEnum<PromotResourceType>({{"Icon", PromotResourceType::Icon},
                                              {"InterstitialHouseAd", PromotResourceType::InterstitialHouseAd},
                                              {"RectangleHouseAd", PromotResourceType::RectangleHouseAd},
                                              {"FullScreenHouseAd", PromotResourceType::FullScreenHouseAd},
                                              {"ShortVideo", PromotResourceType::ShortVideo}});
    engine::RegisterEnum<PromotPlatformType>({{"Unknown", PromotPlatformType::Unknown},
                                              {"Android", PromotPlatformType::Android},
                                              {"IOS", PromotPlatformType::IOS},
                                              {"Android_TapTap", PromotPlatformType::Android_TapTap}});
    registry.Register<PromotSystemManagers>();
}
