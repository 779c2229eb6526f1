/*
 * Refills a parking spot from a coroutine that starts with the node and never ends. Each pass
 * calls Renew, which treats the node's child objects as the sign that the spot is taken, and
 * isParkPoint carries the turn between car and prop from one pass to the next.
 */
#include "levels/freeride/FreeModeLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"

void FreeModeLevel::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isParkPoint, "isParkPoint");
}

void FreeModeLevel::MissionStart() {
    MissionNode::MissionStart();
    if (renewing_) return;  // one renewal loop however often the node is started
    renewing_ = true;
    StartCoroutine(KeepSpotFilled());
}

engine::Routine FreeModeLevel::KeepSpotFilled() {
    for (;;) {
        Renew();
        // The upper bound is exclusive, hence the + 1: whole seconds from 180 to 299. The wait
        // runs whether or not the spot was filled.
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(kRenewMinSeconds, kRenewMaxSeconds + 1)));
    }
}

void FreeModeLevel::Renew() {
    // While a child remains, the turn doesn't change and hadUnlockItem is left alone too.
    if (transform()->childCount() > 0) return;
    if (hadUnlockItem) engine::Destroy(hadUnlockItem.get());
    if (isParkPoint) {
        setCarParking();
        // The turn passes on even when nothing was spawned, so a spot without a parkCar template
        // tries a prop next time.
        isParkPoint = false;
    } else {
        setRandomParkItems();
        isParkPoint = true;
    }
}

namespace {
void PlaceUnder(const std::shared_ptr<engine::Template>& source, engine::Transform* parent) {
    if (!source) return;
    if (engine::GameObject* made = engine::Instantiate(source, parent)) {
        made->transform()->SetLocalPosition({});
        made->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
}
}  // namespace

void FreeModeLevel::setCarParking() {
    PlaceUnder(parkCar, transform());
}

void FreeModeLevel::setRandomParkItems() {
    // An empty list has no valid index to draw.
    if (parkItems.empty()) return;
    PlaceUnder(parkItems[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(parkItems.size())))], transform());
}

void FreeModeLevel::Describe(engine::TypeBuilder<FreeModeLevel>& t) {
    t.Base<MissionNode>();
    t.Field("parkItems", &FreeModeLevel::parkItems);
    t.Field("parkCar", &FreeModeLevel::parkCar);
    t.Field("isParkPoint", &FreeModeLevel::isParkPoint);
    t.Field("hadUnlockItem", &FreeModeLevel::hadUnlockItem);
    t.Method("setCarParking", &FreeModeLevel::setCarParking);
    t.Method("setRandomParkItems", &FreeModeLevel::setRandomParkItems);
}
