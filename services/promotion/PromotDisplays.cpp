// The manager's displays: the house banner with its wish and locks, the house interstitials and
// the more-games window, each shown only when its kind is ready and promotion is on.
#include <algorithm>

#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/lists/PromotMoregames.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/views/PromotItemKinds.h"

namespace PromotSystem {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Goes through the six lists in turn and stops at the first hit. A null game is never held,
// whatever the lists contain.
bool PromotSystemManagers::HoldsGame(const PromotGame& game) const {
    if (!game) return false;
    for (const PromotGameList* list : {&promotGames, &promotGames_Addition, &promotInterstitialGames,
                                       &promotFullScreenInterstitialGames, &promotVideoGames, &unPromotGames})
        if (std::find(list->begin(), list->end(), game) != list->end()) return true;
    return false;
}

void PromotSystemManagers::ResetDisplays() {
    PromotItem::Destroy(currentPromotBannerItem);
    PromotItem::Destroy(currentPromotInterstital);
    PromotItem::Destroy(currentPromotFullScreenInterstital);
    // The window is destroyed from the root of its transform, so the whole hierarchy around it
    // goes too.
    if (currentPromotMoregames) engine::Destroy(currentPromotMoregames->transform()->root()->gameObject());
    currentPromotMoregames = nullptr;
    // The locks and the wish go together: a later UnLockBanner finds no lock and returns, so
    // nothing brings the banner back until ShowBannerAd is called again.
    lockBannerItems.clear();
    isBannerWantShowNow = false;
    preBannerShowOptions = PromotBannerShowOptions{};
}

bool PromotSystemManagers::IsBannerLocked() {
    // Entries whose reference no longer holds an object are dropped before counting, so an owner
    // that vanished without calling UnLockBanner stops blocking. The drop alone does not show the
    // banner; that takes a later show or unlock.
    std::erase_if(lockBannerItems, [](const engine::Ref<engine::GameObject>& item) { return !item; });
    return !lockBannerItems.empty();
}

void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    // Loads the banner ahead of time: the show call fetches it, then the hide call withdraws the
    // wish, so a later unlock does not bring it up.
    if (hide) HideBannerAd();
}

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    // The existing item is reused only if its data is loaded and both size and position match the
    // last request. Otherwise the new options are stored first and the item is loaded with them,
    // which lets the next call with the same pair take the short path.
    if (currentPromotBannerItem && bannerLoaded() && CompareShowOptions(options, preBannerShowOptions)) {
        PromotItem::Display(currentPromotBannerItem);
        if (currentPromotBannerItem) currentPromotBannerItem->SetToTargetLayout(options.Size, options.Position);
    } else {
        CopyShowOptions(preBannerShowOptions, options);
        PromotBanner::Load(currentPromotBannerItem, preBannerShowOptions.Size, preBannerShowOptions.Position);
    }
    // A lock or disabled promotion hides the item only after it was displayed or loaded. The wish
    // stays true, so the last UnLockBanner can show it.
    if (IsBannerLocked() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

void PromotSystemManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem);
}

void PromotSystemManagers::DestroyBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Destroy(currentPromotBannerItem);
}

void PromotSystemManagers::LockBanner(engine::GameObject* item) {
    PromotSystemManagers* m = instance.get();
    if (!m || !item) return;
    auto& locks = m->lockBannerItems;
    // An object holds at most one lock: locking twice and unlocking once leaves it unlocked.
    // Locking hides the item but leaves the wish as it was.
    if (std::find(locks.begin(), locks.end(), item) != locks.end()) return;
    PromotItem::Hide(m->currentPromotBannerItem);
    locks.emplace_back(item);
}

void PromotSystemManagers::UnLockBanner(engine::GameObject* item) {
    PromotSystemManagers* m = instance.get();
    if (!m || !item) return;
    auto& locks = m->lockBannerItems;
    auto it = std::find(locks.begin(), locks.end(), item);
    // An object that held no lock must not trigger a show, hence the early return.
    if (it == locks.end()) return;
    locks.erase(it);
    // With A and B both holding locks, releasing A changes nothing on screen; releasing B shows
    // the banner, provided it is still wanted.
    if (isBannerWantShowNow && !m->IsBannerLocked()) m->ShowBannerAd();
}

bool PromotSystemManagers::IsInShowingBanner() {
    PromotSystemManagers* m = instance.get();
    return isBannerWantShowNow && bannerLoaded() && m && !m->IsBannerLocked() && m->currentPromotBannerItem;
}

void PromotSystemManagers::ShowInterstitialAds() {
    // Readiness is read once, so the log line and the decision below use the same value.
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                     " --> IsPromotInterstitialReady:" + BoolText(ready));
    if (enablePromot() && ready) PromotItem::Display(currentPromotInterstital);
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                     " --> IsPromotFullScreenInterstitialReady:" + BoolText(ready));
    if (enablePromot() && ready) PromotItem::Display(currentPromotFullScreenInterstital);
}

bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    // Only the publisher branch can turn this to false; creating the window leaves it true.
    bool result = true;
    if (isPublisher)
        result = PromotPlatForm::OpenMarketPage(promotFlag.account_url);
    else
        PromotItem::CheckAndCreate(currentPromotMoregames);
    PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + BoolText(isPublisher) + " -> result :" +
                     BoolText(result));
    return result;
}

bool PromotSystemManagers::OpenGameMarketPage() {
    return PromotPlatForm::OpenMarketPage(promotFlag.game_url);
}

bool PromotSystemManagers::InShowingPromotMoregames() const {
    return currentPromotMoregames && currentPromotMoregames->gameObject()->activeSelf();
}

bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const {
    return (currentPromotInterstital && currentPromotInterstital->gameObject()->activeSelf()) ||
           (currentPromotFullScreenInterstital && currentPromotFullScreenInterstital->gameObject()->activeSelf());
}

bool PromotSystemManagers::CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b) {
    // Size and position alone decide whether a banner can be reused. A further option that should
    // force a reload has to be added both here and in CopyShowOptions.
    return a.Position == b.Position && a.Size == b.Size;
}

void PromotSystemManagers::CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& value) {
    target.Position = value.Position;
    target.Size = value.Size;
}

std::string PromotSystemManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return std::string(EnumName(options.Position)) + "," + PromotBannerTypeName(options.Size);
}

}  // namespace PromotSystem
