/*
 * Answers the two questions PromotItem::CheckInfoState asks: is a game ready, and which one. Each
 * kind forwards both to its own pair of manager queries. Without a manager the answers are false
 * and null, so the base clears its cards and keeps waiting.
 */
#include "services/promotion/views/PromotItemKinds.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/promotion/PromotSystemManagers.h"

namespace PromotSystem {

namespace {
// Asked anew on each call and never stored; null is an expected result that each caller tests.
PromotSystemManagers* Manager() {
    return PromotSystemManagers::Instance();
}
}  // namespace

bool PromotInterstital::IsPromotInfoReady() {
    PromotSystemManagers* m = Manager();
    return m && m->IsPromotInterstitialReady();
}
// cullItem is the game now on the main card, or null when that card is empty.
PromotGame PromotInterstital::GetPromotInfo(const PromotGame& cullItem) {
    PromotSystemManagers* m = Manager();
    return m ? m->GetPromotInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotFullScreenInterstital::IsPromotInfoReady() {
    PromotSystemManagers* m = Manager();
    return m && m->IsPromotFullScreenInterstitialReady();
}
PromotGame PromotFullScreenInterstital::GetPromotInfo(const PromotGame& cullItem) {
    PromotSystemManagers* m = Manager();
    return m ? m->GetPromotFullScreenInterstitialInfo(true, cullItem) : nullptr;
}

bool PromotVideo::IsPromotInfoReady() {
    PromotSystemManagers* m = Manager();
    return m && m->IsPromotVideoReady();
}
PromotGame PromotVideo::GetPromotInfo(const PromotGame& cullItem) {
    PromotSystemManagers* m = Manager();
    return m ? m->GetPromotVideoInfo(true, cullItem) : nullptr;
}

// Passes the same targetGroup and resourceTypes as GetPromotInfo. Keep the two calls matched, or
// the ready answer would speak for other resources than the pick.
bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
    PromotSystemManagers* m = Manager();
    return m && m->IsPromotResourceReady(targetGroup, resourceTypes);
}
PromotGame PromotItem_UnSpecialItem::GetPromotInfo(const PromotGame& cullItem) {
    PromotSystemManagers* m = Manager();
    return m ? m->GetPromotResourceInfo(targetGroup, true, resourceTypes, cullItem) : nullptr;
}

void PromotInterstital::Describe(engine::TypeBuilder<PromotInterstital>& t) {
    t.Base<PromotItem>();
}
void PromotFullScreenInterstital::Describe(engine::TypeBuilder<PromotFullScreenInterstital>& t) {
    t.Base<PromotItem>();
}
void PromotVideo::Describe(engine::TypeBuilder<PromotVideo>& t) {
    t.Base<PromotItem>();
}
void PromotItem_UnSpecialItem::Describe(engine::TypeBuilder<PromotItem_UnSpecialItem>& t) {
    t.Base<PromotItem>();
    // targetGroup is not registered, since it is filled at run time; the template chooses only the
    // types.
    t.Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes);
}

}  // namespace PromotSystem
