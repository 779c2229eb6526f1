#pragma once
// One move of a sequence or of an item's sub-moves: drive `item` to `targetPercent` of its range
// in `targetTime` seconds.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class GameObject;
}

namespace JointItems {

class JointItem;
using ItemCallback = std::function<void(engine::GameObject*)>;

struct JointItemConfigure {
    engine::Ref<JointItem> item;
    float targetPercent = 1.0f;
    float targetTime = 1.0f;

    void Init();
    // A move without an item is logged and reports its end at once, so the sequence that waits
    // for it goes on.
    void BeginAction(ItemCallback callback);

    static void Describe(engine::TypeBuilder<JointItemConfigure>& t);
};

}  // namespace JointItems
