/*
 * Hands one registry to the registration function of each kit in turn, in alphabetical order. The
 * list is kept by hand: a new kit needs its include and its call here, or this function leaves its
 * types out. The ad panel tests run it before they create their panel.
 */
#include "kits/KitTypes.h"

#include "kits/ads/AdsTypes.h"
#include "kits/analytics/AnalyticsTypes.h"
#include "kits/audiokit/AudioKitTypes.h"
#include "kits/gamedata/GameDataTypes.h"
#include "kits/listview/ListViewTypes.h"
#include "kits/notify/NotifyTypes.h"
#include "kits/spline/SplineTypes.h"
#include "kits/touch/RegisterTouchTypes.h"
#include "kits/tween/RegisterTweenTypes.h"
#include "kits/vehicle/VehicleTypes.h"
#include "kits/video/VideoTypes.h"

namespace kits {

void RegisterKitTypes(engine::TypeRegistry& registry) {
    RegisterAdsTypes(registry);
    RegisterAnalyticsTypes(registry);
    RegisterAudioKitTypes(registry);
    RegisterGameDataTypes(registry);
    RegisterListViewTypes(registry);
    RegisterNotifyTypes(registry);
    RegisterSplineTypes(registry);
    RegisterTouchTypes(registry);
    RegisterTweenTypes(registry);
    RegisterVehicleTypes(registry);
    RegisterVideoTypes(registry);
}

}  // namespace kits
