#pragma once
// Runs the step routines of one world: starts them inline, resumes them in the frame phases
// they wait for, and stops them with their owner (destroyed, or its object deactivated).
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class Script;
class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first suspension; an empty handle when it can't start.
    RoutineHandle Start(Script& owner, Routine routine);
    // Stops the routine if `owner` started it.
    void Stop(const Script& owner, const RoutineHandle& handle);
    void StopAll(const Script& owner);
    size_t RunningCount() const { return running_; }

    // Used by the waits and handles from inside a routine.
    void Park(detail::RoutineTask& task, detail::WaitKind kind, double seconds = 0.0,
              const std::function<bool()>* condition = nullptr);
    void ParkUntilEnded(detail::RoutineTask& task, std::weak_ptr<detail::RoutineTask> target);
    void Stop(detail::RoutineTask& task);

private:
    using TaskList = std::vector<detail::RoutineTask*>;

    void RunPass(TaskList& list);
    bool Ready(const detail::RoutineTask& task) const;
    void Resume(detail::RoutineTask& task);
    void End(detail::RoutineTask& task);
    void Sweep();
    void StopAllOf(const Component* owner);
    void LinkOwner(detail::RoutineTask& task);
    void UnlinkOwner(detail::RoutineTask& task);
    void ReportException(const detail::RoutineTask& task, std::exception_ptr error) const;
    double CheckedSeconds(double seconds) const;

    World& world_;
    int hooks_[3] = {};
    int listeners_[2] = {};
    std::vector<std::shared_ptr<detail::RoutineTask>> tasks_;
    TaskList afterUpdate_;  // frame-timed, conditional and routine-end waits
    TaskList fixedEnd_;
    TaskList endOfFrame_;
    TaskList spare_;  // the other half of a pass's double buffer, kept for its capacity
    std::unordered_map<const Component*, detail::RoutineTask*> ownerHeads_;
    size_t running_ = 0;
    size_t endedSinceSweep_ = 0;
    int passDepth_ = 0;
    bool tearingDown_ = false;
};

}  // namespace engine
