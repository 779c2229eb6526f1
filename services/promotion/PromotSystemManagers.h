/*
 * Declares the object through which views and game code reach the promotion service. Views ask for
 * games with request objects that carry a callback, and each server request has a success and a
 * failure handler that bring the reply back into the game lists held here. Downloading, readiness
 * and event sending are delegated to member objects, each built with a reference to this manager,
 * so most download and readiness calls simply pass through. The manager pointer, the wanted-banner
 * flag and the last banner options are static, so they are shared by the whole class and do not go
 * away with one manager object.
 */
#pragma once
// The cross-promotion client's one manager, kept across scene loads: it asks the server for the
// promotion flag, sends the game-start event, fetches the promoted games and the pages of inactive
// games, replaces installed promoted games with inactive ones, answers the views' list requests,
// and owns the download queue, the readiness lists and the statistics queues.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "services/promotion/PromotDownloadQueue.h"
#include "services/promotion/PromotEventQueue.h"
#include "services/promotion/PromotReadiness.h"
#include "services/promotion/protocol/PromotRecords.h"
#include "services/promotion/views/PromotBanner.h"

namespace PromotSystem {

// Forward declarations are enough because these views are held only through engine::Ref; code that
// calls into them needs their full headers.
class PromotMoregames;
class PromotInterstital;
class PromotFullScreenInterstital;

// One pending list request of a view; dropped unanswered when its object goes away.
struct GetGameInfoRequest {
    // Called with the games; for the inactive list, called once more with null at the end.
    using Callback = std::function<void(const PromotGameList* games)>;
    engine::Ref<engine::Object> item;
    // Kept beside item because an empty Ref alone cannot tell a request made without an object
    // from one whose object has since gone away.
    bool hasItem = false;
    Callback callback;
    int targetIndex = 0;
    // A new request counts as waiting from the start: InRequesting() is true and isDone() false
    // until this field changes.
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::InRequesting;
    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    // Both the plain and the delayed waiting state count. A false result only means the wait is
    // over; isDone() is the test for success.
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};
using GameInfoRequestList = std::vector<std::shared_ptr<GetGameInfoRequest>>;

class PromotSystemManagers : public engine::Script {
public:
    static constexpr const char* kTemplateName = "PromotSystemManagers";

    // ---- settings (the object template may set them) ----
    bool debugFlag = false;
    bool simulateInstallInEditor = false;
    std::string _bundle;
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool _cullInstalledGames = true;
    std::vector<PromotResourceType> promotListResourceTypes;
    std::vector<PromotResourceType> promotInterstitialResourceTypes;
    std::vector<PromotResourceType> promotFullScreenInterstitialResourceTypes;
    std::vector<PromotResourceType> promotVideoResourceTypes;
    // Unlike the four type lists above, which start empty, this one and the banner list start with
    // Icon.
    std::vector<PromotResourceType> unPromotResourceTypes{PromotResourceType::Icon};
    std::vector<PromotResourceType> promotBannerResourceTypes{PromotResourceType::Icon};
    float autoFreshResourceTypeTimeInterval = 10.0f;
    int preLoadPromotInterstitialResourceCount = 5;
    float failReconnectDelay = 10.0f;
    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int maxResourceLoading = 5;
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    int maxExpiresResourceUrlCount = 0;
    float minSendEventOffsetTime = 60.0f;
    // Downloads: a cap per file, a time-out, and the back-off after failures in a row
    // (doubling from the base up to the cap).
    std::size_t maxDownloadBytes = std::size_t{64} << 20;
    double downloadTimeoutSeconds = 120.0;
    // Doubling from 2 runs through 4, 8 and so on to 256; the next step, 512, is above the 300 cap
    // and is cut to it.
    float failBackoffBaseSeconds = 2.0f;
    float failBackoffMaxSeconds = 300.0f;

    // ---- state ----
    PromotResponseBodyPromotFlag promotFlag;
    bool hasRetryRequestPromotFlag = false;
    bool hasRetryRequestPromotList = false;
    std::string nowLoadScene;
    PromotGameList promotGames;
    PromotGameList promotGames_Installed;
    PromotGameList promotGames_Addition;
    PromotGameList promotInterstitialGames;
    PromotGameList promotFullScreenInterstitialGames;
    PromotGameList promotVideoGames;
    PromotGameList unPromotGames;
    // The value -1 is not a page but the end mark that HasReachUnPromotListEnd() tests. Check for
    // it before advancing the number, since adding one to -1 gives 0 and the end would be
    // forgotten.
    int unPromotGamesCurrentPage = 1;
    // Starts at -1, which no real count can be, so "not set" stays distinct from a page of 0
    // games.
    int unPromotGamesPageElementCount = -1;
    GameInfoRequestList cacheGetPromotGameInfosCallbacks;
    GameInfoRequestList cacheGetUnPromotGameInfosCallbacks;

