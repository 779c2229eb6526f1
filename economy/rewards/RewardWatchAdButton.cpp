/*
 * Adds a pair of objects to the looks the base class refreshes. The base's SetAdState calls
 * SetOwnLooks on each redraw, so the pair follows the same adStateFlag as the texts and the image.
 */
#include "economy/rewards/RewardWatchAdButton.h"

#include "economy/rewards/WatchAdButtonWithTwoStates.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

void RewardWatchAdButton::SetOwnLooks() {
    // The two calls take opposite values, so one object is asked to show whenever the other is
    // asked to hide.
    WatchAdButtonWithTwoStates::ToggleActive(adStateAvailableObj.get(), adStateFlag);
    WatchAdButtonWithTwoStates::ToggleActive(adStateNoAvailableObj.get(), !adStateFlag);
}

void RewardWatchAdButton::Describe(engine::TypeBuilder<RewardWatchAdButton>& t) {
    DescribeRouted(t);
    t.Field("adStateAvailableObj", &RewardWatchAdButton::adStateAvailableObj);
    t.Field("adStateNoAvailableObj", &RewardWatchAdButton::adStateNoAvailableObj);
    t.Field("isSetNativeSize", &RewardWatchAdButton::isSetNativeSize);
    t.Field("isShowNoAD", &RewardWatchAdButton::isShowNoAD);
}
