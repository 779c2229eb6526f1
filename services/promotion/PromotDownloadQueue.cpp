/*
 * Moves loaders between a waiting list and an in-request list and fetches their bytes.
 * GetResourceLoader finds or creates a loader and passes it to StartLoadResourceDatas, which parks
 * it or starts the Download coroutine. At the end of Download, EndLoadResourceDatas frees the
 * place before StartLoadNextResourceDatas fills it, unless enough expired addresses made the
 * manager initialise again. Limits and delays are read from the owner, which also runs the
 * coroutines, so the owner has to outlive the queue.
 */
#include "services/promotion/PromotDownloadQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/crypto/Digest.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/RoutineWaits.h"
#include "services/promotion/PromotSystemManagers.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/protocol/PromotDebug.h"

namespace PromotSystem {
namespace {

using State = PromotResourceInfoLoaderState;

// The one clock for retryNotBefore, used both when the deadline is set and when it is checked.
double Now() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

bool PromotDownloadQueue::IsAllowedDownloadUrl(const std::string& url) {
    // A bare scheme with nothing behind it is refused, and the substr below has its eight
    // characters.
    if (url.size() <= 8) return false;
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "https://";
}

double PromotDownloadQueue::BackoffSeconds(int failCount) const {
    if (failCount <= 0) return 0.0;
    const double base = std::max(0.0f, owner_.failBackoffBaseSeconds);
    const double cap = std::max(base, static_cast<double>(owner_.failBackoffMaxSeconds));
    // With base 2 and maximum 60, failures one to six wait 2, 4, 8, 16, 32 and 60 seconds. The
    // exponent stops at 30 to keep the power finite, and the cap is never below the base.
    return std::min(cap, base * std::pow(2.0, std::min(failCount - 1, 30)));
}

PromotLoader PromotDownloadQueue::GetResourceLoader(bool forceLoad,
                                                    const PromotResponseBodyResourceInfo* resourceInfo) {
    if (!resourceInfo) return nullptr;
    PromotLoaderList& loaders = PromotResourceInfoLoaderArray::GetLoaders(items, resourceInfo->resource_type);
    const int index = PromotResourceInfoLoader::IndexOf(loaders, *resourceInfo);
    PromotLoader loader;
    if (index >= 0) {
        loader = loaders[index];
    } else {
        // Without forceLoad an unknown resource gives null, while a known one is still returned
        // and started.
        if (!forceLoad) return nullptr;
        loader = std::make_shared<PromotResourceInfoLoader>(*resourceInfo);
        loaders.push_back(loader);
    }
    // A different md5 means different content under a known resource. The loader takes the new
    // record before the start below, which returns at once for one in Success.
    if (loader->resourceInfo.md5 != resourceInfo->md5) loader->ResetInfo(*resourceInfo);
    StartLoadResourceDatas(loader, 0.0f);
    return loader;
}

bool PromotDownloadQueue::DownloadsFull() const {
    // A limit of zero or less means unlimited downloads.
    return owner_.maxResourceLoading > 0 &&
           inRequestingInfoLoaderList.size() >= static_cast<size_t>(owner_.maxResourceLoading);
}

void PromotDownloadQueue::StartLoadResourceDatas(const PromotLoader& loader, float delay) {
    if (!loader || loader->state == State::Success) return;
    // State alone does not settle this: a loader parked at the limit gets DelayInRequesting, just
    // like one pausing inside Download. Membership in the in-request list marks the running one.
    if (loader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, loader))
        return;
    // A loader that keeps failing waits out its back-off; asking again meanwhile does nothing.
    if (loader->state == State::Failed && Now() < loader->retryNotBefore) return;
    // Parking replaces a Failed state, so StartLoadNextResourceDatas will later accept the loader
    // as an ordinary waiting one.
    if (DownloadsFull()) {
        loader->state = State::DelayInRequesting;
        PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, loader);
        return;
    }
    PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, loader);
    // Listed before the coroutine starts, so a delayed download already takes up a place during
    // its pause.
    PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, loader);
    loader->state = delay > 0 ? State::DelayInRequesting : State::InRequesting;
    owner_.StartCoroutine(Download(loader, delay));
}

void PromotDownloadQueue::StartReLoadFailResourceDatas(const PromotLoader& loader) {
    StartLoadResourceDatas(loader, owner_.failReconnectDelay);
}