    // These four members receive *this while the manager is still being built. The fields above
    // are ready by then, but later members, including the display fields below, are not, so the
    // constructors called here must not read those. Destruction runs in reverse, so the lists
    // above outlive these members.
    PromotDownloadQueue downloads{*this};
    PromotReadiness readiness{*this};
    // The two event queues share one class and differ only in the Kind given here.
    PromotEventQueue clickEvents{*this, PromotEventQueue::Kind::Click};
    PromotEventQueue displayedEvents{*this, PromotEventQueue::Kind::Display};

    // The manager: one found in the scenes, else (once per run) made from the template
    // "PromotSystemManagers" or on a new object.
    static PromotSystemManagers* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Without an argument the full clear is requested; a caller that wants anything less must pass
    // false.
    void Init() { Init(true); }
    void Init(bool forceClearAll);

    // The result is a reference, so copy the text if it must outlast a later setBundle() or the
    // manager itself.
    const std::string& bundle();
    void setBundle(std::string value) { _bundle = std::move(value); }
    PromotPlatformType platform();
    void setPlatform(PromotPlatformType value) { _platform = value; }
    static PromotPlatformType ResolvePlatform(PromotPlatformType value);
    bool cullInstalledGames() const { return _cullInstalledGames; }
    void setCullInstalledGames(bool value);
    void SetCullInstallFlag(bool cullFlag) { setCullInstalledGames(cullFlag); }
    bool enablePromot() const { return promotFlag.enable_promote_other; }
    // Writes into promotFlag itself, so assigning a whole new promotFlag record replaces whatever
    // was set here.
    void setEnablePromot(bool value) { promotFlag.enable_promote_other = value; }
    // Reports 0 while promotion is off, even when the list is filled: 12 loaded games with the
    // flag off still give 0. Read promotGames directly to learn what is really held.
    int promotGamesCount() const { return enablePromot() ? static_cast<int>(promotGames.size()) : 0; }
    // Follows promotGamesCount(), so false can mean that promotion is off as well as that no games
    // are held.
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }
    static bool inActioning();
    void SetDebug();
    void SetDebug(bool flag);

    bool IsInstalled(const PromotResponseBodyGameInfo& gameInfo);

    // Returns the request object itself, so a caller can poll isDone() and InRequesting() as well
    // as wait for the callback.
    std::shared_ptr<GetGameInfoRequest> GetPromotGameInfos(engine::Object* item,
                                                           GetGameInfoRequest::Callback callback);
    // The callback given here must accept null, which marks the end of the inactive list and
    // carries no games.
    std::shared_ptr<GetGameInfoRequest> GetUnPromotGameInfos(engine::Object* item,
                                                             GetGameInfoRequest::Callback callback,
                                                             int startIndex);

    // Downloads.
    PromotLoader GetResourceLoader(bool forceLoad, const PromotResponseBodyResourceInfo* resourceInfo) {
        // resourceInfo is a plain pointer and passes no ownership to the queue.
        return downloads.GetResourceLoader(forceLoad, resourceInfo);
    }
    void StartLoadResourceDatas(const PromotLoader& loader, float delay = 0.0f) {
        downloads.StartLoadResourceDatas(loader, delay);
    }
    void StartReLoadFailResourceDatas(const PromotLoader& loader) {
        downloads.StartReLoadFailResourceDatas(loader);
    }
    void ClampCacheResourceCount();

