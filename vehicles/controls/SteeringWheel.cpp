/*
 * Turns finger movement into an axis value in two steps: the finger methods change only zAngle,
 * and Update turns that into the wheel's rotation and the axis value. Pointer events forward to
 * the same finger methods, so both routes share one path. FingerDown has to come before
 * FingerDrag, because a drag is measured as the change of direction since the previous call.
 */
#include "vehicles/controls/SteeringWheel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/PointerEventData.h"
#include "kits/touch/TouchInput.h"

using engine::Vector2;

namespace {
// A finger exactly on the centre has no direction and gives the zero vector, which avoids dividing
// by zero.
Vector2 Unit(Vector2 v) {
    float length = v.magnitude();
    return length > 0.0f ? Vector2(v.x / length, v.y / length) : Vector2::zero();
}
}  // namespace

// On a screen-space canvas world units are screen pixels.
Vector2 SteeringWheel::ScreenCentre() const {
    engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

void SteeringWheel::FingerDown(Vector2 screenPoint) {
    oldDir = Unit(screenPoint - savePosition);
    isDraging = true;
}

void SteeringWheel::FingerDrag(Vector2 screenPoint) {
    savePosition = ScreenCentre();
    newDir = Unit(screenPoint - savePosition);
    float angle = Vector2::Angle(newDir, oldDir);
    // The sign of the cross product gives the way of turning: from old (0, 1) to new (1, 0) it is
    // 1, so a clockwise quarter turn takes 90 off zAngle.
    if (newDir.x * oldDir.y - newDir.y * oldDir.x < 0.0f) angle = -angle;
    zAngle = engine::Mathf::Clamp(zAngle - angle, -m_MaxSteerAngle, m_MaxSteerAngle);
    // Stored even when the clamp cut the turn short, so turning back moves the wheel at once.
    oldDir = newDir;
}

void SteeringWheel::FingerUp() { isDraging = false; }

void SteeringWheel::OnPointerDown(engine::PointerEventData& e) { FingerDown(e.position); }
void SteeringWheel::OnDrag(engine::PointerEventData& e) { FingerDrag(e.position); }
void SteeringWheel::OnPointerUp(engine::PointerEventData&) { FingerUp(); }

void SteeringWheel::OnEnable() {
    if (!axis_) axis_ = std::make_shared<kits::VirtualAxis>(axisName);
    kits::TouchInput::RegisterVirtualAxis(axis_);
}

void SteeringWheel::OnDisable() {
    kits::TouchInput::UnregisterVirtualAxis(axis_);
    // The axis object outlives the disabling, so a reader still holding it must not see the last
    // turn.
    if (axis_) axis_->value = 0.0f;
    isDraging = false;
}

void SteeringWheel::Start() { savePosition = ScreenCentre(); }

void SteeringWheel::Update() {
    if (!isDraging) zAngle = engine::Mathf::MoveTowards(zAngle, 0.0f, m_BackSpeed * engine::Time::deltaTime);
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, zAngle));
    dir = m_MaxSteerAngle != 0.0f ? zAngle / m_MaxSteerAngle : 0.0f;
    if (axis_) axis_->value = -dir;
}

void SteeringWheel::Describe(engine::TypeBuilder<SteeringWheel>& t) {
    t.Base<engine::Script>();
    t.Field("m_MaxSteerAngle", &SteeringWheel::m_MaxSteerAngle);
    t.Field("m_BackSpeed", &SteeringWheel::m_BackSpeed);
    t.Field("axisName", &SteeringWheel::axisName);
}
