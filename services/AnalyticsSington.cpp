/*
 * Splits analytics start-up between two threads. Start launches the dependency check once; its
 * callback touches no member but the shared InitState, queuing log lines there and setting the
 * atomics, and Update on the main thread writes those lines out. Update also releases the calls
 * queued by SendAtRealTime, whether or not the check has succeeded.
 */
#include "services/AnalyticsSington.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

// check_ is valid only once Start has launched the check, so an object that never started is
// destroyed without blocking.
AnalyticsSington::~AnalyticsSington() {
    if (check_.valid()) check_.wait();
}

void AnalyticsSington::InitState::Note(engine::LogLevel level, std::string message) {
    std::lock_guard lock(logMutex);
    pendingLog.emplace_back(level, std::move(message));
}

void AnalyticsSington::WritePendingLog() {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    {
        // The lock covers only the swap, so a worker adding a line never waits for the log sinks.
        std::lock_guard lock(state_->logMutex);
        lines.swap(state_->pendingLog);
    }
    for (const auto& [level, message] : lines) engine::LogAt(level, message, this);
}

AnalyticsSington* AnalyticsSington::Sington() {
    if (!_sington) {
        engine::GameObject* object = engine::GameObject::Create("AnalyticsSington");
        engine::DontDestroyOnLoad(object);
        _sington = object->AddComponent<AnalyticsSington>();
    }
    return _sington.get();
}

void AnalyticsSington::WaitForDependencyCheck() {
    if (check_.valid()) check_.wait();
    WritePendingLog();
}

void AnalyticsSington::Start() {
    if (check_.valid()) return;
    std::shared_ptr<InitState> state = state_;
    check_ = kits::AnalyticsSdk::CheckAndFixDependenciesAsync([state](kits::DependencyStatus status) {
        state->dependencyStatus = status;
        if (status == kits::DependencyStatus::Available) {
            InitializeAnalytics(*state);
        } else {
            state->Note(engine::LogLevel::Error, "Could not resolve all analytics dependencies: " +
                                                     std::string(kits::DependencyStatusName(status)));
        }
    });
}

// Runs on the dependency check's worker thread.
void AnalyticsSington::InitializeAnalytics(InitState& state) {
    state.Note(engine::LogLevel::Info, "Enabling data collection.");
    kits::AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
    state.Note(engine::LogLevel::Info, "Set user properties.");
    kits::AnalyticsSdk::SetUserProperty(kits::AnalyticsSdk::kUserPropertySignUpMethod, kSignUpMethod);
    kits::AnalyticsSdk::SetUserId(kUserId);
    kits::AnalyticsSdk::SetMinimumSessionDuration(std::chrono::seconds(10));
    kits::AnalyticsSdk::SetSessionTimeoutDuration(std::chrono::minutes(30));
    // Set last: a reader that sees true knows the settings calls above have returned.
    state.analyticsInitialized = true;
}

void AnalyticsSington::SendAtRealTime(double sendAt, std::function<void()> send) {
    held_.push_back({sendAt, std::move(send)});
}

void AnalyticsSington::Update() {
    // An object placed in a scene is adopted when none is registered yet.
    if (!_sington) _sington = this;
    WritePendingLog();
    if (held_.empty()) return;
    double now = engine::Time::realtimeSinceStartup();
    std::vector<HeldCall> due;
    std::vector<HeldCall> waiting;
    for (HeldCall& call : held_) (call.sendAt <= now ? due : waiting).push_back(std::move(call));
    // held_ is replaced before any call runs, so a call that queues another one appends to the new
    // list instead of changing the one being walked. With entries due at 11 and 15, an update at
    // 12 sends the first and keeps the second.
    held_ = std::move(waiting);
    for (HeldCall& call : due) call.send();
}

void AnalyticsSington::Describe(engine::TypeBuilder<AnalyticsSington>& t) {
    t.Base<engine::Script>();
}
