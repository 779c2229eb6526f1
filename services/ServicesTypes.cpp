#include "services/ServicesTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "services/AnalyticsEvent.h"
#include "services/AnalyticsSington.h"
#include "services/RatemeLevelHandler.h"
#include "services/SDKComponent.h"
#include "services/SDKManager.h"
#include "services/promotion/PromotScrollListPageSelect.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    registry.Register<SDKComponent>();
    registry.Register<SDKManager>();
    registry.Register<AnalyticsEvent>();
    registry.Register<AnalyticsSington>();
    registry.Register<RatemeLevelHandler>();
    registry.Register<PromotScrollListPageSelect>();
}
