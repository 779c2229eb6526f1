/*
 * Runs a forklift's delivery as a chain of stages spread over many frames. Start checks the walk
 * points and picks an approach, initStartAI opens the run, and Update then drives along the path
 * until it is empty and the forks are sent down. Update watches the fork height apart from the run
 * flags: once the forks are down, the cargo goes to the slot, the forklift backs off and the
 * ending is scheduled. That ending passes through overAI and a fade to setAiOverPosition, which
 * completes the mission node. The flags started_, isOverAI and over_ keep their stages from
 * running twice.
 */
#include "vehicles/forklift/ForkliftAI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "core/sceneflow/FadeEffect.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/nodes/MissionNode.h"
#include "levels/nodes/ParkCarOnItemNode.h"
#include "levels/props/RandomItem.h"
#include "vehicles/forklift/FouAiWalkPoints.h"
#include "vehicles/joints/MoveLocalItem.h"

using engine::Transform;
using engine::Vector3;

void ForkliftAI::Start() {
    // Taken before any driving, as setAiOverPosition returns the forklift here.
    oldPos = transform()->position();
    if (rigibody) colliderHeight = rigibody->centerOfMass().y;
    auto* points = engine::FindObjectOfType<FouAiWalkPoints>(true);
    if (points) poss = points->poss;
    // Every entry must be set, not just enough of them, because think uses entries without
    // checking; six points with one empty still leave the forklift idle.
    hasWalkPoints_ = static_cast<int>(poss.size()) >= FouAiWalkPoints::kNeeded &&
                     std::all_of(poss.begin(), poss.end(), [](const auto& p) { return static_cast<bool>(p); });
    if (!hasWalkPoints_)
        engine::LogError(gameObject()->name + ": ForkliftAI needs " + std::to_string(FouAiWalkPoints::kNeeded) +
                             " walk points (FouAiWalkPoints) and found " + std::to_string(poss.size()) +
                             "; it stays idle",
                         this);
    if (randomItem)
        randomItem->showRandomItems();
    else
        engine::LogWarning(gameObject()->name + ": ForkliftAI has no RandomItem, it carries no cargo", this);
    if (hasWalkPoints_) think();
    kits::NotificationCenter::DefaultCenter().AddObserver(this, kOverNotification);
}

void ForkliftAI::OnDestroy() { kits::NotificationCenter::DefaultCenter().RemoveObserver(this); }

// The path is used from its back, so the approach's end is stored first. With distances 4 to point
// 0 and 3 to point 2 it becomes {2, 5}: the forklift drives to 5, then 2. A tie also takes this
// branch.
void ForkliftAI::think() {
    if (!hasWalkPoints_) return;
    Vector3 here = transform()->position();
    float d0 = Vector3::Distance(here, poss[0]->position());
    float d2 = Vector3::Distance(here, poss[2]->position());
    bool second = d0 >= d2;
    isleft = second ? -1 : 1;
    path = second ? std::vector<engine::Ref<Transform>>{poss[2], poss[5]}
                  : std::vector<engine::Ref<Transform>>{poss[0], poss[4]};
    targetTransform = path.front();
}

void ForkliftAI::initStartAI() {
    // Set only after the checks below pass, so a start refused for lack of a slot can be tried
    // again.
    if (started_) return;
    if (!hasWalkPoints_ || !moveitem) {
        engine::LogError(gameObject()->name + (moveitem ? std::string(": ForkliftAI has too few walk points")
                                                        : std::string(": ForkliftAI has no fork joint")) +
                             ", it does not start",
                         this);
        return;
    }
    if (!slot_) {
        engine::GameObject* found = engine::GameObject::Find(kItemSlotName);
        slot_ = found ? found->transform() : nullptr;
    }
    if (!slot_) {
        engine::LogError(gameObject()->name + ": ForkliftAI finds no truck slot \"" + kItemSlotName +
                             "\", it does not start",
                         this);
        return;
    }
    started_ = true;
    isstarAI = true;
    isrun = true;
    // The run writes the pose through the transform, so physics must not move the body meanwhile.
    if (rigibody) rigibody->SetIsKinematic(true);
}

void ForkliftAI::Update() {
    if (isstarAI) startAI();
    rotateWheels(isrun);
    // Tested even when no run was started, so forks lowered by other means also drop the cargo.
    if (moveitem && ForksHeight() <= kForksDown) {
        if (rigibody) rigibody->SetIsKinematic(false);
        downItem();
        walkBack();
        // The forks stay down, so this branch repeats every frame; the flag keeps the ending from
        // being scheduled each time.
        if (!isOverAI) {
            isOverAI = true;
            Invoke("overAI", kOverDelay);
        }
    }
}

