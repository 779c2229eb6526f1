/*
 * Keeps the started routines of a world in shared tasks and resumes them from three frame hooks.
 * Start links a task to its owner and runs it inline; a wait inside the routine calls Park, which
 * queues the task's raw pointer for its phase, and RunPass later tests it with Ready before
 * calling Resume. Stop marks a task, and End destroys its frames at once or when the routine hands
 * control back. Ended tasks stay in tasks_ until a Sweep outside any pass frees them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineTask.h"

namespace engine {

using detail::RoutineTask;
using detail::WaitKind;

namespace {
// Frame lengths summed in floating point fall a hair short of the round figure they add up to.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {
    hooks_[0] = world.AddHook(FramePhase::AfterUpdate, [this] { RunPass(afterUpdate_); });
    hooks_[1] = world.AddHook(FramePhase::FixedEnd, [this] { RunPass(fixedEnd_); });
    hooks_[2] = world.AddHook(FramePhase::EndOfFrame, [this] { RunPass(endOfFrame_); });
    // Listeners get a component's address, which tasks keep as ownerKey. The callbacks capture
    // this, so the destructor has to remove them.
    listeners_[0] = world.AddDestroyListener([this](Component* c) { StopAllOf(c); });
    listeners_[1] = world.AddDeactivateListener([this](Component* c) { StopAllOf(c); });
}

RoutineScheduler::~RoutineScheduler() {
    // Set first because destroying frames runs their locals' destructors: a Start from there must
    // not append to tasks_ while the loop below walks it.
    tearingDown_ = true;
    for (int id : hooks_) world_.RemoveHook(id);
    for (int id : listeners_) world_.RemoveListener(id);
    for (auto& task : tasks_) End(*task);
}

RoutineHandle RoutineScheduler::Start(Script& owner, Routine routine) {
    // On a refusal the frame is still in the by-value parameter, which destroys it on return.
    if (!owner.gameObject()->activeInHierarchy()) {
        LogError("Coroutine couldn't be started because the game object '" + owner.gameObject()->name + "' is inactive!",
                 &owner);
        return {};
    }
    if (!routine.CanStart()) {
        LogError("Coroutine couldn't be started: the routine is empty, already ran or was handed on", &owner);
        return {};
    }
    if (tearingDown_) return {};

    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    // Release leaves the parameter empty, so from here End destroys the frame. The promise's task
    // pointer lets the first wait find the scheduler.
    task->root = task->leaf = routine.Release();
    task->root.promise().task = task.get();
    task->owner = &owner;
    task->ownerKey = &owner;
    LinkOwner(*task);
    tasks_.push_back(task);
    ++running_;

    RoutineHandle handle(task);
    Resume(*task);  // inline up to the first suspension
    return handle;
}

void RoutineScheduler::Stop(const Script& owner, const RoutineHandle& handle) {
    auto task = handle.task_.lock();
    if (!task) return;
    if (task->ownerKey != &owner) {
        LogWarning("StopCoroutine: that routine was started by another component; it keeps running", &owner);
        return;
    }
    Stop(*task);
}

void RoutineScheduler::StopAll(const Script& owner) { StopAllOf(&owner); }

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Each Stop unlinks the task at once, so this ends even if a routine is running right now.
    for (auto it = ownerHeads_.find(owner); it != ownerHeads_.end(); it = ownerHeads_.find(owner)) Stop(*it->second);
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.stopped || task.finished) return;
    task.stopped = true;
    UnlinkOwner(task);
    if (!task.running) End(task);  // a running one ends when it hands control back
}

// Negative waits become 0: -2 makes the task due now, and Ready still holds it to a later frame.
double RoutineScheduler::CheckedSeconds(double seconds) const {
    if (std::isnan(seconds)) {
        LogWarning("A routine was asked to wait NaN seconds; it waits for the next frame");
        return 0.0;
    }
    return std::max(0.0, seconds);
}

void RoutineScheduler::Park(RoutineTask& task, WaitKind kind, double seconds, const std::function<bool()>* condition) {
    task.wait = kind;
    task.frame = Time::frameCount;
    task.condition = condition;
    if (kind == WaitKind::GameTime) task.due = world_.gameTime() + CheckedSeconds(seconds);
    if (kind == WaitKind::RealTime) task.due = world_.realtimeSinceStartup() + CheckedSeconds(seconds);
    if (task.stopped) return;  // it ends as soon as it hands control back
    switch (kind) {
        case WaitKind::FixedUpdate: fixedEnd_.push_back(&task); break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(&task); break;
        default: afterUpdate_.push_back(&task); break;
    }
}

void RoutineScheduler::ParkUntilEnded(RoutineTask& task, std::weak_ptr<RoutineTask> target) {
    task.awaited = std::move(target);
    Park(task, WaitKind::RoutineEnd);
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
    // Waits checked after Update never complete in the frame they began, like a yield would.
    bool laterFrame = Time::frameCount > task.frame;
    switch (task.wait) {
        case WaitKind::NextFrame: return laterFrame;
        // The slack lets a wait due at 1.0 end at 0.9999995, as that plus 0.000001 reaches it,
        // instead of a frame late.
        case WaitKind::GameTime: return laterFrame && world_.gameTime() + kTimeSlack >= task.due;
        case WaitKind::RealTime: return laterFrame && world_.realtimeSinceStartup() + kTimeSlack >= task.due;
        case WaitKind::Until: return laterFrame && (*task.condition)();
        case WaitKind::While: return laterFrame && !(*task.condition)();
        case WaitKind::RoutineEnd: {
            auto awaited = task.awaited.lock();
            return !awaited || awaited->stopped || awaited->finished;
        }
        // Fixed-step and end-of-frame waits: being in the list of their phase is enough, with no
        // frame check.
        default: return true;
    }
}

void RoutineScheduler::RunPass(TaskList& list) {
    if (!list.empty()) {
        // Double buffer: whatever suspends during the pass lands in the fresh list and waits for
        // the next pass, so nothing is resumed twice in one.
        TaskList batch = std::move(spare_);
        batch.clear();
        batch.swap(list);
        // Holds Sweep off, even in a nested pass, so the raw pointers in batch stay valid although
        // tasks end along the way.
        ++passDepth_;
        for (RoutineTask* task : batch) {
            if (task->stopped || task->finished) continue;
            if (!task->owner) {  // its owner went without telling us
                Stop(*task);
                continue;
            }
            bool ready = false;
            try {
                // Until and While run game code here, outside the coroutine body, so a throw
                // reaches this catch and not the routine's own try blocks.
                ready = Ready(*task);
            } catch (...) {
                ReportException(*task, std::current_exception());
                Stop(*task);
                continue;
            }
            if (ready)
                Resume(*task);
            else
                list.push_back(task);
        }
        --passDepth_;
        spare_ = std::move(batch);
    }
    Sweep();
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Cleared before resuming, because the routine may park again with new values before resume()
    // returns.
    task.wait = WaitKind::None;
    task.condition = nullptr;
    task.awaited.reset();
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // Tests the root, not the leaf: a finished child passes control to its parent, so the task is
    // over only when the outermost routine is. An exception left in the root's promise is one no
    // routine caught.
    if (task.root.done()) {
        if (std::exception_ptr error = std::exchange(task.root.promise().error, nullptr)) ReportException(task, error);
        End(task);
    } else if (task.stopped) {
        End(task);
    }
}

void RoutineScheduler::End(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    UnlinkOwner(task);
    --running_;
    ++endedSinceSweep_;
    task.leaf = {};
    task.condition = nullptr;
    task.awaited.reset();
    // Destroying the outermost frame destroys the awaited children with it; their locals'
    // destructors may stop other routines, which is fine now this one is marked finished.
    if (auto root = std::exchange(task.root, {})) root.destroy();
}

void RoutineScheduler::Sweep() {
    if (endedSinceSweep_ == 0 || passDepth_ > 0) return;
    auto ended = [](const RoutineTask* task) { return task->finished; };
    // The lists go before tasks_, since the predicate reads through raw pointers whose tasks the
    // last erase frees.
    std::erase_if(afterUpdate_, ended);
    std::erase_if(fixedEnd_, ended);
    std::erase_if(endOfFrame_, ended);
    std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& task) { return task->finished; });
    endedSinceSweep_ = 0;
}

void RoutineScheduler::LinkOwner(RoutineTask& task) {
    // New tasks go in front: after starting A then B the head is B, with A next and A's prev
    // pointing to B, so StopAllOf stops the newest first.
    auto [head, inserted] = ownerHeads_.try_emplace(task.ownerKey, &task);
    if (!inserted) {
        task.nextOfOwner = head->second;
        head->second->prevOfOwner = &task;
        head->second = &task;
    }
    task.linked = true;
}

void RoutineScheduler::UnlinkOwner(RoutineTask& task) {
    // Stop unlinks and End then calls this again; the flag makes the second call do nothing.
    if (!task.linked) return;
    task.linked = false;
    // A task behind another is bridged by its predecessor, a head passes its place to the next,
    // and a sole task takes the owner's map entry with it. The key is never dereferenced, so the
    // owner may already be gone.
    if (task.prevOfOwner)
        task.prevOfOwner->nextOfOwner = task.nextOfOwner;
    else if (task.nextOfOwner)
        ownerHeads_[task.ownerKey] = task.nextOfOwner;
    else
        ownerHeads_.erase(task.ownerKey);
    if (task.nextOfOwner) task.nextOfOwner->prevOfOwner = task.prevOfOwner;
    task.prevOfOwner = task.nextOfOwner = nullptr;
}

void RoutineScheduler::ReportException(const RoutineTask& task, std::exception_ptr error) const {
    std::string what = "an exception that is not a std::exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    LogError("Routine stopped by an exception: " + what, task.owner.get());
}

}  // namespace engine
