#pragma once
// The promotion client's exchange with its server: request builders, signing and the in-flight
// flag. Every builder returns a step routine for the caller to start on one of its components;
// the outcome arrives through exactly one of its two callbacks (none when the routine is stopped
// first). Failures reach the caller as "Wait For Last One Request", "www.Error:" + error +
// " www.Text " + reply text, or " www.Text " + reply text.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "services/promotion/protocol/JsonCustom.h"
#include "services/promotion/protocol/PromotDebug.h"
#include "services/promotion/protocol/PromotRecords.h"
#include "services/promotion/protocol/PromotServerSettings.h"

namespace PromotSystem {

using FailCallback = std::function<void(const std::string&)>;
template <class Reply>
using SuccessCallback = std::function<void(Reply)>;

class ServerConnector {
public:
    static constexpr std::string_view getGamePromotFlagAPI = "/game/promote/enable";
    static constexpr std::string_view getPromotGameListAPI = "/game/promote/active/list";
    static constexpr std::string_view getUnPromotGameListAPI = "/game/promote/inactive/list";
    static constexpr std::string_view getGameResourceListAPI = "/game/resource/list";
    static constexpr std::string_view sendGameStartEventApi = "/statistic/game/start";
    static constexpr std::string_view sendResourceClickEventApi = "/statistic/resource/click";
    static constexpr std::string_view sendResourceDisplayedEventApi = "/statistic/resource/show";

    static engine::Routine RequestGamePromotFlag(
        std::string bundle, PromotPlatformType platform,
        SuccessCallback<PromotResponseBodyPromotFlag> successCallback, FailCallback faillCallback);
    static engine::Routine RequestPromotGameList(
        std::string bundle, PromotPlatformType platform,
        SuccessCallback<PromotResponseBodyOnPromotGames> successCallback, FailCallback faillCallback,
        const std::vector<PromotResourceType>& resource_type);
    static engine::Routine RequestUnPromotGameList(
        std::string bundle, PromotPlatformType platform, int pageIndex,
        SuccessCallback<PromotResponseBodyUnPromotGames> successCallback, FailCallback faillCallback,
        const std::vector<PromotResourceType>& resource_type);
    static engine::Routine RequestGamePromotResources(
        SuccessCallback<PromotResponseBodyAdditionPromotGames> successCallback, FailCallback faillCallback,
        std::vector<PromotRequestBodyGameResource> game_ids);
    static engine::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                              SuccessCallback<PromotResponseBodyMessage> successCallback,
                                              FailCallback faillCallback, bool checkActioning);
    static engine::Routine SendClickEvenst(SuccessCallback<PromotResponseBodyMessage> successCallback,
                                           FailCallback faillCallback, bool checkActioning,
                                           std::vector<PromotEventBodyPromotIDs> promotIds);
    static engine::Routine SendDisplayedEvenst(SuccessCallback<PromotResponseBodyMessage> successCallback,
                                               FailCallback faillCallback, bool checkActioning,
                                               std::vector<PromotEventBodyPromotIDs> promotIds);

    // Clicks and displays: the device identifier and the entries, to the given path.
    static engine::Routine SendPromotEvent(std::string_view api,
                                           SuccessCallback<PromotResponseBodyMessage> successCallback,
                                           FailCallback faillCallback, bool checkActioning,
                                           std::vector<PromotEventBodyPromotIDs> promotIds);

    // The exchange: one POST of the body to address + api, one JSON reply.
    template <class Reply>
    static engine::Routine ConnectAPI(std::string_view api, std::string body,
                                      SuccessCallback<Reply> successCallback, FailCallback faillCallback,
                                      bool checkActioning) {
        return Connect<Reply>(PromotServerSettings::Current().address() + std::string(api), std::move(body),
                              std::move(successCallback), std::move(faillCallback), checkActioning);
    }
    template <class Reply>
    static engine::Routine Connect(std::string url, std::string body, SuccessCallback<Reply> successCallback,
                                   FailCallback faillCallback, bool checkActioning);

    // The in-flight flag of marked requests: set while one is under way.
    static bool inActioning() { return inActioningOwner_ != 0; }

    // Seconds since 1970-01-01 UTC as decimal text; 64-bit, so it never wraps.
    static std::string GetTimeStamp();
    // SHA-1 over body + timestamp + secret + key with spaces removed and the characters sorted by
    // UTF-16 code unit; empty (and the line "SHA1 Error:...") when the digest fails.
    static std::string GetSign(std::string_view timeStamp, std::string_view bodyjsonData);
    static std::string GetSign(std::string_view timeStamp, std::string_view bodyjsonData,
                               std::string_view secret, std::string_view key);
    static std::string GetSHA1(std::string_view input);
    // The text the signature is taken of: the pieces joined, spaces removed, sorted as UTF-16.
    static std::string SortedSignatureText(std::string_view joined);
    // Appends "?timestamp=..&sign=..&appkey=.." to url; false (url unchanged) when it can't sign.
    static bool SignConnectUrl(std::string& url, std::string_view body);

