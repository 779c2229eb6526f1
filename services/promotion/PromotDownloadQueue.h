#pragma once
// The promotion manager's download queue: the loaders of every resource, grouped by type, at most
// maxResourceLoading downloads at once and the rest waiting in order. A download reads the cached
// file when there is one (through the same MD5 test; a file that fails it is deleted and fetched
// again) and the server's https address otherwise. Downloads run as routines of the manager, so
// stopping the manager's routines abandons them.
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "services/promotion/cache/PromotResourceInfoLoader.h"

namespace PromotSystem {

class PromotSystemManagers;

class PromotDownloadQueue {
public:
    explicit PromotDownloadQueue(PromotSystemManagers& owner) : owner_(owner) {}

    std::vector<PromotResourceInfoLoaderArray> items;
    PromotLoaderList inRequestingInfoLoaderList;
    PromotLoaderList waitingInfoLoaderList;
    PromotLoaderList expiresUrlInfoLoaderList;

    PromotLoader GetResourceLoader(bool forceLoad, const PromotResponseBodyResourceInfo* resourceInfo);
    void StartLoadResourceDatas(const PromotLoader& infoLoader, float delay = 0.0f);
    void StartReLoadFailResourceDatas(const PromotLoader& infoLoader);

    // Forgets the queue; keepLoaded keeps the loaders in Success, otherwise all loaders go.
    void Reset(bool keepLoaded);

    // Only https addresses are fetched from the network.
    static bool IsAllowedDownloadUrl(const std::string& url);
    // Seconds a loader waits after its n-th failure in a row before it may be fetched again.
    double BackoffSeconds(int failCount) const;

private:
    engine::Routine Download(PromotLoader loader, float delay);
    void EndLoadResourceDatas(const PromotLoader& loader);
    void StartLoadNextResourceDatas();
    bool DownloadsFull() const;
    // True when it re-initialised the manager.
    bool AddExpireResourceUrl(const PromotLoader& loader);

    PromotSystemManagers& owner_;
};

}  // namespace PromotSystem
