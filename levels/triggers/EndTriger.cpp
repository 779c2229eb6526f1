/*
 * Posts the notification on every matching entry; the tag is read from the collider's own object,
 * so a tagged parent is not enough.
 */
#include "levels/triggers/EndTriger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"

void EndTriger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Player"))
        kits::NotificationCenter::DefaultCenter().PostNotification(this, "MissionComplete");
}

void EndTriger::Describe(engine::TypeBuilder<EndTriger>& t) { t.Base<engine::Script>(); }
