#pragma once
// Which promoted games are ready to show, per view kind: a game is ready when every resource type
// the kind needs is downloaded. Checking a candidate near the front of a list also starts its
// downloads; a choice picks a ready game at random, avoiding the one on screen when it can.
#include <memory>
#include <vector>

#include "services/promotion/protocol/PromotRecords.h"

namespace PromotSystem {

class PromotSystemManagers;

// The ready games of one set of resource types, for views that name their own types.
struct PromotResourceReadyInfo {
    std::vector<PromotResourceType> resourceTypes;
    PromotGameList resourceReadyGames;
};
using PromotReadyGroup = std::shared_ptr<PromotResourceReadyInfo>;

class PromotReadiness {
public:
    explicit PromotReadiness(PromotSystemManagers& owner) : owner_(owner) {}

    PromotGameList promotBannerResourceReadyGames;
    PromotGameList promotInterstitialResourceReadyGames;
    PromotGameList promotFullScreenInterstitialResourceReadyGames;
    PromotGameList promotVideoResourceReadyGames;
    std::vector<PromotReadyGroup> unSpeicalItemResourceReadyInfoList;
    float autoFreshResourceTypeTimeLeft = 0.0f;
    std::vector<PromotResourceType> requireAutoFreshResourceTypes;

    bool IsGameReady(const PromotGame& game, const std::vector<PromotResourceType>& types,
                     bool allowDownloads);
    // Rebuilt only when it doesn't hold as many games as the candidates.
    void RecomputeReadyList(const PromotGameList& candidates, PromotGameList& ready,
                            const std::vector<PromotResourceType>& types);
    PromotGame Choose(const PromotGameList& candidates, PromotGameList& ready,
                      const std::vector<PromotResourceType>& types, bool requireReady,
                      const PromotGame& cullItem);
    // The group for these types (sorted in place first); made when there is none.
    PromotReadyGroup GroupFor(std::vector<PromotResourceType>& types);

    void AddNewResourceLoad(PromotResourceType type);
    void Tick(float unscaledDeltaTime);
    void FreshResourceReadyGameList(bool forceFresh);
    void ResetRefresh();
    void ClearReadyLists();
    void RemoveGames(const std::vector<std::string>& gameIds);

private:
    PromotSystemManagers& owner_;
};

}  // namespace PromotSystem
