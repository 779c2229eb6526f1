/*
 * Fires the bound reward events by flag; DailyBonusControl calls this inside its claim
 * transaction, with one flag set per claim.
 */
#include "economy/daily/OneDayItem.h"

#include "engine/reflect/TypeBuilder.h"

void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
    if (nomalReward) todayReward.Invoke();
    if (watchAdsReward) watchADsReward.Invoke();
}

void OneDayItem::Describe(engine::TypeBuilder<OneDayItem>& t) {
    t.Base<engine::Script>();
    t.Field("todayReward", &OneDayItem::todayReward);
    t.Field("watchADsReward", &OneDayItem::watchADsReward);
}