    // Tests replace the digest to see a signing failure; null means the engine's SHA-1.
    static inline std::string (*sha1ForTests)(std::string_view) = nullptr;

    // Calls a callback only when one is given.
    template <class Action, class... Args>
    static void InvokeAction(const Action& action, Args&&... values) {
        if (action) action(std::forward<Args>(values)...);
    }

private:
    // Holds the in-flight flag for one marked exchange and lets it go on every path out of the
    // routine, stopped routines included. Releasing twice, or after another exchange took the
    // flag, does nothing.
    class InFlightGuard {
    public:
        InFlightGuard() = default;
        ~InFlightGuard() { Release(); }
        InFlightGuard(const InFlightGuard&) = delete;
        InFlightGuard& operator=(const InFlightGuard&) = delete;
        void Take() {
            token_ = ++nextToken_;
            inActioningOwner_ = token_;
        }
        void Release() {
            if (token_ != 0 && inActioningOwner_ == token_) inActioningOwner_ = 0;
            token_ = 0;
        }

    private:
        std::uint64_t token_ = 0;
    };

    static std::string SecondsText(double seconds);
    static bool TakeOrRefuse(InFlightGuard& guard, const FailCallback& faillCallback);
    // Signs and sends; null (after the failure callback) when the address can't be signed.
    static std::shared_ptr<engine::WebRequest> StartExchange(std::string url, const std::string& body,
                                                             InFlightGuard& guard,
                                                             const FailCallback& faillCallback);
    template <class Reply>
    static void FinishExchange(const engine::WebRequest& request, const std::string& unsignedUrl,
                               double start, InFlightGuard& guard,
                               const SuccessCallback<Reply>& successCallback,
                               const FailCallback& faillCallback);

    static inline std::uint64_t inActioningOwner_ = 0;
    static inline std::uint64_t nextToken_ = 0;
};

template <class Reply>
engine::Routine ServerConnector::Connect(std::string url, std::string body,
                                         SuccessCallback<Reply> successCallback, FailCallback faillCallback,
                                         bool checkActioning) {
    // The work around the wait lives in plain functions: the routine itself only holds locals.
    InFlightGuard guard;
    if (checkActioning && !TakeOrRefuse(guard, faillCallback))
        co_return;  // refused: reported once, nothing sent
    const std::string unsignedUrl = url;
    std::shared_ptr<engine::WebRequest> request = StartExchange(std::move(url), body, guard, faillCallback);
    if (!request) co_return;
    const double start = engine::Time::realtimeSinceStartup();
    // A named wait: g++ 12 destroys objects captured by a temporary awaited in place twice.
    engine::WaitUntil replied([raw = request.get()] { return raw->isDone(); });
    co_await replied;
    FinishExchange<Reply>(*request, unsignedUrl, start, guard, successCallback, faillCallback);
}

template <class Reply>
void ServerConnector::FinishExchange(const engine::WebRequest& request, const std::string& unsignedUrl,
                                     double start, InFlightGuard& guard,
                                     const SuccessCallback<Reply>& successCallback,
                                     const FailCallback& faillCallback) {
    try {
        const std::string text = request.text();
        if (!request.error().empty()) {
            guard.Release();
            const std::string failure = "www.Error:" + request.error() + " www.Text " + text;
            InvokeAction(faillCallback, failure);
            return;
        }
        PromotDebug::Log("url:" + unsignedUrl + " -> Result Text:" + text);
        bool read = false;
        std::optional<Reply> record = JsonCustom::ToObject<Reply>(text, read);
        guard.Release();
        PromotDebug::Log(unsignedUrl +
                         " Use Time:" + SecondsText(engine::Time::realtimeSinceStartup() - start));
        if (read && record && record->IsSuccess()) {
            try {
                record->CheckAndFixNullError();
                InvokeAction(successCallback, std::move(*record));
            } catch (const std::exception& e) {
                PromotDebug::LogError("End Connect:" + unsignedUrl + " success callback Error:" + e.what());
            }
        } else {
            const std::string failure = " www.Text " + text;
            InvokeAction(faillCallback, failure);
        }
    } catch (const std::exception& e) {
        PromotDebug::LogError("Connect " + unsignedUrl + ", Exception:" + e.what());
    }
}

}  // namespace PromotSystem
