/*
 * Runs the promotion client as a single manager object: it asks the server for the promotion flag,
 * then the promoted games, then pages of inactive games, and hands the results to views. Each
 * reply handler starts the next request, and Init restarts the chain. Installed games are set
 * aside and replaced by inactive ones once their resources arrive. Views either queue list
 * requests, answered when enough games are there, or ask for one game, which goes through
 * readiness. The game lists are shared by all of these steps, so the order in which they are
 * cleared, filtered and answered matters.
 */
#include "services/promotion/PromotSystemManagers.h"

#include <algorithm>
#include <exception>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/InstantiateOrCreate.h"
#include "services/promotion/PromotPlatForm.h"
#include "services/promotion/cache/PromotCache.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/protocol/PromotServerSettings.h"
#include "services/promotion/protocol/ServerConnector.h"

namespace PromotSystem {
namespace {

// Per run (per world): the manager is made at most once; later calls only search the scenes.
struct PromotManagerRun {
    explicit PromotManagerRun(engine::World&) {}
    bool firstInit = true;
};

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Null on either side never matches, so two nulls are not the same game.
bool SameId(const PromotGame& a, const PromotGame& b) {
    return a && b && a->game_id == b->game_id;
}

}  // namespace

// Tries the stored pointer, then a search of the scenes, then creation. Callers must expect null:
// there may be no current world, or the one creation allowed per world may be used up and no
// manager found.
PromotSystemManagers* PromotSystemManagers::Instance() {
    if (instance) return instance.get();
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    PromotManagerRun& run = world->GetSystem<PromotManagerRun>();
    if (PromotSystemManagers* found = engine::FindObjectOfType<PromotSystemManagers>()) {
        instance = found;
        // Finding a manager placed in a scene also uses up the creation, so none is made later if
        // that one is destroyed.
        run.firstInit = false;
        found->gameObject()->name = kTemplateName;
        return found;
    }
    if (!run.firstInit) return nullptr;
    // Set before the object is made, so a call to Instance() from inside the creation can't make a
    // second one.
    run.firstInit = false;
    instance = engine::InstantiateOrCreate<PromotSystemManagers>(kTemplateName, kTemplateName);
    return instance.get();
}

void PromotSystemManagers::Awake() {
    // The first manager to wake stays registered. A later one destroys its whole game object,
    // including other scripts on it.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void PromotSystemManagers::Start() {
    // The root object is the one kept across scene loads, so a manager nested under a parent stays
    // together with its parents.
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
    // Comes before Init so that the messages of the first requests already follow debugFlag.
    SetDebug();
    Init(true);
}

void PromotSystemManagers::OnDestroy() {
    // Only the registered manager clears the pointer; a duplicate destroyed from Awake leaves the
    // first one in place.
    if (instance.get() == this) instance = nullptr;
}

void PromotSystemManagers::Update() {
    if (!instance) instance = this;
    const std::string& active = engine::World::Current().activeScene().name;
    // The first frame only records the scene name. A later change of the active scene triggers a
    // new check for games installed in the meantime.
    if (nowLoadScene.empty())
        nowLoadScene = active;
    else if (active != nowLoadScene) {
        nowLoadScene = active;
        CheckAndRemoveInstallGames();
    }
    readiness.Tick(engine::Time::unscaledDeltaTime);
}

const std::string& PromotSystemManagers::bundle() {
    // A bundle set beforehand wins; the application identifier is read only while the field is
    // empty, then kept.
    if (_bundle.empty()) _bundle = engine::Application::identifier;
    return _bundle;
}

PromotPlatformType PromotSystemManagers::ResolvePlatform(PromotPlatformType value) {
    // No build of this game runs on an iPhone; every other device counts as Android.
    return value == PromotPlatformType::Unknown ? PromotPlatformType::Android : value;
}

PromotPlatformType PromotSystemManagers::platform() {
    // The resolved value is written back, so Unknown turns into Android on the first read and
    // stays that way.
    _platform = ResolvePlatform(_platform);
    return _platform;
}

void PromotSystemManagers::setCullInstalledGames(bool value) {
    PromotDebug::PrintMessage(std::string("Change cullInstalledGames from :") +
                              BoolText(_cullInstalledGames) + " -> To " + BoolText(value));
    // The lists are not filtered again here; the new value counts from the next list reply or
    // scene change on.
    _cullInstalledGames = value;
}

bool PromotSystemManagers::inActioning() {
    return ServerConnector::inActioning();
}

void PromotSystemManagers::SetDebug() {
    PromotDebug::SetDebug(debugFlag);
}
void PromotSystemManagers::SetDebug(bool flag) {
    PromotDebug::SetDebug(flag);
}

void PromotSystemManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

// With forceClearAll everything starts over from the promotion flag. Without it the flag is kept
// and only the lists are fetched again, as CheckAndRemoveInstallGames does when no promoted game
// is left.
void PromotSystemManagers::Init(bool forceClearAll) {
    // The requests run as coroutines of this script, so they are stopped before the state their
    // replies would write to is emptied.
    StopAllCoroutines();
    if (forceClearAll) {
        ClampCacheResourceCount();
        if (engine::Application::isEditor()) simulateInstallInEditor = false;
    }
    readiness.ResetRefresh();
    ResetDisplays();
    if (forceClearAll) promotFlag = PromotResponseBodyPromotFlag{};
    // Each run of Init gives both the flag and the list request one new retry.
    hasRetryRequestPromotFlag = false;
    hasRetryRequestPromotList = false;
    promotGames.clear();
    promotGames_Installed.clear();
    promotGames_Addition.clear();
    promotInterstitialGames.clear();
    promotFullScreenInterstitialGames.clear();
    promotVideoGames.clear();
    readiness.ClearReadyLists();
    // The groups themselves stay and only lose their games, because callers hold on to them
    // through the target argument of IsPromotResourceReady and GetPromotResourceInfo.
    for (auto& group : readiness.unSpeicalItemResourceReadyInfoList) group->resourceReadyGames.clear();
    // Pages count from 1, and -1 later marks the end of the list. For the element count, -1 means
    // that no page has arrived yet.
    unPromotGamesCurrentPage = 1;
    unPromotGamesPageElementCount = -1;
    unPromotGames.clear();
    downloads.Reset(!forceClearAll);
    clickEvents.Reset();
    displayedEvents.Reset();
    // Requests still waiting are dropped without a call to their callbacks.
    cacheGetPromotGameInfosCallbacks.clear();
    cacheGetUnPromotGameInfosCallbacks.clear();
    // The full start reaches the list request through OnPromotFlagSuccess; the short one goes
    // there directly with the flag it has kept.
    if (forceClearAll)
        RequestPromotFlagFromServer();
    else
        RequestPromotListFromServer();
}

// ---- flag and game start ----

void PromotSystemManagers::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:", this);
    if (PromotServerSettings::Current().addressIP.empty()) {
        // A build without a promotion server: nothing to ask, promotion simply stays off.
        PromotDebug::PrintMessage("No promotion server configured; promotion stays off");
        return;
    }
    StartCoroutine(ServerConnector::RequestGamePromotFlag(
        bundle(), platform(), [this](PromotResponseBodyPromotFlag r) { OnPromotFlagSuccess(std::move(r)); },
        [this](const std::string& text) { OnPromotFlagFail(text); }));
}

