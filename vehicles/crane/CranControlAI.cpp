/*
 * Runs a lift as a chain of delayed steps: the notification starts the first sequence,
 * setItemOnCrane hangs the item on the disc, and setItemOnFou schedules HandOver, which ends the
 * mission. The item and its number are read from the prop by reflection on each use, so nothing is
 * cached between the steps. Player control is taken at the start and returned only in HandOver, so
 * the chain has to reach that step for the player to drive again.
 */
#include "vehicles/crane/CranControlAI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/tween/Tweens.h"
#include "kits/vehicle/CarController.h"
#include "levels/rule/LevelRuleLink.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/trailers/Trailer.h"

namespace {

// The random prop belongs to the level's props; its two fields are read by name, so this crane
// works with any component that carries them.
const engine::FieldInfo* PropField(const engine::Component* prop, const char* name, const engine::TypeInfo** owner) {
    // On success owner receives the type that holds the field; the callers need it to turn the
    // component pointer into the one the field's writer expects.
    if (!prop || !prop->GetTypeInfo()) return nullptr;
    return prop->GetTypeInfo()->FindField(name, owner);
}

}  // namespace

// Gets the object by serializing the field: the writer passes the referenced object to the
// describe callback, which keeps the pointer, and the written text is thrown away. Gives null if
// the prop or field is missing, the field is no object reference, or the object is not a
// GameObject.
engine::GameObject* CranControlAI::Item() const {
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* field = PropField(items.get(), "item", &owner);
    if (!field || field->kind != engine::FieldKind::ObjectRef || !owner->fromComponent) return nullptr;
    const engine::Object* found = nullptr;
    engine::WriteContext context;
    // The empty string only satisfies the callback's return type; the captured pointer is the
    // result.
    context.describe = [&](const engine::Object* o) {
        found = o;
        return std::string();
    };
    field->write(owner->fromComponent(const_cast<engine::Component*>(items.get())), context);
    return dynamic_cast<engine::GameObject*>(const_cast<engine::Object*>(found));
}

// Reads the number through its JSON form. Every failure gives 0, which a caller cannot tell from a
// real item number 0.
int CranControlAI::ItemNumber() const {
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* field = PropField(items.get(), "itemNum", &owner);
    if (!field || field->kind != engine::FieldKind::Int || !owner->fromComponent) return 0;
    engine::WriteContext context;
    engine::Json value = field->write(owner->fromComponent(const_cast<engine::Component*>(items.get())), context);
    return value.is_number_integer() ? value.get<int>() : 0;
}

void CranControlAI::Awake() { kits::NotificationCenter::DefaultCenter().AddObserver(this, "startSequenceAction"); }

void CranControlAI::OnDestroy() { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

// Does nothing when no level is running or the level has no player car.
void CranControlAI::SetPlayerControl(bool on) {
    if (LevelRuleLink* level = LevelRuleLink::Running("CranControlAI"))
        if (kits::CarController* car = level->PlayerCar()) car->canControl = on;
}

void CranControlAI::FadeTo(const char* view) {
    if (LevelRuleLink* level = LevelRuleLink::Running())
        if (SmoothFollow* camera = level->FollowCamera()) camera->ChangeCameraByNameWithFade(view, kCameraFade, kCameraFade);
}

void CranControlAI::startSequenceAction() {
    SetPlayerControl(false);
    FadeTo("AICamera");
    // The crane may be destroyed during the delay, so the callback tests this reference and not a
    // bare this.
    engine::Ref<CranControlAI> self = this;
    kits::Tweens::DelayedCall(kStartDelay, [self] {
        if (self && self->startSequence) self->startSequence->BeginSequenceAction();
    }, true).SetOwner(this);
}

void CranControlAI::setItemOnCrane() {
    engine::GameObject* item = Item();
    if (!item || !disc) {
        engine::LogError("CranControlAI: no random item or no disc, nothing is lifted", this);
        return;
    }
    item->transform()->SetParent(disc.get(), true);
    // Zeroing the local position puts the item exactly at the disc's origin, wherever it stood
    // before.
    item->transform()->SetLocalPosition({});
}

void CranControlAI::setItemOnFou() {
    engine::Ref<CranControlAI> self = this;
    kits::Tweens::DelayedCall(kHandOverDelay, [self] {
        if (self) self->HandOver();
    }, true).SetOwner(this);
}

// A missing trailer, item or end sequence does not stop the later steps, so the player still gets
// control back. A missing trailer is logged, while a missing item is passed over without a
// message.
void CranControlAI::HandOver() {
    engine::GameObject* item = Item();
    engine::GameObject* fou = engine::GameObject::Find(kTrailerName);
    Trailer* trailer = fou ? fou->GetComponent<Trailer>() : nullptr;
    if (!trailer)
        engine::LogError("CranControlAI: no trailer named \"Fou\" takes the item; the mission goes on", this);
    else if (item)
        trailer->setItemPosition(ItemNumber(), item->transform());
    if (endSequence) endSequence->BeginSequenceAction();
    SetPlayerControl(true);
    FadeTo("CarBack2");
    // The mission node is the direct parent; SendMessage goes to that object, so another level in
    // between would receive it instead.
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("MissionComplete", {}, engine::SendMessageOptions::RequireReceiver);
    else
        engine::LogError("CranControlAI: not under a mission node, no mission completes", this);
}

void CranControlAI::Describe(engine::TypeBuilder<CranControlAI>& t) {
    t.Base<engine::Script>();
    t.Field("items", &CranControlAI::items);
    t.Field("disc", &CranControlAI::disc);
    t.Field("startSequence", &CranControlAI::startSequence);
    t.Field("endSequence", &CranControlAI::endSequence);
    t.Method("startSequenceAction", &CranControlAI::startSequenceAction);
    t.Method("setItemOnCrane", &CranControlAI::setItemOnCrane);
    t.Method("setItemOnFou", &CranControlAI::setItemOnFou);
}
