/*
 * Runs a list of joint moves in order. BeginSequenceAction starts step 0, and each end report
 * comes back through SequenceActionFinish, which records it and starts the next step or calls
 * Finish. The length of `currentActionList` is the only step counter, so nothing else may add to
 * that list during a run.
 */
#include "vehicles/joints/JointItemSequenceAction.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/joints/JointItem.h"

namespace JointItems {

void JointItemSequenceAction::Init() {
    for (auto& step : sequenceAction) step.Init();
}

void JointItemSequenceAction::BeginSequenceAction(std::function<void()> callback) {
    if (inSequenceActionState) return;
    begineEvent.Invoke();
    currentActionList.clear();
    // Must be set before the first step starts: a step can end at once, and its report is ignored
    // while the flag is false.
    inSequenceActionState = true;
    sequenceActionCallBack = std::move(callback);
    if (sequenceAction.empty()) {
        engine::LogWarning(gameObject()->name + ": joint sequence without steps, finished at once", this);
        Finish();
        return;
    }
    ExecuteStep(0);
}

// A step that ends at once starts the next one inside this call, so the parallel moves of later
// steps can begin before those of this step. The synchronization list may be shorter than the step
// list; steps beyond it run alone.
void JointItemSequenceAction::ExecuteStep(size_t index) {
    if (index < sequenceAction.size()) {
        engine::Ref<JointItemSequenceAction> self = this;
        sequenceAction[index].BeginAction([self](engine::GameObject* item) {
            if (self) self->SequenceActionFinish(item);
        });
    }
    if (index < sequenceActionSynchronization.size() && !sequenceActionSynchronization[index].empty())
        sequenceActionSynchronization[index].BeginAction();
}

void JointItemSequenceAction::SequenceActionFinish(engine::GameObject* item) {
    if (sequenceAction.empty() || !inSequenceActionState) return;
    size_t running = currentActionList.size();
    if (running >= sequenceAction.size()) return;
    // With one entry recorded, step 1 is running and only its item may report.
    const auto& expected = sequenceAction[running].item;
    if ((expected ? expected->gameObject() : nullptr) != item) return;
    currentActionList.push_back(item);
    if (currentActionList.size() < sequenceAction.size()) {
        ExecuteStep(currentActionList.size());
        return;
    }
    Finish();
}

// Listeners of `finishEvent` run while the sequence still counts as running, so
// BeginSequenceAction does nothing for them. The callback comes after the flag is cleared and can
// start the sequence again.
void JointItemSequenceAction::Finish() {
    finishEvent.Invoke();
    inSequenceActionState = false;
    if (sequenceActionCallBack) {
        std::function<void()> callback = sequenceActionCallBack;  // it stays remembered
        callback();
    }
}

void JointItemSequenceAction::ReverseSequence() {
    // Padding first keeps the pairs together: with three steps and one entry for step 0, the
    // reversed list holds that entry at index 2, where step 0 now stands.
    if (sequenceActionSynchronization.size() < sequenceAction.size())
        sequenceActionSynchronization.resize(sequenceAction.size());
    std::reverse(sequenceAction.begin(), sequenceAction.end());
    std::reverse(sequenceActionSynchronization.begin(), sequenceActionSynchronization.end());
}

void JointItemSequenceAction::Describe(engine::TypeBuilder<JointItemSequenceAction>& t) {
    t.Base<engine::Script>();
    t.Field("inSequenceActionState", &JointItemSequenceAction::inSequenceActionState);
    t.Field("begineEvent", &JointItemSequenceAction::begineEvent);
    t.Field("finishEvent", &JointItemSequenceAction::finishEvent);
    t.Field("sequenceAction", &JointItemSequenceAction::sequenceAction);
    t.Field("sequenceActionSynchronization", &JointItemSequenceAction::sequenceActionSynchronization);
    t.Method("Init", &JointItemSequenceAction::Init);
    // The cast picks the overload without a callback.
    t.Method("BeginSequenceAction", static_cast<void (JointItemSequenceAction::*)()>(
                                        &JointItemSequenceAction::BeginSequenceAction));
    t.Method("ReverseSequence", &JointItemSequenceAction::ReverseSequence);
}

}  // namespace JointItems