void PromotSystemManagers::OnPromotFlagSuccess(PromotResponseBodyPromotFlag reply) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:" + reply.ToString());
    promotFlag = std::move(reply);
    // The start event goes out on any successful flag reply, whatever the flag says. The list
    // request after it checks enablePromot() itself.
    SendGameStartEvent();
    RequestPromotListFromServer();
}

void PromotSystemManagers::OnPromotFlagFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotFlagFail:" + text);
    // One retry per Init. The mark is set before the text is looked at, so a failure that is not
    // retried uses it up as well.
    if (hasRetryRequestPromotFlag) return;
    hasRetryRequestPromotFlag = true;
    // A text holding both "code" and "2001" ends the chain without a retry; an empty text or one
    // with only one of the two is tried again.
    if (!text.empty() && text.find("code") != std::string::npos && text.find("2001") != std::string::npos)
        return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void PromotSystemManagers::SendGameStartEvent() {
    // Nothing waits for this request: success and failure are only logged, and the list request
    // follows without regard to its outcome.
    StartCoroutine(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [](PromotResponseBodyMessage r) {
            PromotDebug::PrintMessage("SendGameStartEventSuccess:" + r.ToString());
        },
        [](const std::string& text) { PromotDebug::LogError("SendGameStartEventFail:" + text); }, false));
}

