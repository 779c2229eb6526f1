/*
 * Swipes move a goal angle and the shown angle eases after it, so the camera glides on briefly
 * when a swipe ends.
 */
#include "vehicles/camera/CameraTouchCtrl.h"

#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"
#include "kits/touch/TouchInput.h"

// Rescales speed in place, once: 0.5 becomes 0.25 on a screen 2560 pixels wide.
void CameraTouchCtrl::Start() {
    oldAngle = angle;
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "ResetCamera");
    nowAngle = angle;
    // A swipe across the screen turns the same on every screen width.
    if (engine::Screen::width > 0)
        speed = speed * 1280.0f / static_cast<float>(engine::Screen::width);
    else
        engine::LogWarning("CameraTouchCtrl: screen width is 0, swipe speed left unscaled", this);
}

void CameraTouchCtrl::Update() {
    float dt = engine::Time::deltaTime;
    angle.y += kits::TouchInput::GetAxis("TX") * speed * dt - 3.0f * dt;
    angle.x = engine::Mathf::Clamp(angle.x - kits::TouchInput::GetAxis("TY") * speed * dt, 2.0f, 89.0f);
    // Yaw is not wrapped at 360, so this plain blend meets no jump there; at 0.02 s a frame it
    // closes a tenth of the gap.
    nowAngle = engine::Vector3::Lerp(nowAngle, angle, 5.0f * dt);
    transform()->SetEulerAngles(nowAngle);
}

void CameraTouchCtrl::ResetCamera() {
    angle = oldAngle;
    // Setting the shown angle as well skips the glide back.
    nowAngle = oldAngle;
}

void CameraTouchCtrl::Describe(engine::TypeBuilder<CameraTouchCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("speed", &CameraTouchCtrl::speed);
    t.Field("angle", &CameraTouchCtrl::angle);
    t.Method("ResetCamera", &CameraTouchCtrl::ResetCamera);
}
