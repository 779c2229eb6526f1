#pragma once
// Moves started together with one step of a sequence: another sequence (restarted even when it
// runs) and single moves. Neither reports to the sequence that started them.
#include <vector>

#include "engine/core/Ref.h"
#include "vehicles/joints/JointItemConfigure.h"

namespace JointItems {

class JointItemSequenceAction;

struct JointItemParallelAction {
    engine::Ref<JointItemSequenceAction> sequenceAction;
    std::vector<JointItemConfigure> parallelAction;

    bool empty() const { return !sequenceAction && parallelAction.empty(); }
    void BeginAction();

    static void Describe(engine::TypeBuilder<JointItemParallelAction>& t);
};

}  // namespace JointItems