// ---- promoted list ----

void PromotSystemManagers::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:");
    if (!enablePromot()) {
        // Being disabled is reported through the failure handler, which doesn't retry while
        // enablePromot() is false, so the two methods can't call each other endlessly.
        OnPromotListFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    StartCoroutine(ServerConnector::RequestPromotGameList(
        bundle(), platform(),
        [this](PromotResponseBodyOnPromotGames r) { OnPromotListSuccess(std::move(r)); },
        [this](const std::string& text) { OnPromotListFail(text); }, promotListResourceTypes));
}

void PromotSystemManagers::OnPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotListFail:" + text);
    // One retry per Init, sent at once and without a delay.
    if (enablePromot() && !hasRetryRequestPromotList) {
        hasRetryRequestPromotList = true;
        PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
        RequestPromotListFromServer();
    }
}

void PromotSystemManagers::KeepGamesWithTypes(PromotGameList& games,
                                              const std::vector<PromotResourceType>& types) const {
    // The entries are dereferenced unchecked, so the lists passed in must not hold null.
    std::erase_if(games, [&](const PromotGame& g) { return !g->HasResourcesOfTypes(types); });
}

void PromotSystemManagers::OnPromotListSuccess(PromotResponseBodyOnPromotGames reply) {
    try {
        promotGames.clear();
        promotGames_Installed.clear();
        // Inner games go before external ones. The order counts, because the preload limit in
        // RecomputeReadyList favours the front of the list.
        promotGames.insert(promotGames.end(), reply.inner_games.begin(), reply.inner_games.end());
        promotGames.insert(promotGames.end(), reply.ext_games.begin(), reply.ext_games.end());
        PromotDebug::PrintMessage("RequestPromotListSuccess:" + reply.ToString() +
                                  ", game count:" + std::to_string(promotGames.size()));
        // Installed games leave the promoted list but are remembered: each one is an open place
        // that OnUnPromotListSuccess tries to fill with an inactive game.
        if (cullInstalledGames()) {
            PromotGameList kept;
            for (auto& game : promotGames)
                (IsInstalled(*game) ? promotGames_Installed : kept).push_back(game);
            promotGames = std::move(kept);
        }
        promotInterstitialGames.clear();
        for (auto& game : promotGames)
            if (game->interstitial) promotInterstitialGames.push_back(game);
        // When no game is marked for interstitials, all promoted games become candidates. This
        // happens before the type filters, so a list that the filters empty stays empty.
        if (promotInterstitialGames.empty()) promotInterstitialGames = promotGames;
        // Both copies are taken before the filters, so each kind is filtered by its own types: a
        // game dropped from the interstitials for lacking an image can still remain among the
        // videos.
        promotFullScreenInterstitialGames = promotInterstitialGames;
        promotVideoGames = promotInterstitialGames;
        KeepGamesWithTypes(promotInterstitialGames, promotInterstitialResourceTypes);
        KeepGamesWithTypes(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
        KeepGamesWithTypes(promotVideoGames, promotVideoResourceTypes);
        // Needed before the refresh: RecomputeReadyList compares only sizes, so a new list of the
        // same length would otherwise keep the old games.
        readiness.ClearReadyLists();
        // Forced, so all four kinds are checked at once, which starts the first downloads for the
        // new games.
        readiness.FreshResourceReadyGameList(true);
        // The first inactive page is fetched right away, because its games can take the places of
        // the installed ones.
        RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("Callback Excute Error:") + e.what());
    }
}

// ---- inactive pages and replacements ----

