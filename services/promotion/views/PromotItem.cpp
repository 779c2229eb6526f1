/*
 * Drives a view by polling. Update decides when to look again; CheckInfoState asks the derived
 * kind whether a game is ready, then fills or clears the cards, restarts the timer and shows or
 * hides itemRoot. waitToShow records the last answer and selects the pace.
 */
#include "services/promotion/views/PromotItem.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/promotion/PromotSystemManagers.h"

namespace PromotSystem {

void PromotItem::Update() {
    if (waitToShow && engine::Time::frameCount % 30 == 0) {
        CheckInfoState();
    } else if (!waitToShow && ShownGameWentAway()) {
        // A dropped game is replaced at once, without waiting for the timer. An interval of zero
        // or less turns timed changes off, but this check still runs.
        CheckInfoState();
    } else if (updateBanenrTimeLeft <= 0.0f && updateBanenrTimeInterval > 0.0f) {
        CheckInfoState();
    } else if (updateBanenrTimeInterval > 0.0f) {
        updateBanenrTimeLeft -= engine::Time::unscaledDeltaTime;
    }
}

// An empty card has nothing to lose and gives false; a missing manager counts as the game being
// gone.
bool PromotItem::ShownGameWentAway() const {
    if (!detailItem || !detailItem->gameInfo) return false;
    PromotSystemManagers* m = PromotSystemManagers::Instance();
    return !m || !m->HoldsGame(detailItem->gameInfo);
}

void PromotItem::CheckInfoState() {
    const bool ready = IsPromotInfoReady();
    if (ready) {
        // Read before the cards are refilled, so the kind is told which game is on show now.
        const PromotGame shown = detailItem ? detailItem->gameInfo : nullptr;
        DisplayInfo(GetPromotInfo(shown));
        waitToShow = false;
    } else {
        waitToShow = true;
        DisplayInfo(nullptr);
    }
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    PromotDetailFillItem::SetActive(itemRoot.get(), ready);
}

void PromotItem::DisplayInfo(const PromotGame& info) {
    DisplayInfo(detailItem.get(), info);
    for (const auto& card : additionDetailItems) DisplayInfo(card.get(), info);
}

void PromotItem::DisplayInfo(PromotDetailFillItem* card, const PromotGame& info) {
    if (!card) return;
    if (!info) {
        card->ClearInfo();
        return;
    }
    card->FillInfo(info);
    // Must follow FillInfo, which sets the game and resource ids that the report carries.
    card->SendDisplayedPromotEvent(true);
}

void PromotItem::Describe(engine::TypeBuilder<PromotItem>& t) {
    t.Base<engine::Script>();
    t.Field("waitToShow", &PromotItem::waitToShow);
    t.Field("itemRoot", &PromotItem::itemRoot);
    t.Field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval);
    t.Field("detailItem", &PromotItem::detailItem);
    t.Field("additionDetailItems", &PromotItem::additionDetailItems);
    t.Method("CheckInfoState", &PromotItem::CheckInfoState);
}

}  // namespace PromotSystem