    // Readiness.
    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    PromotGame GetPromotBannerInfo(bool requireReady = true, const PromotGame& cullItem = nullptr);
    PromotGame GetPromotInterstitialInfo(bool requireReady = true, const PromotGame& cullItem = nullptr);
    PromotGame GetPromotFullScreenInterstitialInfo(bool requireReady = true,
                                                   const PromotGame& cullItem = nullptr);
    PromotGame GetPromotVideoInfo(bool requireReady = true, const PromotGame& cullItem = nullptr);
    // The type list is taken by non-const reference, so pass a lasting vector such as
    // promotBannerResourceTypes; a temporary will not compile. The overload that takes a game
    // count accepts a const list.
    bool IsPromotResourceReady(PromotReadyGroup& target, std::vector<PromotResourceType>& resourceTypes);
    PromotGame GetPromotResourceInfo(PromotReadyGroup& target, bool requireReady,
                                     std::vector<PromotResourceType>& resourceTypes,
                                     const PromotGame& cullItem = nullptr);
    bool IsPromotResourceReady(int gameCount, const std::vector<PromotResourceType>& resourceTypes);
    static bool bannerLoaded();
    void AddNewResourceLoad(PromotResourceType type) { readiness.AddNewResourceLoad(type); }
    void FreshResourceReadyGameList(bool forceFresh) { readiness.FreshResourceReadyGameList(forceFresh); }

    // True while any of the manager's lists holds this very game record.
    bool HoldsGame(const PromotGame& game) const;

    // ---- displays: the house banner, the two house interstitials and the more-games window ----
    engine::Ref<PromotBanner> currentPromotBannerItem;
    // Holds the lockers themselves instead of a count, so one that was destroyed without calling
    // UnLockBanner() can be recognised and dropped by IsBannerLocked().
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    // Being static, this wish keeps its value when a manager object is destroyed, until code
    // resets it.
    static inline bool isBannerWantShowNow = false;
    static inline PromotBannerShowOptions preBannerShowOptions;
    engine::Ref<PromotInterstital> currentPromotInterstital;
    engine::Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    engine::Ref<PromotMoregames> currentPromotMoregames;

    void LoadBanner(const PromotBannerShowOptions& options) { LoadBanner(options, false); }
    void LoadBanner(const PromotBannerShowOptions& options, bool hide);
    // Passes the static options object itself, default-built if nothing was stored yet. The other
    // overload must therefore cope with its argument being preBannerShowOptions, for example when
    // copying options into it.
    void ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }
    void ShowBannerAd(const PromotBannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    // Static although lockBannerItems belongs to the object, so callers need no manager pointer
    // and the method has to find the manager itself.
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    static bool IsInShowingBanner();
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    // The publisher's store page (true when a link opened), else the more-games window (true).
    bool OpenPromotMoreGames(bool isPublisher);
    bool OpenGameMarketPage();
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    static bool CompareShowOptions(const PromotBannerShowOptions& a, const PromotBannerShowOptions& b);
    static void CopyShowOptions(PromotBannerShowOptions& target, const PromotBannerShowOptions& value);
    static std::string GetOptionsInfo(const PromotBannerShowOptions& options);

    // Statistics.
    void AddClickEvent(const PromotEventSource& item);
    // The short form leaves the send condition unchecked; a caller that wants the check must pass
    // true.
    void AddDisplayedEvent(const PromotEventSource& item) { AddDisplayedEvent(item, false); }
    void AddDisplayedEvent(const PromotEventSource& item, bool checkSendCondition);

    static void Describe(engine::TypeBuilder<PromotSystemManagers>& t);

private:
    void RequestPromotFlagFromServer();
    void OnPromotFlagSuccess(PromotResponseBodyPromotFlag reply);
    void OnPromotFlagFail(const std::string& text);
    void SendGameStartEvent();
    void RequestPromotListFromServer();
    // The reply is taken by value, so the handler owns it and can move its lists into the manager
    // without affecting the sender.
    void OnPromotListSuccess(PromotResponseBodyOnPromotGames reply);
    void OnPromotListFail(const std::string& text);
    void RequestUnPromotListFromServer();
    void OnUnPromotListSuccess(PromotResponseBodyUnPromotGames reply);
    void OnUnPromotListFail(const std::string& text);
    void RequestAdditionResource(const PromotGameList& picks);
    void OnAdditionResourceSuccess(PromotResponseBodyAdditionPromotGames reply);
    void OnAdditionResourceFail(const std::string& text);
    void CheckAndRemoveInstallGames();
    void ResponsePromotGameInfos();
    void ResponseUnPromotGameInfos();
    // Drops destroyed lock holders; true while any remains.
    bool IsBannerLocked();
    void ResetDisplays();
    // Returns nothing and edits the given list in place. It is const, so the manager's own lists
    // change only when the caller passes one of them.
    void KeepGamesWithTypes(PromotGameList& games, const std::vector<PromotResourceType>& types) const;

    // One Ref for the whole class, empty at first; the static methods have no object of their own
    // and depend on it or on Instance().
    static inline engine::Ref<PromotSystemManagers> instance;
};

}  // namespace PromotSystem