// Needs a fork joint; Update checks for one before calling.
float ForkliftAI::ForksHeight() const { return moveitem->transform()->localPosition().z; }

engine::GameObject* ForkliftAI::Cargo() const { return randomItem ? randomItem->item.get() : nullptr; }

void ForkliftAI::startAI() {
    // move removes a point when it is reached, so the forks start down on the frame after the last
    // arrival.
    if (path.empty()) {
        isrun = false;
        downShovel();
    } else {
        isrun = true;
        move(path.back().get());
    }
}

void ForkliftAI::move(Transform* target) {
    float dt = engine::Time::deltaTime;
    Transform* self = transform();
    Vector3 here = self->position();
    Vector3 there = target ? target->position() : here;
    // The reach is a square on the ground, with height ignored: 0.4 off in both x and z counts. A
    // missing target also counts as reached, so an empty reference cannot stall the run.
    if (!target || (std::fabs(here.x - there.x) <= kArrived && std::fabs(here.z - there.z) <= kArrived)) {
        auto at = std::find(path.begin(), path.end(), engine::Ref<Transform>(target));
        // Needs a non-empty path, which startAI ensures; a target not found in it drops the last
        // entry.
        path.erase(at == path.end() ? path.end() - 1 : at);
        if (path.empty() && rigibody) {
            rigibody->SetVelocity(Vector3::zero());
            rigibody->SetIsKinematic(true);
        }
        return;
    }
    // Turns on the ground plane: the ground step below gives the tilt.
    Vector3 toward = there - here;
    toward.y = 0;
    // Covers a share of the remaining turn, 0.06 of it in a 0.02 s frame, so the turn eases out as
    // the heading lines up.
    Vector3 forward = Vector3::Lerp(self->forward(), toward.normalized(), kTurnRate * dt);
    // Nearly opposite directions can cancel out in the blend, and a near-zero vector gives no
    // heading.
    if (forward.sqrMagnitude() > 1e-8f) self->SetForward(forward);

    // Sensors (bays, zones) are no ground to stand on.
    engine::RaycastHit hit;
    Vector3 up = self->up();
    // Starting 10 above and reaching 20, the ray finds ground up to 10 below the forklift,
    // measured along its own up axis. Without a hit, height and tilt stay as they are.
    if (engine::Physics::Raycast(self->position() + up * kGroundRayLift, -up, hit, kGroundRayLength, groundLayer,
                                 engine::QueryTriggerInteraction::Ignore)) {
        self->SetPosition(hit.point);
        // Laying the heading into the slope keeps the direction of travel while the up axis tilts
        // to the ground normal.
        Vector3 level = Vector3::ProjectOnPlane(self->forward(), hit.normal);
        if (level.sqrMagnitude() > 1e-8f) {
            engine::Quaternion onGround = engine::Quaternion::LookRotation(level, hit.normal);
            self->SetRotation(engine::Quaternion::Lerp(self->rotation(), onGround, kGroundBlend * dt));
        }
    }
    // Moves along the current heading, not straight at the target, so turns become arcs. It comes
    // after the tilt so that the step follows the slope.
    self->SetPosition(self->position() + self->forward() * (speed * dt));
}

void ForkliftAI::downShovel() {
    if (moveitem) {
        // Only gives the joint its goal; Update notices the arrival by reading the fork height.
        moveitem->targetValue = kForksDown;
        moveitem->actionSpeed = kForksSpeed;
        moveitem->actionDirection = -1;
    }
    // Ends the calls to startAI, so the goal is set once for the run.
    isstarAI = false;
}

void ForkliftAI::downItem() {
    engine::GameObject* cargo = Cargo();
    if (!cargo) return;
    // The slot may still be unknown here, since the forks can be down before initStartAI has
    // looked for it.
    if (!slot_) {
        engine::GameObject* found = engine::GameObject::Find(kItemSlotName);
        slot_ = found ? found->transform() : nullptr;
        if (!slot_) return;
    }
    // Called each frame while the forks are down, so cargo already in the slot is not attached
    // again.
    if (cargo->transform()->parent() != slot_.get()) cargo->transform()->SetParent(slot_.get(), true);
}

void ForkliftAI::walkBack() {
    if (speed == 0) return;  // the run is over and the forklift stands at its start
    // Placed through its transform, not queued on the body: a queued move would land after the
    // end of the run has put the forklift back at its start.
    transform()->SetPosition(transform()->position() - transform()->forward() * (speed * engine::Time::deltaTime));
}