void PromotSystemManagers::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " +
                              std::to_string(unPromotGamesCurrentPage));
    if (!enablePromot()) {
        OnUnPromotListFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    // After an empty page the number is -1, and nothing more is asked of the server until Init
    // sets it back to 1.
    if (unPromotGamesCurrentPage == -1) {
        OnUnPromotListFail(std::string(PromotDebug::HasReachTheEnd));
        return;
    }
    StartCoroutine(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), unPromotGamesCurrentPage,
        [this](PromotResponseBodyUnPromotGames r) { OnUnPromotListSuccess(std::move(r)); },
        [this](const std::string& text) { OnUnPromotListFail(text); }, unPromotResourceTypes));
}

void PromotSystemManagers::OnUnPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestUnPromotListFail:" + text);
}

void PromotSystemManagers::OnUnPromotListSuccess(PromotResponseBodyUnPromotGames reply) {
    try {
        PromotGameList page = std::move(reply.games);
        PromotDebug::PrintMessage("GetUnPromotListSuccess:" + reply.ToString() +
                                  ", current page :" + std::to_string(unPromotGamesCurrentPage) +
                                  ", game Count :" + std::to_string(page.size()));
        // An empty page is how the end of the list is recognised. ResponseUnPromotGameInfos below
        // then answers the waiting requests with what there is.
        if (page.empty()) {
            PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" +
                                      std::to_string(unPromotGamesCurrentPage));
            unPromotGamesCurrentPage = -1;
        } else {
            // Advanced before the games are handled, so the next request asks for the following
            // page even when filtering leaves nothing of this one.
            ++unPromotGamesCurrentPage;
            // Taken from the first page before it is filtered: if 10 games arrive and 3 are
            // dropped below, the page size is still 10.
            if (unPromotGamesPageElementCount == -1)
                unPromotGamesPageElementCount = static_cast<int>(page.size());
            KeepGamesWithTypes(page, unPromotResourceTypes);
            if (cullInstalledGames())
                std::erase_if(page, [this](const PromotGame& g) { return IsInstalled(*g); });

            // More installed games than replacements under way means that there are still places
            // to fill.
            if (promotGames_Installed.size() > promotGames_Addition.size() && !page.empty()) {
                const size_t a = promotGames_Addition.size();
                PromotGameList picks;
                // With 3 installed games and 1 replacement already waiting, a is 1 and at most the
                // first 2 games of the page are tried.
                for (size_t i = 0; a + i < promotGames_Installed.size() && i < page.size(); ++i) {
                    // Caught per game, so an error with one doesn't keep the others from being
                    // tried.
                    try {
                        if (!cullInstalledGames() || IsInstalled(*page[i])) continue;
                        PromotDebug::PrintMessage(
                            "Replace Promot Target :" + promotGames_Installed[a + i]->ToString() +
                            " with :" + page[i]->ToString());
                        promotGames_Addition.push_back(page[i]);
                        picks.push_back(page[i]);
                    } catch (const std::exception& e) {
                        PromotDebug::LogError("Deal Addition Game Error At " + page[i]->name +
                                              ", Error:" + e.what());
                    }
                }
                // Picked games leave the page, or the insert further down would also list them as
                // inactive.
                std::erase_if(page, [&](const PromotGame& g) {
                    return std::find(picks.begin(), picks.end(), g) != picks.end();
                });
                // With picks under way the promoted list is answered only after their resources
                // arrive, so that views get the replacements too. Without picks nothing is left to
                // wait for.
                if (!picks.empty())
                    RequestAdditionResource(picks);
                else
                    ResponsePromotGameInfos();
            } else {
                ResponsePromotGameInfos();
            }
            // Added before the answers below, which count and copy from this list.
            unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
        }
        ResponseUnPromotGameInfos();
        // Requests still in the queue need more games, so the next page is asked for. This goes on
        // page by page until they are answered or an empty page sets the end; past the end the
        // request only logs a failure, which stops the chain.
        if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + e.what(), this);
    }
}

void PromotSystemManagers::RequestAdditionResource(const PromotGameList& picks) {
    if (!enablePromot()) {
        OnAdditionResourceFail(std::string(PromotDebug::HasDisablePromot));
        return;
    }
    std::vector<PromotRequestBodyGameResource> ids;
    // The picks came from the inactive list, whose resources follow unPromotResourceTypes, so the
    // types of the promoted list are requested for them here.
    for (const auto& game : picks) ids.emplace_back(game->game_id, promotListResourceTypes);
    StartCoroutine(ServerConnector::RequestGamePromotResources(
        [this](PromotResponseBodyAdditionPromotGames r) { OnAdditionResourceSuccess(std::move(r)); },
        [this](const std::string& text) { OnAdditionResourceFail(text); }, std::move(ids)));
}

