/*
 * Turns words, counters and raw names into analytics event names and passes them to the service.
 * The item and unlock helpers build a word list, InfoBuilder joins it, and both LogEventName
 * overloads end in LogEventHit, which normalises the name and either sends it or has
 * AnalyticsSington hold it. The counting calls first raise a number in stored settings and work it
 * into the name. The sending flag matters only to LogAnalyticsEvent and the CheckLogEvent overload
 * that takes a component.
 */
#include "services/AnalyticsEvent.h"

#include <algorithm>
#include <cctype>

#include "core/helpers/FloatText.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/analytics/AnalyticsSdk.h"
#include "services/AnalyticsSington.h"

namespace {

std::string Trimmed(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, so the byte is made unsigned first.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The counter templates' "{0}" takes the count; "{{" and "}}" stand for single braces.
std::string FormatCount(std::string_view pattern, int count) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // compare clamps the length at the end of the pattern, so the last characters need no
        // bounds check. "Level {0} {{x}}" with 4 becomes "Level 4 {x}", while "{{0}}" becomes
        // "{0}" because the doubled brace is taken first.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += std::to_string(count);
            i += 2;
        } else if ((pattern[i] == '{' || pattern[i] == '}') && i + 1 < pattern.size() &&
                   pattern[i + 1] == pattern[i]) {
            out += pattern[i];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::string AnalyticsEvent::RealTimeText() {
    return FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup()));
}

void AnalyticsEvent::LogEventHit(std::string_view eventName, std::string_view parameterName,
                                 std::int64_t parameterValue) {
    std::string name = Trimmed(eventName);
    // This comes after trimming, or outer blanks would turn into underscores that stay: " Level 3
    // Show " ends as "Level_3_Show". Only the space is replaced, so an inner tab remains.
    std::replace(name.begin(), name.end(), ' ', '_');
    // An empty name must leave here, since front() below is undefined on an empty string.
    if (name.empty()) {
        engine::LogError("Error Empty Event Name. " + RealTimeText());
        return;
    }
    // "3 Stars" is "3_Stars" by now and goes out as "Event_3_Stars"; a leading underscore or
    // non-ASCII byte gets the header too.
    if (eventStartLetters.find(name.front()) == std::string_view::npos) {
        std::string changed = std::string(eventStartHeader) + name;
        engine::LogError("Event Name Start with letter, change from " + name + " to " + changed + " --> " +
                         RealTimeText());
        name = changed;
    }
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The views may point to text that is gone by the time a held event is sent, so the lambda
    // below captures owned strings.
    std::string parameter(parameterName);
    if (now >= kHoldSeconds) {
        LogToAnalytics(name, parameter, parameterValue);
        return;
    }
    AnalyticsSington* sington = AnalyticsSington::Sington();
    // The delay serves the log line only; the queue gets an absolute time. An event raised at 4 s
    // logs a delay of 7 and is due at 11.
    float delay = kHoldSeconds - now + 1.0f;
    engine::LogError(" delay " + FloatText::Format(delay) + "s action bacause too early whill cause crash" +
                     RealTimeText());
    // Every held event waits for the same moment, so they go out in the order they were raised.
    sington->SendAtRealTime(kHoldSeconds + 1.0, [name, parameter, parameterValue] {
        LogToAnalytics(name, parameter, parameterValue);
    });
}

void AnalyticsEvent::LogToAnalytics(const std::string& eventName, const std::string& parameterName,
                                    std::int64_t parameterValue) {
    // Called for its side effect: it creates the start-up object when none is registered, also for
    // events that never had to wait.
    AnalyticsSington::Sington();
    if (parameterName.empty())
        kits::AnalyticsSdk::LogEvent(eventName);
    else
        kits::AnalyticsSdk::LogEvent(eventName, parameterName, parameterValue);
}

void AnalyticsEvent::LogEventName(std::string_view eventCategory) {
    LogEventHit(eventCategory, "", 0);
}

void AnalyticsEvent::LogEventName(const std::vector<std::string>& words) {
    LogEventHit(InfoBuilder(words), "", 0);
}

// {"Car", "", "Clicked"} gives "Car Clicked", so an omitted keyword leaves no double blank.
std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        text += words[i];
        if (i + 1 < words.size()) text += ' ';
    }
    return text;
}

// The untrimmed, unformatted text is the counter's key, so changing a template's wording starts a
// new count. On their third calls "Win {0}" and plain "Win" both go out as "Win_3", yet each has
// its own counter.
void AnalyticsEvent::LogEventCount(std::string_view eventName) {
    if (eventName.empty()) return;
    int count = AddAndGetCountValue(eventName);
    std::string name = eventName.find("{0}") != std::string_view::npos
                           ? FormatCount(eventName, count)
                           : std::string(eventName) + " " + std::to_string(count);
    LogEventName(name);
}

// The joined text is the key: "Car" and "Show" count under "Car_Show" and first go out as
// "Car_Show_1".
void AnalyticsEvent::LogEventCount(std::string_view itemKey, std::string_view eventType) {
    if (itemKey.empty()) return;
    LogEventCount(std::string(itemKey) + "_" + std::string(eventType));
}

// A missing key reads as 0, so the first call returns 1. The new value is stored before the event
// is sent, so an event still being held has already been counted.
int AnalyticsEvent::AddAndGetCountValue(std::string_view countPrefsKey) {
    int count = engine::Prefs::GetInt(countPrefsKey, 0) + 1;
    engine::Prefs::SetInt(countPrefsKey, count);
    return count;
}

