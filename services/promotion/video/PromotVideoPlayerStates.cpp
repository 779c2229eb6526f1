/*
 * Switches a slot between its two looks by giving the flag to the available lists and its opposite
 * to the unavailable ones, so one call sets both sides. No last state is kept: PromotVideoPlayer
 * calls this on every update, and a repeated value is passed on again.
 */
#include "services/promotion/video/PromotVideoPlayerStates.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/promotion/views/PromotDetailFillItem.h"

namespace PromotSystem {

void PromotVideoPlayerStates::SetTargetState(bool available) {
    PromotDetailFillItem::SetEnable(availableBehaviours, available);
    PromotDetailFillItem::SetEnable(unAvailableBehaviours, !available);
    PromotDetailFillItem::SetActive(availableItems, available);
    PromotDetailFillItem::SetActive(unAvailableItems, !available);
}

void PromotVideoPlayerStates::Describe(engine::TypeBuilder<PromotVideoPlayerStates>& t) {
    t.Base<engine::Script>();
    t.Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours);
    t.Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours);
    t.Field("availableItems", &PromotVideoPlayerStates::availableItems);
    t.Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
}

}  // namespace PromotSystem