void PromotSystemManagers::OnAdditionResourceSuccess(PromotResponseBodyAdditionPromotGames reply) {
    try {
        PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " +
                                  std::to_string(reply.results.size()) + " old Promot Game Count " +
                                  std::to_string(promotGames.size()));
        for (const auto& result : reply.results) {
            // Caught per result, so one bad entry doesn't stop the rest of the reply.
            try {
                const auto it = std::find_if(promotGames_Addition.begin(), promotGames_Addition.end(),
                                             [&](const PromotGame& g) { return SameId(g, result); });
                // A result whose id isn't waiting is logged and skipped; the other results still
                // count.
                if (it == promotGames_Addition.end()) {
                    PromotDebug::LogError("Unknow Addition Game Id:" + result->game_id);
                    continue;
                }
                const size_t index = static_cast<size_t>(it - promotGames_Addition.begin());
                // Holds the game beyond the erase below, which removes the list's own pointer to
                // it.
                PromotGame waiting = *it;
                if (result->HasResourcesOfTypes(promotListResourceTypes)) {
                    // Only the resources are taken over from the reply; name, id and the other
                    // data stay those of the inactive entry.
                    waiting->resources = result->resources;
                    promotGames.push_back(waiting);
                    const std::string replaced = index < promotGames_Installed.size()
                                                     ? promotGames_Installed[index]->ToString()
                                                     : std::string();
                    PromotDebug::PrintMessage("Replace Promot Success :" + replaced +
                                              " with :" + waiting->ToString());
                } else {
                    PromotDebug::LogError(
                        "Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " +
                        waiting->name);
                    // A game without the needed resources goes back to the end of the inactive
                    // list, so views can still show it there.
                    unPromotGames.push_back(waiting);
                }
                // Replacement and installed game are paired by index, so both are removed at the
                // same position and the later pairs stay lined up. This happens whether or not the
                // replacement worked, which closes the place either way.
                promotGames_Addition.erase(promotGames_Addition.begin() + static_cast<long>(index));
                if (index < promotGames_Installed.size())
                    promotGames_Installed.erase(promotGames_Installed.begin() + static_cast<long>(index));
            } catch (const std::exception& e) {
                PromotDebug::LogError("Error Deal Addition Game Id:" + result->game_id + "->" + e.what());
            }
        }
        ResponsePromotGameInfos();
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + e.what());
    }
}

void PromotSystemManagers::OnAdditionResourceFail(const std::string& text) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + text);
    // The waiting games return to the front of the inactive list in their old order. The installed
    // games are kept, so their places are open again and the next page can supply new picks.
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
}

// ---- installed games ----

bool PromotSystemManagers::IsInstalled(const PromotResponseBodyGameInfo& gameInfo) {
    if (simulateInstallInEditor && engine::Application::isEditor()) {
        // Each call draws anew, so the same game can be installed in one call and not in the next.
        // Code that needs one consistent answer must ask once and keep it.
        if (engine::Random::value() < 0.25f) {
            PromotDebug::PrintMessage("Simulate " + gameInfo.name + " is Installed");
            return true;
        }
        return false;
    }
    return PromotPlatForm::IsInstalled(gameInfo);
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
    // With culling off, installed games stay in the lists.
    if (!cullInstalledGames()) return;
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(std::string("CheckAndRemoveInstallGameCount :  enablePromot -> ") +
                                  BoolText(enablePromot()) + " -> promotGames count -> " +
                                  std::to_string(promotGames.size()));
        return;
    }
    // The ids are collected in one pass and then used for every list, so the lists agree even when
    // the answers are simulated at random.
    std::vector<std::string> ids;
    for (const auto& game : promotGames)
        if (IsInstalled(*game)) ids.push_back(game->game_id);
    // One sweep ends the simulation; otherwise each scene change would remove more games at
    // random.
    simulateInstallInEditor = false;
    auto drop = [&](PromotGameList& list) {
        std::erase_if(list, [&](const PromotGame& g) {
            return std::find(ids.begin(), ids.end(), g->game_id) != ids.end();
        });
    };
    drop(promotGames);
    drop(promotInterstitialGames);
    drop(promotFullScreenInterstitialGames);
    drop(promotVideoGames);
    // The ready lists hold pointers of their own, so without this a removed game could still be
    // chosen.
    readiness.RemoveGames(ids);
    PromotDebug::PrintMessage("CheckAndRemoveInstallGames : Remove Count :" + std::to_string(ids.size()));
    // Starts over only when this sweep removed the last promoted game. Init(false) keeps the flag
    // and fetches a new list.
    if (!ids.empty() && promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :");
        Init(false);
    }
}