std::string AnalyticsEvent::GetFullAnalyticsKeyName(std::string_view menuAnalyticsName,
                                                    std::string_view itemAnalyticsKey) {
    return std::string(menuAnalyticsName) + " " + std::string(itemAnalyticsKey);
}

namespace {
using Words = std::vector<std::string>;
std::string S(std::string_view v) {
    return std::string(v);
}
}  // namespace

// In this family the outcome word comes last, after the item and then the narrower words. An empty
// keyword drops out in InfoBuilder, which gives the same name as the overload without it.
void AnalyticsEvent::LogItemShowEvent(std::string_view itemType) {
    LogEventName(Words{S(itemType), S(Show)});
}
void AnalyticsEvent::LogItemShowEvent(std::string_view itemType, std::string_view keyword) {
    LogEventName(Words{S(itemType), S(keyword), S(Show)});
}
void AnalyticsEvent::LogItemShowMenuEvent(std::string_view itemType) {
    LogEventName(Words{S(itemType), S(ShowMenu)});
}
void AnalyticsEvent::LogItemShowMenuEvent(std::string_view itemType, std::string_view keyword) {
    LogEventName(Words{S(itemType), S(keyword), S(ShowMenu)});
}
void AnalyticsEvent::LogItemClickEvent(std::string_view itemType) {
    LogEventName(Words{S(itemType), S(Clicked)});
}
void AnalyticsEvent::LogItemClickEvent(std::string_view itemType, std::string_view keyword) {
    LogEventName(Words{S(itemType), S(keyword), S(Clicked)});
}
void AnalyticsEvent::LogItemClickEvent(std::string_view itemType, std::string_view keyword,
                                       std::string_view buttonType) {
    LogEventName(Words{S(itemType), S(keyword), S(buttonType), S(Clicked)});
}
void AnalyticsEvent::LogItemSuccessEvent(std::string_view itemType) {
    LogEventName(Words{S(itemType), S(Success)});
}
void AnalyticsEvent::LogItemSuccessEvent(std::string_view itemType, std::string_view keyword) {
    LogEventName(Words{S(itemType), S(keyword), S(Success)});
}
void AnalyticsEvent::LogItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                         std::string_view buttonType) {
    LogEventName(Words{S(itemType), S(keyword), S(buttonType), S(Success)});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(std::string_view itemType) {
    LogEventName(Words{S(Unlock), S(itemType), S(ShowMenu)});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(std::string_view itemType, std::string_view keyword) {
    LogEventName(Words{S(Unlock), S(itemType), S(keyword), S(ShowMenu)});
}
// The second argument is the unlock type here, not the keyword as in the two-argument
// LogUnlockItemShowMenuEvent; both are string views, so the compiler cannot catch a mix-up.
void AnalyticsEvent::LogUnlockItemClickEvent(std::string_view itemType, std::string_view unlockType) {
    LogEventName(Words{S(Unlock), S(itemType), S(unlockType), S(Clicked)});
}
void AnalyticsEvent::LogUnlockItemClickEvent(std::string_view itemType, std::string_view keyword,
                                             std::string_view unlockType) {
    LogEventName(Words{S(Unlock), S(itemType), S(keyword), S(unlockType), S(Clicked)});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view unlockType) {
    LogEventName(Words{S(Unlock), S(itemType), S(unlockType), S(Success)});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                               std::string_view unlockType) {
    LogEventName(Words{S(Unlock), S(itemType), S(keyword), S(unlockType), S(Success)});
}
void AnalyticsEvent::LogUnlockGameModeShowMenu(std::string_view keyword, std::string_view unlockType) {
    LogEventName(Words{S(GameMode) + S(keyword), S(unlockType), S(ShowMenu)});
}
void AnalyticsEvent::LogUnlockGameModeClick(std::string_view keyword, std::string_view unlockType) {
    LogEventName(Words{S(Unlock), S(GameMode), S(keyword), S(unlockType), S(Clicked)});
}
void AnalyticsEvent::LogUnlockGameModeSuccess(std::string_view keyword, std::string_view unlockType) {
    LogEventName(Words{S(Unlock), S(GameMode), S(keyword), S(unlockType), S(Success)});
}

// Calling an empty std::function would throw, hence the second test.
void AnalyticsEvent::CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent) {
    if (sendAnalyticsEvnet && analyticsEvent) analyticsEvent();
}

// A null item counts as sending switched off.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
    if (item && item->sendAnalyticsEvnet && analyticsEvent) analyticsEvent();
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::LogSampleAnalytics() {
    auto list = [](const char* kind, const std::vector<std::pair<std::string, std::string>>& names) {
        for (const auto& [constant, value] : names)
            engine::LogError(std::string(kind) + " " + constant + " : " + value);
    };
    list("Parameter", kits::AnalyticsSdk::PredefinedParameters());
    list("Event", kits::AnalyticsSdk::PredefinedEvents());
    list("UserProperty", kits::AnalyticsSdk::PredefinedUserProperties());
}

void AnalyticsEvent::Describe(engine::TypeBuilder<AnalyticsEvent>& t) {
    t.Base<engine::Script>();
    t.Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord);
    t.Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet);
    t.Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent);
    t.Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
}
