/*
 * Keeps one process-wide set of analytics settings and events, with each access guarded by a
 * single mutex. Both LogEvent forms build a record and pass it to Append, which stamps the
 * collection switch, writes a JSON line if a file is open and adds the record to a bounded queue.
 * Getters of guarded state return copies, so no reference to it outlives the lock. The mutex is
 * not recursive: code that holds it must not call another method that takes it.
 */
#include "kits/analytics/AnalyticsSdk.h"

#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"

namespace kits {

namespace {

// Everything mutable lives here, and the mutex guards all other members. Reset repeats the default
// values below, so a changed default has to be changed there too.
struct SdkState {
    std::mutex mutex;
    DependencyStatus checkResult = DependencyStatus::Available;
    bool collectionEnabled = false;
    // The transparent std::less<> lets find take a string_view directly, without building a
    // temporary string.
    std::map<std::string, std::string, std::less<>> userProperties;
    std::string userId;
    std::chrono::milliseconds minimumSession{10000};
    std::chrono::milliseconds sessionTimeout{30 * 60 * 1000};
    std::deque<AnalyticsEventRecord> events;
    std::ofstream file;
};

SdkState& State() {
    // Built on first use, which C++ makes thread safe, so calls made during static initialization
    // also find a complete state.
    static SdkState state;
    return state;
}

// Takes the record by value so it can be moved into the queue. File and queue are written under
// one lock, so with several threads logging, lines and kept events have the same order.
void Append(AnalyticsEventRecord record) {
    SdkState& s = State();
    std::lock_guard lock(s.mutex);
    // The switch only marks the event. One logged while collection is off is still written and
    // kept, with "collected" false.
    record.collectionEnabled = s.collectionEnabled;
    if (s.file.is_open()) {
        nlohmann::json line = {{"event", record.name}, {"collected", record.collectionEnabled}};
        line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
        // The double braces make a one-member object: parameter name "score" with value 7 becomes
        // "params":{"score":7}. Without a parameter the key is left out.
        if (record.parameter) line["params"] = {{record.parameter->first, record.parameter->second}};
        s.file << line.dump() << '\n';
        // Flushing after each line lets a reader see an event as soon as it is logged.
        s.file.flush();
    }
    // The move comes last because the JSON line above still reads the name and parameter.
    s.events.push_back(std::move(record));
    // One removal is enough, since each call adds one record: the 4097th event pushes out the
    // first.
    if (s.events.size() > AnalyticsSdk::kKeptEvents) s.events.pop_front();
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case in the switch, a compiler can warn when a new enumerator is not handled.
    return "UnavailableOther";
}

const std::vector<std::pair<std::string, std::string>>& AnalyticsSdk::PredefinedParameters() {
    // Built once and never changed, so the returned reference stays valid and needs no lock.
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"ParameterLevel", "level"}, {"ParameterLevelName", "level_name"}, {"ParameterScore", "score"},
        {"ParameterValue", "value"}, {"ParameterItemName", "item_name"},   {"ParameterSuccess", "success"}};
    return names;
}

const std::vector<std::pair<std::string, std::string>>& AnalyticsSdk::PredefinedEvents() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"EventLevelStart", "level_start"},
        {"EventLevelEnd", "level_end"},
        {"EventLogin", "login"},
        {"EventPostScore", "post_score"},
        {"EventSelectContent", "select_content"},
        {"EventUnlockAchievement", "unlock_achievement"}};
    return names;
}

const std::vector<std::pair<std::string, std::string>>& AnalyticsSdk::PredefinedUserProperties() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"UserPropertySignUpMethod", std::string(kUserPropertySignUpMethod)}};
    return names;
}

