#include "services/ServicesTypes.h"

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeRegistry.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKComponent.h"
#include "services/SDKManager.h"
#include "services/ads/AdNetworkManager.h"
#include "services/info/AppInfos.h"
#include "services/info/AppVersionAction.h"
#include "services/info/PublisherInfos.h"
#include "services/promotion/PromotScrollListPageSelect.h"
#include "services/promotion/PromotSystemManagers.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    registry.Register<SDKComponent>();
    registry.Register<SDKManager>();
    registry.Register<AdNetworkManager>();
    registry.Register<AppInfos>();
    registry.Register<AppVersionAction>();
    registry.Register<PublisherInfos>();
    registry.Register<AnalyticsEvent>();
    registry.Register<AnalyticsSington>();
    registry.Register<RatemeLevelHandler>();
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
