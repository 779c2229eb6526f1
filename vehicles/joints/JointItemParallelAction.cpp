/*
 * Starts a side sequence and a set of single moves, then returns without waiting for them.
 */
#include "vehicles/joints/JointItemParallelAction.h"

#include "vehicles/joints/JointItemSequenceAction.h"

namespace JointItems {

void JointItemParallelAction::BeginAction() {
    if (sequenceAction) {
        // BeginSequenceAction returns early while this flag is set, so a running sequence would
        // not restart without clearing it.
        sequenceAction->inSequenceActionState = false;
        sequenceAction->BeginSequenceAction();
    }
    for (auto& move : parallelAction) move.BeginAction(nullptr);
}

void JointItemParallelAction::Describe(engine::TypeBuilder<JointItemParallelAction>& t) {
    t.Field("sequenceAction", &JointItemParallelAction::sequenceAction);
    t.Field("parallelAction", &JointItemParallelAction::parallelAction);
}

}  // namespace JointItems