void ForkliftAI::rotateWheels(bool isRotate) {
    if (!isRotate) return;
    // Speed 0.5 gives 50 degrees a second, or 1 degree in a 0.02 s frame.
    float degrees = speed * 100.0f * engine::Time::deltaTime;
    for (auto& wheel : wheels)
        if (wheel) wheel->Rotate(Vector3(degrees, 0, 0));
}

void ForkliftAI::overAI() {
    // Counted from the forks reaching the ground, the cargo snaps into place after about 0.6 + 0.4
    // = 1 second.
    Invoke("setAiOverItemPosition", kItemSnapDelay);
    FadeEffect::DoFade(kFadeTime, gameObject(), kOverNotification, kFadeHold);
}

void ForkliftAI::setAiOverItemPosition() {
    engine::GameObject* cargo = Cargo();
    if (!cargo) return;
    // Zero is relative to the parent, so cargo hung under the slot lands exactly on it.
    cargo->transform()->SetLocalPosition(Vector3::zero());
    cargo->transform()->SetLocalRotation(engine::Quaternion::identity());
}

void ForkliftAI::setAiOverPosition() {
    // Both the fade and the notification end the run: only the first one counts.
    if (over_) return;
    over_ = true;
    if (rigibody) rigibody->SetIsKinematic(true);
    // Update keeps calling walkBack while the forks are down; zero speed is what stops it from
    // moving the forklift away again.
    speed = 0;
    transform()->SetPosition(oldPos);
    // Only the direct parent is searched, so the forklift must sit immediately under its mission
    // node.
    Transform* parent = transform()->parent();
    auto* node = parent ? parent->gameObject()->GetComponent<ParkCarOnItemNode>() : nullptr;
    if (node)
        MissionNode::CompleteNode(node);
    else
        engine::LogError(gameObject()->name + ": ForkliftAI is not under a ParkCarOnItemNode, no mission completes", this);
}

void ForkliftAI::Rotation(Transform* target) {
    if (!target || speed <= 0) return;
    Transform* self = transform();
    if (std::fabs(engine::Mathf::DeltaAngle(self->eulerAngles().y, target->eulerAngles().y)) <= 2.0f) return;
    Vector3 along = target->forward();
    targetAngle = std::atan2(along.x, along.z) * engine::Mathf::Rad2Deg;
    Vector3 local = self->localEulerAngles();
    oldangle = local.y;
    float steps = Vector3::Distance(self->position(), target->position()) / (speed * engine::Time::deltaTime);
    if (steps <= 0) return;
    speedAngle = (targetAngle - oldangle) / steps;
    oldRotation = self->localRotation();
    self->SetLocalRotation(engine::Quaternion::Euler(local.x, local.y + speedAngle, local.z));
}

void ForkliftAI::Describe(engine::TypeBuilder<ForkliftAI>& t) {
    t.Base<engine::Script>();
    t.Field("poss", &ForkliftAI::poss);
    t.Field("path", &ForkliftAI::path);
    t.Field("targetTransform", &ForkliftAI::targetTransform);
    t.Field("rigibody", &ForkliftAI::rigibody);
    t.Field("speed", &ForkliftAI::speed);
    t.Field("wheels", &ForkliftAI::wheels);
    t.Field("isrun", &ForkliftAI::isrun);
    t.Field("moveitem", &ForkliftAI::moveitem);
    t.Field("isstarAI", &ForkliftAI::isstarAI);
    t.Field("randomItem", &ForkliftAI::randomItem);
    t.Field("oldPos", &ForkliftAI::oldPos);
    t.Field("isOverAI", &ForkliftAI::isOverAI);
    t.Field("groundLayer", &ForkliftAI::groundLayer);
    t.Field("oldangle", &ForkliftAI::oldangle);
    t.Field("targetAngle", &ForkliftAI::targetAngle);
    t.Field("speedAngle", &ForkliftAI::speedAngle);
    t.Field("oldRotation", &ForkliftAI::oldRotation);
    t.Field("force", &ForkliftAI::force);
    t.Field("mass", &ForkliftAI::mass);
    t.Field("a", &ForkliftAI::a);
    t.Field("colliderHeight", &ForkliftAI::colliderHeight);
    t.Field("isleft", &ForkliftAI::isleft);
    // Invoke is given overAI and setAiOverItemPosition as strings, so renaming either here means
    // changing those calls too.
    t.Method("initStartAI", &ForkliftAI::initStartAI);
    t.Method("setAiOverPosition", &ForkliftAI::setAiOverPosition);
    t.Method("setAiOverItemPosition", &ForkliftAI::setAiOverItemPosition);
    t.Method("overAI", &ForkliftAI::overAI);
}