// ---- views' list requests ----

std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetPromotGameInfos(
    engine::Object* item, GetGameInfoRequest::Callback callback) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    // Tells a request made without a view from one whose view is gone, since item is null in both
    // cases by the time it is answered.
    request->hasItem = item != nullptr;
    request->callback = std::move(callback);
    cacheGetPromotGameInfosCallbacks.push_back(request);
    // If promoted games are already there, the callback runs inside this call, before the caller
    // has the returned request.
    ResponsePromotGameInfos();
    return request;
}

void PromotSystemManagers::ResponsePromotGameInfos() {
    // The requests stay queued until there is at least one promoted game.
    if (promotGames.empty()) return;
    // The queue is taken over first, so a callback that asks for another list adds to the fresh
    // queue and doesn't disturb this loop.
    GameInfoRequestList pending = std::move(cacheGetPromotGameInfosCallbacks);
    cacheGetPromotGameInfosCallbacks.clear();
    for (auto& request : pending) {
        if (request->hasItem && !request->item) continue;  // its view went away
        if (!request->callback) {
            // A request that has no callback yet goes back into the queue.
            cacheGetPromotGameInfosCallbacks.push_back(request);
            continue;
        }
        request->state = PromotResourceInfoLoaderState::Success;
        // Moved out and cleared before the call, so it runs at most once, even when it throws.
        auto callback = std::move(request->callback);
        request->callback = nullptr;
        try {
            // The callback gets its own copy, so a change to promotGames during the call can't
            // affect it. The pointer is valid only until the callback returns.
            const PromotGameList copy = promotGames;
            callback(&copy);
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + e.what());
        }
    }
}

std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetUnPromotGameInfos(
    engine::Object* item, GetGameInfoRequest::Callback callback, int startIndex) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    request->hasItem = item != nullptr;
    request->callback = std::move(callback);
    request->targetIndex = startIndex;
    cacheGetUnPromotGameInfosCallbacks.push_back(request);
    ResponseUnPromotGameInfos();
    // Fetches ahead when the list doesn't cover the requested page: with a page size of 10, start
    // 20 and 25 games, 25 is below 30 and the next page is asked for. Before the first page the
    // size is -1, so start 0 with no games compares 0 with -1 and sends nothing; the first page is
    // requested by OnPromotListSuccess.
    if (!inActioning() &&
        static_cast<int>(unPromotGames.size()) < startIndex + unPromotGamesPageElementCount &&
        !HasReachUnPromotListEnd())
        RequestUnPromotListFromServer();
    return request;
}

