#pragma once
// Joint moves one after another: each step starts when the one before has reported its end, with
// the parallel moves of its entry in `sequenceActionSynchronization` beside it. The begin and
// finish events are bound in the template (the AI crane hands its item over on them).
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "vehicles/joints/JointItemConfigure.h"
#include "vehicles/joints/JointItemParallelAction.h"

namespace JointItems {

class JointItemSequenceAction : public engine::Script {
public:
    bool inSequenceActionState = false;
    engine::Event begineEvent;
    engine::Event finishEvent;
    std::function<void()> sequenceActionCallBack;
    std::vector<JointItemConfigure> sequenceAction;
    std::vector<JointItemParallelAction> sequenceActionSynchronization;
    std::vector<engine::Ref<engine::GameObject>> currentActionList;  // steps done; its size is the running step

    void Init();
    void BeginSequenceAction() { BeginSequenceAction(nullptr); }
    // A running sequence is not restarted. One without steps is logged and finishes at once.
    void BeginSequenceAction(std::function<void()> callback);
    // The end report of the running step. A report while the sequence is not running, or from
    // another item than the running step's (a late end of an earlier step), is ignored.
    void SequenceActionFinish(engine::GameObject* item);
    // Runs the steps backwards; each parallel entry stays with its step.
    void ReverseSequence();

    static void Describe(engine::TypeBuilder<JointItemSequenceAction>& t);

private:
    void ExecuteStep(size_t index);
    void Finish();
};

}  // namespace JointItems
