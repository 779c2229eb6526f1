#pragma once
// The analytics start-up object: runs the service's dependency check when it starts and, when the
// service is usable, switches collection on and sets the user property, user id and session
// limits. The check answers on a worker thread, so what it writes lives in a shared state that
// outlives this component; nothing on the main thread waits for it. Its log lines are handed to
// the main thread and written there (the engine's log sinks are main-thread only).
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/log/Log.h"
#include "kits/analytics/AnalyticsSdk.h"

class AnalyticsSington : public engine::Script {
public:
    // The same fixed texts on every device: the game keeps no per-player identity.
    static constexpr std::string_view kSignUpMethod = "Parkway";
    static constexpr std::string_view kUserId = "ParkwayPlayer";

    ~AnalyticsSington() override;

    // The registered object; made on a new object named after the type, kept across scene loads.
    static AnalyticsSington* Sington();
    static constexpr bool hasInitialize = false;  // kept for callers; nothing reads it

    kits::DependencyStatus dependencyStatus() const { return state_->dependencyStatus.load(); }
    bool analyticsInitialized() const { return state_->analyticsInitialized.load(); }
    // Blocks until a started dependency check has finished and writes its log lines (tests).
    void WaitForDependencyCheck();

    // Runs `send` in the first frame whose real time since start-up reaches `sendAt`; calls due in
    // the same frame run in the order they were made.
    void SendAtRealTime(double sendAt, std::function<void()> send);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AnalyticsSington>& t);

private:
    struct InitState {
        std::atomic<kits::DependencyStatus> dependencyStatus{kits::DependencyStatus::UnavailableOther};
        std::atomic<bool> analyticsInitialized{false};
        std::mutex logMutex;
        std::vector<std::pair<engine::LogLevel, std::string>> pendingLog;
        void Note(engine::LogLevel level, std::string message);
    };
    static void InitializeAnalytics(InitState& state);
    void WritePendingLog();

    struct HeldCall {
        double sendAt;
        std::function<void()> send;
    };
    std::vector<HeldCall> held_;
    std::shared_ptr<InitState> state_ = std::make_shared<InitState>();
    std::future<void> check_;
    static inline engine::Ref<AnalyticsSington> _sington;
};