void PromotSystemManagers::ResponseUnPromotGameInfos() {
    const bool ended = HasReachUnPromotListEnd();
    // An empty list that hasn't ended says nothing yet, so the requests keep waiting.
    if (unPromotGames.empty() && !ended) return;
    GameInfoRequestList pending = std::move(cacheGetUnPromotGameInfosCallbacks);
    cacheGetUnPromotGameInfosCallbacks.clear();
    const int count = static_cast<int>(unPromotGames.size());
    const int pageSize = unPromotGamesPageElementCount;
    for (auto& request : pending) {
        if (request->hasItem && !request->item) continue;
        // An ended list answers every request, also when its first page was already empty and
        // the page size never became known.
        const bool answerable = request->targetIndex >= 0 && request->callback &&
                                ((pageSize > 0 && count >= request->targetIndex + pageSize) || ended);
        // Until the end is reached a request waits for a full page: start 20 with page size 10
        // needs 30 games. A negative start or a missing callback leaves it in the queue even after
        // the end.
        if (!answerable) {
            cacheGetUnPromotGameInfosCallbacks.push_back(request);
            continue;
        }
        // A start beyond the list is moved to its end, which gives an empty result and no read out
        // of range.
        const int from = std::min(request->targetIndex, count);
        // With 23 games, page size 10 and the list ended, start 20 gives the last 3. When the page
        // size never became known, everything from the start on is handed over.
        const int n = std::max(0, pageSize > 0 ? std::min(pageSize, count - from) : count - from);
        const PromotGameList games(unPromotGames.begin() + from, unPromotGames.begin() + from + n);
        request->state = PromotResourceInfoLoaderState::Success;
        auto callback = std::move(request->callback);
        request->callback = nullptr;
        try {
            callback(&games);
            // A second call with null tells the view that nothing follows, here when 20 + 3
            // reaches 23. Callbacks must therefore cope with two calls and with a null list.
            if (ended && from + n >= count) callback(nullptr);
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + e.what());
        }
    }
}

// ---- readiness ----

bool PromotSystemManagers::IsPromotBannerReady() {
    if (!enablePromot()) return false;
    // A ready list that already holds a game settles the question. Otherwise the choice is run
    // with requireReady, which rebuilds the list and may start downloads, so this check has side
    // effects. The three checks below work the same way.
    return !readiness.promotBannerResourceReadyGames.empty() || GetPromotBannerInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotInterstitialReady() {
    if (!enablePromot()) return false;
    return !readiness.promotInterstitialResourceReadyGames.empty() ||
           GetPromotInterstitialInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
    if (!enablePromot()) return false;
    return !readiness.promotFullScreenInterstitialResourceReadyGames.empty() ||
           GetPromotFullScreenInterstitialInfo(true, nullptr) != nullptr;
}

bool PromotSystemManagers::IsPromotVideoReady() {
    if (!enablePromot()) return false;
    return !readiness.promotVideoResourceReadyGames.empty() || GetPromotVideoInfo(true, nullptr) != nullptr;
}

PromotGame PromotSystemManagers::GetPromotBannerInfo(bool requireReady, const PromotGame& cullItem) {
    // Banners draw from all promoted games, while the other three kinds have filtered candidate
    // lists of their own.
    return readiness.Choose(promotGames, readiness.promotBannerResourceReadyGames, promotBannerResourceTypes,
                            requireReady, cullItem);
}

PromotGame PromotSystemManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGame& cullItem) {
    return readiness.Choose(promotInterstitialGames, readiness.promotInterstitialResourceReadyGames,
                            promotInterstitialResourceTypes, requireReady, cullItem);
}

PromotGame PromotSystemManagers::GetPromotFullScreenInterstitialInfo(bool requireReady,
                                                                     const PromotGame& cullItem) {
    return readiness.Choose(promotFullScreenInterstitialGames,
                            readiness.promotFullScreenInterstitialResourceReadyGames,
                            promotFullScreenInterstitialResourceTypes, requireReady, cullItem);
}

PromotGame PromotSystemManagers::GetPromotVideoInfo(bool requireReady, const PromotGame& cullItem) {
    return readiness.Choose(promotVideoGames, readiness.promotVideoResourceReadyGames,
                            promotVideoResourceTypes, requireReady, cullItem);
}

bool PromotSystemManagers::IsPromotResourceReady(PromotReadyGroup& target,
                                                 std::vector<PromotResourceType>& types) {
    if (types.empty() || !enablePromot()) return false;
    // The caller keeps the group in target between calls. A new lookup happens only when the types
    // differ; GroupFor sorts them in place, so an unsorted vector misses once and matches from
    // then on.
    if (!target || target->resourceTypes != types) target = readiness.GroupFor(types);
    return !target->resourceReadyGames.empty() ||
           GetPromotResourceInfo(target, true, types, nullptr) != nullptr;
}