// The loader is taken by value: the coroutine frame then shares ownership across every co_await,
// even after Reset has cleared the lists.
engine::Routine PromotDownloadQueue::Download(PromotLoader loader, float delay) {
    if (delay > 0) {
        loader->state = State::DelayInRequesting;
        co_await engine::WaitForSeconds(delay);
    }
    loader->state = State::InRequesting;
    std::vector<std::uint8_t> bytes;
    bool expired = false;

    const std::string cachedPath = loader->GetCachesDirFilePath();
    if (!cachedPath.empty()) {
        auto request = engine::WebRequest::Get(PromotCache::FileUrl(cachedPath));
        request->maxResponseBytes = owner_.maxDownloadBytes;
        request->Send();
        // The raw pointer stays valid during the wait because request lives in the coroutine
        // frame.
        engine::WaitUntil read([raw = request.get()] { return raw->isDone(); });
        co_await read;
        if (request->error().empty() && !request->data().empty() &&
            engine::Md5Hex(request->data()) == loader->resourceInfo.md5) {
            bytes = request->data();
        } else {
            // A damaged or outdated file under this name would fail every load: drop it, fetch anew.
            PromotDebug::LogError("Cached file does not match its md5, fetching again:" +
                                  loader->CacheFileName());
            PromotCache::DeleteCachesDirFile(loader->CacheFileName());
        }
    }
    // Empty bytes stand for both a missing cache file and a rejected one; either way the server is
    // asked.
    if (bytes.empty()) {
        const std::string& url = loader->resourceInfo.url;
        if (!IsAllowedDownloadUrl(url)) {
            PromotDebug::LogError("Refused download address (https only):" + loader->resourceInfo.ToString());
        } else {
            auto request = engine::WebRequest::Get(url);
            request->maxResponseBytes = owner_.maxDownloadBytes;
            request->timeoutSeconds = owner_.downloadTimeoutSeconds;
            request->maxRedirects = 3;
            request->Send();
            engine::WaitUntil fetched([raw = request.get()] { return raw->isDone(); });
            co_await fetched;
            if (request->error().empty()) {
                bytes = request->data();
            } else {
                PromotDebug::LogError("Download Error:" + request->error() + " " +
                                      loader->resourceInfo.ToString());
                // Both the error code and the keyword in the reply body must match, so another
                // failure with the same code does not count as an expired address.
                expired = request->error().find(owner_.expireErrorCode) != std::string::npos &&
                          request->text().find(owner_.expireErrorKeyWord) != std::string::npos;
            }
        }
    }

    loader->SetData(std::move(bytes));
    if (loader->state == State::Success) {
        owner_.AddNewResourceLoad(loader->resourceInfo.resource_type);
    } else {
        // Raised before the back-off is computed, so the first failure waits the base time rather
        // than zero.
        ++loader->failCount;
        loader->retryNotBefore = Now() + BackoffSeconds(loader->failCount);
    }
    EndLoadResourceDatas(loader);
    if (expired && AddExpireResourceUrl(loader)) co_return;  // the manager started over
    // An expired address is skipped like any failure: the queue goes on with the next loader.
    StartLoadNextResourceDatas();
}

void PromotDownloadQueue::EndLoadResourceDatas(const PromotLoader& loader) {
    if (loader->state != State::Success && loader->state != State::Failed) return;
    // A failed loader returns to the head of the waiting list, and StartLoadNextResourceDatas then
    // moves it behind the others.
    if (loader->state == State::Failed && !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, loader))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), loader);
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, loader);
}

void PromotDownloadQueue::StartLoadNextResourceDatas() {
    if (waitingInfoLoaderList.empty() || DownloadsFull()) return;
    // With a failed F ahead of A and B, the list becomes A, B, F and A starts. A failed head is
    // not restarted here; it runs again when someone asks for it after its back-off.
    if (waitingInfoLoaderList.front()->state == State::Failed && waitingInfoLoaderList.size() >= 2 &&
        waitingInfoLoaderList[1]->state != State::Failed) {
        PromotLoader first = waitingInfoLoaderList.front();
        waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
        waitingInfoLoaderList.push_back(first);
    }
    PromotLoader next = waitingInfoLoaderList.front();
    if (next->state != State::Failed) StartLoadResourceDatas(next, 0.0f);
}

bool PromotDownloadQueue::AddExpireResourceUrl(const PromotLoader& loader) {
    PromotResourceInfoLoader::AddWithCheck(expiresUrlInfoLoaderList, loader);
    // With a maximum of 3, the first two expired loaders return false and the third initialises
    // the manager again. Zero or a negative maximum does so at the first.
    if (expiresUrlInfoLoaderList.size() < static_cast<size_t>(std::max(owner_.maxExpiresResourceUrlCount, 0)))
        return false;
    owner_.Init(false);
    return true;
}

void PromotDownloadQueue::Reset(bool keepLoaded) {
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    if (!keepLoaded) {
        items.clear();
        return;
    }
    // The groups themselves stay, even if emptied; within them only loaders in Success survive.
    for (auto& group : items)
        std::erase_if(group.loaders, [](const PromotLoader& l) { return !l || l->state != State::Success; });
}

}  // namespace PromotSystem