std::future<void> AnalyticsSdk::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    DependencyStatus result;
    {
        // The lock is released before the worker starts, so the continuation can call the setters
        // without deadlock. The answer is copied here: a later SetDependencyCheckResult does not
        // alter a check already begun.
        std::lock_guard lock(State().mutex);
        result = State().checkResult;
    }
    // launch::async forces a separate thread; the default policy could defer the work to whichever
    // thread waits on the future. An exception from the continuation is stored in that future.
    return std::async(std::launch::async, [result, continuation = std::move(continuation)] {
        if (continuation) continuation(result);
    });
}

void AnalyticsSdk::SetDependencyCheckResult(DependencyStatus status) {
    std::lock_guard lock(State().mutex);
    State().checkResult = status;
}

void AnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().collectionEnabled = enabled;
}

bool AnalyticsSdk::analyticsCollectionEnabled() {
    std::lock_guard lock(State().mutex);
    return State().collectionEnabled;
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(State().mutex);
    // Inserts or overwrites. A property set to an empty value reads back the same as one never
    // set.
    State().userProperties[std::string(name)] = std::string(value);
}

std::string AnalyticsSdk::GetUserProperty(std::string_view name) {
    std::lock_guard lock(State().mutex);
    auto it = State().userProperties.find(name);
    return it == State().userProperties.end() ? std::string() : it->second;
}

void AnalyticsSdk::SetUserId(std::string_view id) {
    std::lock_guard lock(State().mutex);
    State().userId = std::string(id);
}

std::string AnalyticsSdk::userId() {
    std::lock_guard lock(State().mutex);
    return State().userId;
}

void AnalyticsSdk::SetMinimumSessionDuration(std::chrono::milliseconds duration) {
    std::lock_guard lock(State().mutex);
    State().minimumSession = duration;
}

std::chrono::milliseconds AnalyticsSdk::minimumSessionDuration() {
    std::lock_guard lock(State().mutex);
    return State().minimumSession;
}

void AnalyticsSdk::SetSessionTimeoutDuration(std::chrono::milliseconds duration) {
    std::lock_guard lock(State().mutex);
    State().sessionTimeout = duration;
}

std::chrono::milliseconds AnalyticsSdk::sessionTimeoutDuration() {
    std::lock_guard lock(State().mutex);
    return State().sessionTimeout;
}

void AnalyticsSdk::LogEvent(std::string_view name) {
    // The false is only a placeholder; Append replaces it with the switch's current value under
    // the lock.
    Append({std::string(name), std::nullopt, false});
}

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameterName,
                            std::int64_t parameterValue) {
    Append({std::string(name), std::make_pair(std::string(parameterName), parameterValue), false});
}

std::vector<AnalyticsEventRecord> AnalyticsSdk::Events() {
    std::lock_guard lock(State().mutex);
    // Copies the range into a snapshot that later events and Reset do not touch.
    return {State().events.begin(), State().events.end()};
}

bool AnalyticsSdk::SetLogFile(const std::filesystem::path& file) {
    SdkState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first: this is how an empty path stops writing, and opening a stream
    // that is already open would fail. If the new file then cannot be opened, no log is active and
    // events go to memory only.
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return true;
    std::error_code error;
    // The error_code form does not throw. Its result can be ignored because a missing folder makes
    // the open below fail. A bare "events.jsonl" has no parent and skips this.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    s.file.open(file, std::ios::app);
    if (!s.file.is_open()) {
        engine::LogError("Analytics: cannot open the event log " + file.string());
        return false;
    }
    return true;
}

void AnalyticsSdk::Reset() {
    SdkState& s = State();
    // Fields are restored one by one because a struct holding a mutex cannot be assigned. The open
    // file is deliberately not among them.
    std::lock_guard lock(s.mutex);
    s.checkResult = DependencyStatus::Available;
    s.collectionEnabled = false;
    s.userProperties.clear();
    s.userId.clear();
    s.minimumSession = std::chrono::milliseconds(10000);
    s.sessionTimeout = std::chrono::milliseconds(30 * 60 * 1000);
    s.events.clear();
}

}  // namespace kits
