/*
 * Looks up the current CarParkGameRule afresh on each call and passes the request on, so no
 * pointer to a rule is kept here from one level to the next.
 */
#include "vehicles/CabLevelLink.h"

#include <type_traits>

#include "engine/core/GameObject.h"
#include "levels/CarParkGameRule.h"
#include "vehicles/SmoothFollow.h"

InGameMission* CabLevelLink::Mission() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule ? rule->ingameMission.get() : nullptr;
}

namespace {
// The rule keeps its rig either as the rig's object or as the rig itself.
template <class R>
SmoothFollow* Rig(const engine::Ref<R>& held) {
    // Chosen at compile time from the type of the rule's field; the other branch is discarded, so
    // it need not suit that type.
    if constexpr (std::is_base_of_v<SmoothFollow, R>)
        return held.get();
    else
        return held ? held->template GetComponent<SmoothFollow>() : nullptr;
}
}  // namespace

SmoothFollow* CabLevelLink::FollowCamera() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule ? Rig(rule->followCamera) : nullptr;
}

std::string CabLevelLink::NextRadioChannel() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    return rule ? rule->PlayNextMuisc() : std::string();
}

// The routine is started on the rule, not on the caller.
void CabLevelLink::ResetVehicle() {
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->StartCoroutine(rule->SetCarPosition());
}
