#pragma once
// The analytics service as the game sees it: a dependency check that answers on a worker thread,
// a collection switch, user properties, a user id, session limits, and events with no or one
// integer parameter. Events are kept in memory (the newest few thousand, for tools and tests) and,
// once a log file is set, appended to it as one JSON object per line. Thread safe: the dependency
// check's continuation may set the switches while the main thread sends events.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kits {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

struct AnalyticsEventRecord {
    std::string name;
    std::optional<std::pair<std::string, std::int64_t>> parameter;
    bool collectionEnabled = false;  // the switch when the event arrived
};

class AnalyticsSdk {
public:
    // Names the service defines for its own use; the game lists them in a debug dump.
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";
    static const std::vector<std::pair<std::string, std::string>>& PredefinedParameters();
    static const std::vector<std::pair<std::string, std::string>>& PredefinedEvents();
    static const std::vector<std::pair<std::string, std::string>>& PredefinedUserProperties();

    // Runs the check on a worker thread and calls the continuation there with the result. The
    // future ends when the continuation has returned; keep it to wait for it (dropping it waits).
    static std::future<void> CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // What the next checks answer; Available unless changed (tests try the other answers).
    static void SetDependencyCheckResult(DependencyStatus status);

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();
    static void SetUserProperty(std::string_view name, std::string_view value);
    static std::string GetUserProperty(std::string_view name);  // empty when never set
    static void SetUserId(std::string_view id);
    static std::string userId();
    static void SetMinimumSessionDuration(std::chrono::milliseconds duration);
    static std::chrono::milliseconds minimumSessionDuration();
    static void SetSessionTimeoutDuration(std::chrono::milliseconds duration);
    static std::chrono::milliseconds sessionTimeoutDuration();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue);

    // The events kept in memory, oldest first.
    static std::vector<AnalyticsEventRecord> Events();
    static constexpr size_t kKeptEvents = 4096;

    // Appends every later event to this file (folders made as needed); an empty path stops writing.
    // False, with an error line, when the file cannot be opened.
    static bool SetLogFile(const std::filesystem::path& file);

    // Back to a fresh service: switches, properties, kept events, check result; the log file stays.
    static void Reset();
};

}  // namespace kits