PromotGame PromotSystemManagers::GetPromotResourceInfo(PromotReadyGroup& target, bool requireReady,
                                                       std::vector<PromotResourceType>& types,
                                                       const PromotGame& cullItem) {
    if (!target || target->resourceTypes != types) target = readiness.GroupFor(types);
    // Uses the group's own types, which are the sorted ones that its ready list was built for.
    return readiness.Choose(promotGames, target->resourceReadyGames, target->resourceTypes, requireReady,
                            cullItem);
}

bool PromotSystemManagers::IsPromotResourceReady(int gameCount,
                                                 const std::vector<PromotResourceType>& types) {
    // A negative count is treated as 0, and a count beyond the list is cut to its length. With
    // nothing to check the answer is true.
    const size_t count = std::min(promotGames.size(), static_cast<size_t>(std::max(gameCount, 0)));
    // Stops at the first game that isn't ready, so the downloads of the games behind it are not
    // started by this call.
    for (size_t i = 0; i < count; ++i)
        if (!readiness.IsGameReady(promotGames[i], types, true)) return false;
    return true;
}

bool PromotSystemManagers::bannerLoaded() {
    // Reads the stored pointer directly, so asking about the banner never creates a manager,
    // unlike Instance().
    return instance && instance->IsPromotBannerReady();
}

// ---- statistics ----

void PromotSystemManagers::AddClickEvent(const PromotEventSource& item) {
    // Added first, so that the attempt to send can already include this click.
    clickEvents.Add(item);
    clickEvents.TrySend();
}

void PromotSystemManagers::AddDisplayedEvent(const PromotEventSource& item, bool checkSendCondition) {
    displayedEvents.Add(item);
    // Without the check the event is only stored; a caller can add several and let a later call
    // try to send them.
    if (checkSendCondition) displayedEvents.TrySend();
}

void PromotSystemManagers::Describe(engine::TypeBuilder<PromotSystemManagers>& t) {
    t.Base<engine::Script>();
    t.Field("debugFlag", &PromotSystemManagers::debugFlag);
    t.Field("simulateInstallInEditor", &PromotSystemManagers::simulateInstallInEditor);
    // A value set through this field replaces the application identifier, because bundle() fills
    // it only when it is empty.
    t.Field("bundle", &PromotSystemManagers::_bundle);
    t.Field("platform", &PromotSystemManagers::_platform);
    t.Field("cullInstalledGames", &PromotSystemManagers::_cullInstalledGames);
    t.Field("promotListResourceTypes", &PromotSystemManagers::promotListResourceTypes);
    t.Field("promotInterstitialResourceTypes", &PromotSystemManagers::promotInterstitialResourceTypes);
    t.Field("promotFullScreenInterstitialResourceTypes",
            &PromotSystemManagers::promotFullScreenInterstitialResourceTypes);
    t.Field("promotVideoResourceTypes", &PromotSystemManagers::promotVideoResourceTypes);
    t.Field("autoFreshResourceTypeTimeInterval", &PromotSystemManagers::autoFreshResourceTypeTimeInterval);
    t.Field("preLoadPromotInterstitialResourceCount",
            &PromotSystemManagers::preLoadPromotInterstitialResourceCount);
    t.Field("failReconnectDelay", &PromotSystemManagers::failReconnectDelay);
    t.Field("maxVideoCacheResourceCount", &PromotSystemManagers::maxVideoCacheResourceCount);
    t.Field("maxImageCacheResourceCount", &PromotSystemManagers::maxImageCacheResourceCount);
    t.Field("maxResourceLoading", &PromotSystemManagers::maxResourceLoading);
    t.Field("expireErrorCode", &PromotSystemManagers::expireErrorCode);
    t.Field("expireErrorKeyWord", &PromotSystemManagers::expireErrorKeyWord);
    t.Field("maxExpiresResourceUrlCount", &PromotSystemManagers::maxExpiresResourceUrlCount);
    t.Field("minSendEventOffsetTime", &PromotSystemManagers::minSendEventOffsetTime);
    t.Field("failBackoffBaseSeconds", &PromotSystemManagers::failBackoffBaseSeconds);
    t.Field("failBackoffMaxSeconds", &PromotSystemManagers::failBackoffMaxSeconds);
}

}  // namespace PromotSystem
