/*
 * Starts one configured move on an item and passes the end callback on to it.
 */
#include "vehicles/joints/JointItemConfigure.h"

#include "engine/log/Log.h"
#include "vehicles/joints/JointItem.h"

namespace JointItems {

void JointItemConfigure::Init() {
    if (item) item->Init();
}

void JointItemConfigure::BeginAction(ItemCallback callback) {
    if (!item) {
        engine::LogWarning("JointItemConfigure: a joint move without an item ends at once");
        // The null object matches what SequenceActionFinish expects for a step without an item.
        if (callback) callback(nullptr);
        return;
    }
    // A time of 0 keeps the item's present speed. The speed goes first because BeginAction already
    // uses it to decide whether the move ends at once.
    if (targetTime != 0.0f) item->RecaculateActionSpeed(targetTime);
    item->BeginAction(targetPercent, std::move(callback));
}

void JointItemConfigure::Describe(engine::TypeBuilder<JointItemConfigure>& t) {
    t.Field("item", &JointItemConfigure::item);
    t.Field("targetPercent", &JointItemConfigure::targetPercent);
    t.Field("targetTime", &JointItemConfigure::targetTime);
}

}  // namespace JointItems
