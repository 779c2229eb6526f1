/*
 * Enters the service layer's enums, components and promotion views into the reflection system,
 * pairing each enum value with its text. RegisterServicesTypes is the entry point: it starts with
 * the banner options, goes on to the general enums and service components, then the promotion
 * client, and hands the screens to a helper at the end. Registry entries go to the registry passed
 * in, while enum registrations take no registry argument. Nothing is collected automatically, so a
 * new type has to be added to these lists by hand.
 */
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
#include "services/promotion/lists/PromotScrollListPageSelect.h"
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
#include "services/promotion/lists/PromotMoregames.h"
#include "services/promotion/lists/PromotScrollList.h"
#include "services/promotion/lists/PromotScrollListPagePoint.h"
#include "services/promotion/screen/PromotCanvasOrientation.h"
#include "services/promotion/screen/PromotMoreGamesList.h"
#include "services/promotion/video/ColorAniamtion.h"
#include "services/promotion/video/PromotVideoAspectAdjust.h"
#include "services/promotion/video/PromotVideoPlayer.h"
#include "services/promotion/video/PromotVideoPlayerStates.h"
#include "services/promotion/views/PromotBanner.h"
#include "services/promotion/views/PromotDetailFillItem.h"
#include "services/promotion/views/PromotItemKinds.h"

