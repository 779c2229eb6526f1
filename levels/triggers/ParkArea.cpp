/*
 * Measures frame by frame how long a footprint has stood properly in the bay, reading the centre
 * and side sensors without changing them. Update checks in a fixed order: finished, centre empty,
 * side touched, wrong heading, and only then adds time. An empty centre or a wrong heading pauses
 * the hold, while a touched side throws it away. When the hold is full, Succeed closes the bay,
 * removes the bar and tells the listeners.
 */
#include "levels/triggers/ParkArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "kits/notify/NotificationCenter.h"

engine::Transform* ParkArea::CenterFootprint() const {
    // A footprint that left (or was destroyed) while another is still counted reads as empty.
    if (!center || center->hitCount <= 0) return nullptr;
    return center->target.get();
}

bool ParkArea::AnySideTouched() const {
    return std::any_of(Sides.begin(), Sides.end(), [](const auto& side) { return side && side->hitCount != 0; });
}

void ParkArea::Update() {
    if (succeed) return;
    engine::Transform* footprint = CenterFootprint();
    if (!footprint) {
        HideBar();
        return;  // the hold time stays: coming back goes on from where it was
    }

    targetSpeed = 0;
    if (engine::Transform* vehicle = footprint->parent())
        if (auto* body = vehicle->gameObject()->GetComponent<engine::Rigidbody>()) {
            // Height is left out, so bouncing up and down is not taken for driving: a velocity of
            // (0.3, -5, 0.4) reads as 0.5.
            engine::Vector3 v = body->velocity();
            targetSpeed = engine::Vector3(v.x, 0, v.z).magnitude();
        }

    if (AnySideTouched()) {
        time = 0;
        ShowBar();
        if (bar) bar->SetBar(0);
        progress = 0;
        return;
    }

    if (needDir) {
        angle = engine::Vector3::Angle(transform()->forward(), footprint->forward());
        // Exactly 45 degrees still passes. Past that the method returns before the bar and the
        // time are touched, so both stay as they were.
        if (angle > kMaxHeadingDegrees) return;
    }
    ShowBar();
    time += engine::Time::deltaTime;
    // With completeTime 2, a hold of 1.4 drops back to 1 once the vehicle moves too fast, and
    // standing still again then needs one more second.
    if (targetSpeed > kStillSpeed) time = std::min(time, completeTime * 0.5f);
    if (time >= completeTime) Succeed();
    // The bar shows last frame's progress; it catches up on the next frame.
    if (bar) bar->SetBar(progress);
    progress = completeTime > 0 ? time / completeTime : 1.0f;
}

// The flag is set before the messages go out, so a receiver may clear it and it stays cleared.
void ParkArea::Succeed() {
    time = completeTime;
    succeed = true;
    HideBar();
    SendParkOK();
    if (ParkCompleteSendMessge.empty()) {
        engine::LogWarning("ParkArea: no completion notification name, nothing posted", this);
        return;
    }
    kits::NotificationCenter::DefaultCenter().PostNotification(this, ParkCompleteSendMessge);
}

void ParkArea::SendParkOK() {
    engine::Transform* footprint = center ? center->target.get() : nullptr;
    engine::GameObject* vehicle = footprint ? footprint->gameObject() : nullptr;
    gameObject()->SendMessage("ParkOK", vehicle, engine::SendMessageOptions::DontRequireReceiver);
}

void ParkArea::ShowBar() {
    // A template that gave no bar is remembered, or a new copy would be made and destroyed frame
    // after frame; a different template is still tried.
    if (bar || !parkinfo || parkinfo == brokenTemplate_) return;
    engine::GameObject* made = engine::Instantiate(parkinfo, transform());
    if (!made) return;
    bar = made->GetComponentInChildren<ParkInfo>(true);
    if (bar) return;
    engine::LogError("ParkArea: the bar template " + parkinfo->path + " has no ParkInfo", this);
    engine::Destroy(made);
    brokenTemplate_ = parkinfo;
}

void ParkArea::HideBar() {
    if (!bar) return;
    engine::Destroy(bar->gameObject());
    bar = nullptr;
}

void ParkArea::OnDisable() { HideBar(); }

void ParkArea::Describe(engine::TypeBuilder<ParkArea>& t) {
    t.Base<engine::Script>();
    t.Field("Sides", &ParkArea::Sides);
    t.Field("center", &ParkArea::center);
    t.Field("completeTime", &ParkArea::completeTime);
    t.Field("needDir", &ParkArea::needDir);
    t.Field("parkinfo", &ParkArea::parkinfo);
    t.Field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge);
    t.Field("time", &ParkArea::time);
    t.Field("progress", &ParkArea::progress);
    t.Field("succeed", &ParkArea::succeed);
    t.Field("angle", &ParkArea::angle);
    t.Field("targetSpeed", &ParkArea::targetSpeed);
    t.Method("SendParkOK", &ParkArea::SendParkOK);
}
