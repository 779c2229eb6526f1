/*
 * Works out which promoted games can be shown with what is already downloaded, and picks one of
 * them. Choose first brings the caller's ready list up to date through RecomputeReadyList, whose
 * IsGameReady checks ask the owner for a loader per resource type, then draws at random. Types
 * reported through AddNewResourceLoad gather until the countdown in Tick runs out;
 * FreshResourceReadyGameList then asks the owner about the view kinds that use them, which can
 * lead back into Choose. The owner supplies the candidates, type lists and loaders, while the
 * ready lists are kept here.
 */
#include "services/promotion/PromotReadiness.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "services/promotion/PromotSystemManagers.h"

namespace PromotSystem {
namespace {

bool Shares(const std::vector<PromotResourceType>& a, const std::vector<PromotResourceType>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](PromotResourceType t) { return std::find(b.begin(), b.end(), t) != b.end(); });
}

}  // namespace

bool PromotReadiness::IsGameReady(const PromotGame& game, const std::vector<PromotResourceType>& types,
                                  bool allowDownloads) {
    if (!game) return false;
    bool ready = true;
    for (PromotResourceType type : types) {  // every type is asked, so each can start its download
        const PromotResponseBodyResourceInfo* resource = nullptr;
        for (const auto& r : game->resources)
            if (r.resource_type == type) {
                resource = &r;
                break;
            }
        const PromotLoader loader = owner_.GetResourceLoader(allowDownloads, resource);
        // A missing resource, a missing loader and an unfinished load each make the game unready.
        // With an empty type list the game counts as ready.
        if (!resource || !loader || loader->state != PromotResourceInfoLoaderState::Success) ready = false;
    }
    return ready;
}

void PromotReadiness::RecomputeReadyList(const PromotGameList& candidates, PromotGameList& ready,
                                         const std::vector<PromotResourceType>& types) {
    // Equal sizes are taken to mean up to date, so code that swaps the candidates must empty the
    // ready list first, as OnPromotListSuccess does with ClearReadyLists.
    if (ready.size() == candidates.size()) return;
    ready.clear();
    const int preload = owner_.preLoadPromotInterstitialResourceCount;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // With a preload count of 3, candidates 0 to 2 may start downloads and later ones are only
        // checked; 0 or less lifts the limit.
        const bool mayDownload = preload <= 0 || i < static_cast<size_t>(preload);
        if (IsGameReady(candidates[i], types, mayDownload)) ready.push_back(candidates[i]);
    }
}

PromotGame PromotReadiness::Choose(const PromotGameList& candidates, PromotGameList& ready,
                                   const std::vector<PromotResourceType>& types, bool requireReady,
                                   const PromotGame& cullItem) {
    RecomputeReadyList(candidates, ready, types);
    // With requireReady an empty ready list gives null; without it the choice falls back to
    // candidates that may still be loading.
    const PromotGameList& pool = (requireReady || !ready.empty()) ? ready : candidates;
    if (pool.empty()) return nullptr;
    // A single game is returned even when it is cullItem, since repeating it beats showing
    // nothing.
    if (pool.size() == 1) return pool.front();
    PromotGameList scratch = pool;
    if (cullItem && !cullItem->game_id.empty()) {
        const auto it = std::find_if(scratch.begin(), scratch.end(), [&](const PromotGame& g) {
            return g && g->game_id == cullItem->game_id;
        });
        if (it != scratch.end()) scratch.erase(it);
    }
    // The pool held at least two games and at most one was erased, so n is never 0 here. With 3
    // games left, a draw of 7 picks index 1.
    const int n = static_cast<int>(scratch.size());
    const int r = engine::Random::Range(0, 100 * n);
    return scratch[static_cast<size_t>(r % n)];
}

PromotReadyGroup PromotReadiness::GroupFor(std::vector<PromotResourceType>& types) {
    // Sorting puts the same types in any order into one group. It also reorders the caller's
    // vector, so its next comparison with the group's types matches.
    if (types.size() > 1) std::sort(types.begin(), types.end());
    for (auto it = unSpeicalItemResourceReadyInfoList.rbegin();
         it != unSpeicalItemResourceReadyInfoList.rend(); ++it)
        if ((*it)->resourceTypes == types) return *it;
    auto group = std::make_shared<PromotResourceReadyInfo>();
    group->resourceTypes = types;
    unSpeicalItemResourceReadyInfoList.push_back(group);
    return group;
}

void PromotReadiness::AddNewResourceLoad(PromotResourceType type) {
    if (std::find(requireAutoFreshResourceTypes.begin(), requireAutoFreshResourceTypes.end(), type) ==
        requireAutoFreshResourceTypes.end())
        requireAutoFreshResourceTypes.push_back(type);
}

void PromotReadiness::Tick(float unscaledDeltaTime) {
    // The countdown stands still while no type is waiting.
    if (requireAutoFreshResourceTypes.empty()) return;
    if (autoFreshResourceTypeTimeLeft > 0) autoFreshResourceTypeTimeLeft -= unscaledDeltaTime;
    if (autoFreshResourceTypeTimeLeft <= 0) {
        autoFreshResourceTypeTimeLeft = owner_.autoFreshResourceTypeTimeInterval;
        FreshResourceReadyGameList(false);
    }
}

void PromotReadiness::FreshResourceReadyGameList(bool forceFresh) {
    const auto& fresh = requireAutoFreshResourceTypes;
    if (forceFresh || Shares(owner_.promotBannerResourceTypes, fresh)) owner_.IsPromotBannerReady();
    if (forceFresh || Shares(owner_.promotInterstitialResourceTypes, fresh))
        owner_.IsPromotInterstitialReady();
    if (forceFresh || Shares(owner_.promotFullScreenInterstitialResourceTypes, fresh))
        owner_.IsPromotFullScreenInterstitialReady();
    if (forceFresh || Shares(owner_.promotVideoResourceTypes, fresh)) owner_.IsPromotVideoReady();
    // Cleared last, because fresh refers to this same vector and the tests above still read it.
    requireAutoFreshResourceTypes.clear();
}

void PromotReadiness::ResetRefresh() {
    autoFreshResourceTypeTimeLeft = owner_.autoFreshResourceTypeTimeInterval;
    requireAutoFreshResourceTypes.clear();
}

void PromotReadiness::ClearReadyLists() {
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
}

void PromotReadiness::RemoveGames(const std::vector<std::string>& ids) {
    auto drop = [&](PromotGameList& list) {
        std::erase_if(list, [&](const PromotGame& g) {
            // Null entries are dropped along with the listed games.
            return !g || std::find(ids.begin(), ids.end(), g->game_id) != ids.end();
        });
    };
    drop(promotBannerResourceReadyGames);
    drop(promotInterstitialResourceReadyGames);
    drop(promotFullScreenInterstitialResourceReadyGames);
    drop(promotVideoResourceReadyGames);
}

}  // namespace PromotSystem