namespace {

// The promotion screens: views, cards, lists, the more-games window, canvas orientation.
void RegisterPromotViewTypes(engine::TypeRegistry& registry) {
    using namespace PromotSystem;
    // Text and value are paired by hand, and nothing here checks that they agree. The strings
    // repeat the enumerators' spelling exactly, including "Botton", so a renamed enumerator keeps
    // its old text until the string is changed as well.
    engine::RegisterEnum<PromotBannerPosition>({{"Top", PromotBannerPosition::Top},
                                                {"Botton", PromotBannerPosition::Botton}});
    engine::RegisterEnum<ScrollbarValueType>({{"ZeroToOne", ScrollbarValueType::ZeroToOne},
                                              {"OneToZero", ScrollbarValueType::OneToZero}});
    using engine::ScreenOrientation;
    // This enum belongs to the engine, not to the promotion code, and is registered along with the
    // canvas orientation types further down.
    engine::RegisterEnum<ScreenOrientation>({{"Unknown", ScreenOrientation::Unknown},
                                             {"Portrait", ScreenOrientation::Portrait},
                                             {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                             {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                             {"LandscapeRight", ScreenOrientation::LandscapeRight},
                                             {"AutoRotation", ScreenOrientation::AutoRotation}});
    // Nested types get a dotted name with the owner in front, which keeps a short name such as
    // ImageInfo from standing alone in the registry. They are entered ahead of the class that
    // contains them; keep that grouping when adding one.
    registry.Register<PromotDetailFillItem::PromotPlatformTypeFlags>("PromotDetailFillItem.PromotPlatformTypeFlags");
    registry.Register<PromotDetailFillItem::ImageInfo>("PromotDetailFillItem.ImageInfo");
    registry.Register<PromotDetailFillItem::VideoInfo>("PromotDetailFillItem.VideoInfo");
    registry.Register<PromotDetailFillItem>("PromotDetailFillItem");
    // The names in this helper are given as text without the PromotSystem namespace. Renaming a
    // class therefore leaves its registered name as it was unless the string is edited too.
    registry.Register<PromotItem>("PromotItem");
    registry.Register<PromotBanner::PromotBannerSizePreset>("PromotBanner.PromotBannerSizePreset");
    registry.Register<PromotBanner>("PromotBanner");
    registry.Register<PromotInterstital>("PromotInterstital");
    registry.Register<PromotFullScreenInterstital>("PromotFullScreenInterstital");
    registry.Register<PromotVideo>("PromotVideo");
    registry.Register<PromotItem_UnSpecialItem>("PromotItem_UnSpecialItem");
    registry.Register<PromotMoregameTapButton>("PromotMoregameTapButton");
    registry.Register<PromotMoregamesTap>("PromotMoregamesTap");
    registry.Register<PromotMoregames>("PromotMoregames");
    registry.Register<PromotScrollList>("PromotScrollList");
    registry.Register<PromotScrollList_PromotGames>("PromotScrollList_PromotGames");
    registry.Register<PromotScrollList_UnPromotGames>("PromotScrollList_UnPromotGames");
    registry.Register<PromotScrollListPagePoint>("PromotScrollListPagePoint");
    // A type of its own rather than a nested one, so its name carries no owner prefix.
    registry.Register<ScreenOrientationConfig>("ScreenOrientationConfig");
    registry.Register<PromotCanvasOrientation>("PromotCanvasOrientation");
    registry.Register<PromotMoreGamesList::ResourceReadyConfig>("PromotMoreGamesList.ResourceReadyConfig");
    registry.Register<PromotMoreGamesList>("PromotMoreGamesList");
    using Fit = PromotVideoAspectAdjust::AspectAdjustType;
    // The alias only shortens the list; the enum itself is nested in PromotVideoAspectAdjust,
    // which is registered at the end of this helper.
    engine::RegisterEnum<Fit>({{"NoScaling", Fit::NoScaling},
                               {"FitVertically", Fit::FitVertically},
                               {"FitHorizontally", Fit::FitHorizontally},
                               {"FitInside", Fit::FitInside},
                               {"FitOutside", Fit::FitOutside},
                               {"FitBetweenInsideAndOutSide", Fit::FitBetweenInsideAndOutSide}});
    registry.Register<ColorAniamtion>("ColorAniamtion");
    registry.Register<PromotVideoPlayerStates>("PromotVideoPlayerStates");
    registry.Register<PromotVideoPlayer>("PromotVideoPlayer");
    registry.Register<PromotVideoAspectAdjust>("PromotVideoAspectAdjust");
}

}  // namespace

// Run this before reading data that names these types. SDKManager::Instance covers only the façade
// and its two info types by itself, so other components a program needs depend on this call.
void RegisterServicesTypes(engine::TypeRegistry& registry) {
    // The banner option types are registered by a function of their own, so a change to them does
    // not belong in the list below.
    RegisterBannerOptionTypes(registry);
    // A new interstitial kind needs a pair here and also a case in EnumName and in
    // DetectTargetAdType, because each of them lists the kinds separately.
    engine::RegisterEnum<SDKManager::InterstitialAdsType>(
        {{"InterstitialHouseAd", SDKManager::InterstitialAdsType::InterstitialHouseAd},
         {"InterstitialAd", SDKManager::InterstitialAdsType::InterstitialAd},
         {"FullScreenInterstitialHouseAd", SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd}});
    // These strings stand for the values 0 and 1 of the enum, so data holding the text keeps its
    // meaning even if the numbers change.
    engine::RegisterEnum<MoreGameDialogType>({{"TapSperatorMoreGame", MoreGameDialogType::TapSperatorMoreGame},
                                              {"SplashMoreGameList", MoreGameDialogType::SplashMoreGameList}});
    // ForcePromotBanner is the value that lets a banner component take the façade's forcing slot;
    // None leaves the slot alone.
    engine::RegisterEnum<SDKBannerAdComponent::PromotBannerOption>(
        {{"None", SDKBannerAdComponent::PromotBannerOption::None},
         {"ForcePromotBanner", SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner}});
    registry.Register<SDKComponent>();
    // Registering the façade here as well as in Instance lets either happen first.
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
    // Stands before the using directive below, so the name is found without PromotSystem; the
    // types after the directive may come from that namespace.
    registry.Register<PromotScrollListPageSelect>("PromotScrollListPageSelect");
    using namespace PromotSystem;
    // InterstitialHouseAd also appears among the façade's interstitial kinds. The two are separate
    // scoped enums, each registered under its own type, so the equal text does not mix them up.
    engine::RegisterEnum<PromotResourceType>({{"Icon", PromotResourceType::Icon},
                                              {"InterstitialHouseAd", PromotResourceType::InterstitialHouseAd},
                                              {"RectangleHouseAd", PromotResourceType::RectangleHouseAd},
                                              {"FullScreenHouseAd", PromotResourceType::FullScreenHouseAd},
                                              {"ShortVideo", PromotResourceType::ShortVideo}});
    // Unknown is registered like the real platforms, so a value that names no platform can be
    // written as text too.
    engine::RegisterEnum<PromotPlatformType>({{"Unknown", PromotPlatformType::Unknown},
                                              {"Android", PromotPlatformType::Android},
                                              {"IOS", PromotPlatformType::IOS},
                                              {"Android_TapTap", PromotPlatformType::Android_TapTap}});
    registry.Register<PromotSystemManagers>();
    // The helper has internal linkage, so this call is the only way its screen types get
    // registered.
    RegisterPromotViewTypes(registry);
}
