/*
 * Turns each entry of a "Player" collider into one notification, so a vehicle with several tagged
 * colliders can post it several times; leaving posts nothing.
 */
#include "levels/triggers/OutSideTriger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"

void OutSideTriger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Player"))
        kits::NotificationCenter::DefaultCenter().PostNotification(this, "OutSide");
}

void OutSideTriger::Describe(engine::TypeBuilder<OutSideTriger>& t) { t.Base<engine::Script>(); }
