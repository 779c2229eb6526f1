#pragma once
// Every analytics event of the game goes through here: names built from words or from a counter
// template, one naming rule (trimmed, blanks to "_", a leading non-letter gets "Event_"), counters
// in stored settings keyed by the template text, and the first 10 s after start-up held back,
// because sending that early upsets the service. The component itself sends a keyword event from
// scene bindings, and is the base of components with a keyword of their own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Script.h"

class AnalyticsEvent : public engine::Script {
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;

    // Words the builders put into names.
    static constexpr std::string_view Show = "Show";
    static constexpr std::string_view ShowMenu = "Show Menu";
    static constexpr std::string_view Clicked = "Clicked";
    static constexpr std::string_view Success = "Success";
    static constexpr std::string_view Unlock = "Unlock";
    static constexpr std::string_view GameMode = "GameMode";
    static constexpr std::string_view ByCoins = "ByCoins";
    static constexpr std::string_view ByWatchAd = "ByWatch Ad";
    static constexpr std::string_view HouseAdNewsPanel = "HouseAdNewsPanel";

    static constexpr std::string_view eventStartHeader = "Event_";
    static constexpr std::string_view eventStartLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Events raised before this much real time has passed wait until one second after it.
    static constexpr float kHoldSeconds = 10.0f;

    // The one sending path: normalise the name, then send now or once the hold is over.
    static void LogEventHit(std::string_view eventName, std::string_view parameterName,
                            std::int64_t parameterValue);
    static void LogEventName(std::string_view eventCategory);
    static void LogEventName(const std::vector<std::string>& words);
    // Non-empty words joined by one blank (an empty last word leaves a blank the trim removes).
    static std::string InfoBuilder(const std::vector<std::string>& words);

    // Adds 1 to the stored counter under the name and sends the name with the new count: put in
    // place of "{0}" when the name has it, else after a blank.
    static void LogEventCount(std::string_view eventName);
    static void LogEventCount(std::string_view itemKey, std::string_view eventType);
    static int AddAndGetCountValue(std::string_view countPrefsKey);
    static std::string GetFullAnalyticsKeyName(std::string_view menuAnalyticsName,
                                               std::string_view itemAnalyticsKey);

    static void LogItemShowEvent(std::string_view itemType);
    static void LogItemShowEvent(std::string_view itemType, std::string_view keyword);
    static void LogItemShowMenuEvent(std::string_view itemType);
    static void LogItemShowMenuEvent(std::string_view itemType, std::string_view keyword);
    static void LogItemClickEvent(std::string_view itemType);
    static void LogItemClickEvent(std::string_view itemType, std::string_view keyword);
    static void LogItemClickEvent(std::string_view itemType, std::string_view keyword,
                                  std::string_view buttonType);
    static void LogItemSuccessEvent(std::string_view itemType);
    static void LogItemSuccessEvent(std::string_view itemType, std::string_view keyword);
    static void LogItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                    std::string_view buttonType);
    static void LogUnlockItemShowMenuEvent(std::string_view itemType);
    static void LogUnlockItemShowMenuEvent(std::string_view itemType, std::string_view keyword);
    static void LogUnlockItemClickEvent(std::string_view itemType, std::string_view unlockType);
    static void LogUnlockItemClickEvent(std::string_view itemType, std::string_view keyword,
                                        std::string_view unlockType);
    static void LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view unlockType);
    static void LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                          std::string_view unlockType);
    static void LogUnlockGameModeShowMenu(std::string_view keyword, std::string_view unlockType);
    static void LogUnlockGameModeClick(std::string_view keyword, std::string_view unlockType);
    static void LogUnlockGameModeSuccess(std::string_view keyword, std::string_view unlockType);

    // Gates for derived components: run the action only when sending is on.
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);

    // Bound to buttons in scenes.
    void LogAnalyticsEvent(const std::string& eventCategory);
    // Debug listing of the service's predefined names, one error line each so it stands out.
    void LogSampleAnalytics();

    static void Describe(engine::TypeBuilder<AnalyticsEvent>& t);

private:
    static void LogToAnalytics(const std::string& eventName, const std::string& parameterName,
                               std::int64_t parameterValue);
    static std::string RealTimeText();
};
