/*
 * Keeps a list of touching colliders from the enter and exit events, and has hitCount test each
 * entry again before it reports a number, so a collider can stop counting without an exit event.
 */
#include "vehicles/crane/CraneLimitTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

bool CraneLimitTrigger::TriggerCondition(engine::Collider* other, bool enterFlag) const {
    if (!other) return false;
    if (other->isTrigger() && other->gameObject()->name.find("Water") == std::string::npos) return false;
    // Leaving skips the root test, so a collider that has since come under this object's own root
    // can still be taken off the list.
    if (!enterFlag) return true;
    return other->transform()->root() != transform()->root();
}

void CraneLimitTrigger::DealCollider(engine::Collider* other, bool addFlag) {
    // Going backwards, an erase shifts only entries already checked.
    for (size_t i = colliderList.size(); i-- > 0;)
        if (!colliderList[i]) colliderList.erase(colliderList.begin() + static_cast<long>(i));
    if (!other) return;
    auto found = std::find(colliderList.begin(), colliderList.end(), other);
    // A collider is listed at most once, so a single exit removes it.
    if (addFlag && found == colliderList.end()) colliderList.push_back(other);
    if (!addFlag && found != colliderList.end()) colliderList.erase(found);
}

int CraneLimitTrigger::hitCount() {
    // An entry dropped here returns only with a new enter event.
    for (size_t i = colliderList.size(); i-- > 0;)
        if (!TriggerCondition(colliderList[i].get(), true)) colliderList.erase(colliderList.begin() + static_cast<long>(i));
    return static_cast<int>(colliderList.size());
}

void CraneLimitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (TriggerCondition(&other, true)) DealCollider(&other, true);
}

void CraneLimitTrigger::OnTriggerExit(engine::Collider& other) {
    if (TriggerCondition(&other, false)) DealCollider(&other, false);
}

void CraneLimitTrigger::Describe(engine::TypeBuilder<CraneLimitTrigger>& t) { t.Base<engine::Script>(); }
