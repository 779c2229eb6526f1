/*
 * Every way of switching views ends in Activate, which sets the active preset, snaps the rig for a
 * cut and tells the listeners. From then on UpdateRig runs once per step in the callback chosen by
 * updateType, easing angles and anchor offset towards goals built from the target and the preset.
 * The active preset is also working state: scripted motion and wall detection write into it, so
 * whether it is a copy or a shared object matters to each caller.
 */
#include "vehicles/camera/SmoothFollow.h"

#include "core/sceneflow/FadeEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "kits/tween/TransformTweens.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr const char* kNoSuchCamera = "没有这个名字的摄像头.";

// Returns a reference, so the per-axis loops can write through it; an index other than 0 or 1
// gives z.
float& Axis(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
}  // namespace

float SmoothFollow::StepTime() const { return engine::Time::deltaTime; }

std::shared_ptr<SmoothFollowData> SmoothFollow::ReturnCamera(std::string_view name) const {
    for (const auto& preset : cameraList)
        if (preset && preset->name == name) return preset;
    return nullptr;
}

// The preset must not be null, as it is dereferenced at once; each caller checks first.
void SmoothFollow::Activate(std::shared_ptr<SmoothFollowData> preset, bool smooth) {
    nowFollowData = std::move(preset);
    // Wall detection overwrites the preset's distance, so the full length is kept here to go back
    // to.
    oldDistance = nowFollowData->distance;
    if (!smooth) {
        // One pass is not enough: the first may only look up AnchorPoint, the next places it, and
        // a wall found in one pass shortens the offset used by the following one.
        for (int i = 0; i < 3; ++i) UpdateRig(true);
        // The damped state starts from the snapped pose; otherwise the next step would ease in
        // from the previous view's angles and offset.
        wantAngle = transform()->eulerAngles();
        if (AnchorPoint) wantPosition = AnchorPoint->localPosition();
    }
    // A queued target is used up by one switch, and it is swapped in before the event so that
    // listeners receive the new one.
    if (nextTarget) {
        target = nextTarget;
        nextTarget.reset();
    }
    engine::Log("changeto" + nowFollowData->name, this);
    OnChangeCamera.Call(target.get(), nowFollowData);
}

void SmoothFollow::ChangeCameraByName(const std::string& name, bool smooth) {
    auto preset = ReturnCamera(name);
    if (!preset) {
        engine::Log(kNoSuchCamera, this);
        return;
    }
    // The copy keeps scripted motion and wall distances out of the preset stored in cameraList.
    Activate(preset->Copy(), smooth);
}

void SmoothFollow::ChangeCamera(std::shared_ptr<SmoothFollowData> preset, bool smooth) {
    if (!preset) {
        engine::Log(kNoSuchCamera, this);
        return;
    }
    Activate(std::move(preset), smooth);
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime) {
    // The preset is looked up now but copied only in FadeChange. An unknown name still fades, and
    // FadeChange then logs it and leaves the view alone.
    sfdsave = ReturnCamera(name);
    FadeEffect::DoFade(ftime, gameObject(), "FadeChange", keeptime);
}

void SmoothFollow::FadeChange() {
    if (!sfdsave) {
        engine::Log(kNoSuchCamera, this);
        return;
    }
    Activate(sfdsave->Copy(), false);
}

void SmoothFollow::OverrideCamera(const SmoothFollowData& data) {
    for (auto& preset : cameraList) {
        if (!preset || preset->name != data.name) continue;
        preset = data.Copy();
        if (nowFollowData && nowFollowData->name == data.name) nowFollowData = preset;
        engine::Log("Override:" + data.name, this);
        return;
    }
}

void SmoothFollow::FreashCameraData(std::string_view name, const std::shared_ptr<SmoothFollowData>& data) {
    for (auto& preset : cameraList)
        if (preset && preset->name == name) preset = data;
}

void SmoothFollow::ChangeTargetNow(engine::Transform* t) {
    target = t;
    OnChangeTarget.Call(t, nowFollowData);
}

// Waits for the next Activate, whichever call causes it.
void SmoothFollow::ChangeTargetAtNext(engine::Transform* t) { nextTarget = t; }

engine::Transform* SmoothFollow::ShakenCamera() const {
    if (!AnchorPoint) return nullptr;
    // The search can return a camera on the anchor itself. That one is passed over, since
    // UpdateRig rewrites the anchor's local position and would fight the shake.
    if (auto* camera = AnchorPoint->gameObject()->GetComponentInChildren<engine::Camera>(true))
        if (camera->transform() != AnchorPoint.get()) return camera->transform();
    return AnchorPoint->childCount() > 0 ? AnchorPoint->GetChild(0) : nullptr;
}

void SmoothFollow::ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping) {
    if (isShaking || !nowFollowData || !nowFollowData->useShake) return;
    engine::Transform* camera = ShakenCamera();
    if (!camera) {
        engine::LogWarning("SmoothFollow: no camera under AnchorPoint to shake", this);
        return;
    }
    // The tween can outlive the rig or the camera, so the callback holds references and tests both
    // before use.
    engine::Ref<SmoothFollow> self(this);
    engine::Ref<engine::Transform> shaken(camera);
    kits::TweenShakePosition(camera, duration, strength, vibrato, randomness, snapping).OnComplete([self, shaken] {
        if (shaken) shaken->SetLocalPosition(Vector3::zero());
        if (self) self->isShaking = false;
    });
    engine::Log("Shake", this);
    isShaking = true;
}

void SmoothFollow::UpdateRig(bool snap) {
    if (!target || !nowFollowData) return;
    SmoothFollowData& d = *nowFollowData;
    float dt = StepTime();
    Vector3 targetAngles = target->eulerAngles();

    if (d.motionType == CameraMotionType::Axle3LerpMode) {
        for (int i = 0; i < 3; ++i) {
            float damping = Axis(d.rotationVec3Damping, i);
            float& want = Axis(wantAngle, i);
            // Zero damping means the axis ignores the target and eases to the bare offset. With
            // target yaw 90 and offset 10, a damped axis heads for 100 and an undamped one for 10.
            if (damping != 0.0f)
                want = Mathf::LerpAngle(want, Axis(targetAngles, i) + Axis(d.angleOffset, i), damping * dt);
            else
                want = Mathf::LerpAngle(want, Axis(d.angleOffset, i), 3.0f * dt);
        }
    }

    // The goal stays 0 without the effect, so pitch left over from an earlier preset fades out
    // instead of sticking.
    float jumpGoal = 0.0f;
    if (d.useJumpRoateEffect) jumpGoal = Mathf::Clamp(d.jumpRotateValue * targetSpeed.y, d.jumpMinAngle, d.jumpMaxAngle);
    jumpangleOffset = Mathf::Lerp(jumpangleOffset, jumpGoal, 5.0f * dt);

    if (d.motionType == CameraMotionType::AxleSingleLerpMode) {
        // Here the offset turns in the target's own frame, whereas the per-axis mode adds it to
        // the Euler angles.
        Quaternion goal = Quaternion::Euler(targetAngles) * Quaternion::Euler(d.angleOffset);
        wantAngle = Quaternion::Lerp(Quaternion::Euler(wantAngle), goal, d.singleRotationDamping * dt).eulerAngles();
    }

    // Distance 6 with a position offset of (0, 2, 0) gives (0, 2, -6), behind and above the pivot.
    Vector3 offset = Vector3(0.0f, 0.0f, -d.distance) + d.positionOffset;
    wantPosition = Vector3::Lerp(wantPosition, offset, d.distanceDamping * dt);

    if (AnchorPoint) {
        AnchorPoint->SetLocalPosition(snap ? offset : wantPosition);
    } else {
        AnchorPoint = transform()->Find("AnchorPoint");  // placed from the next step on
    }

    // Skipped when snapping, or the three passes of a cut would advance the scripted motion three
    // times.
    if (!snap) {
        if (d.useLineRotate) d.angleOffset = d.angleOffset + d.rotateSpeed * dt;
        if (d.useLineMove) d.positionOffset = d.positionOffset + d.lineMoveSpeed * dt;
    }

    if (snap) {
        transform()->SetRotation(Quaternion::Euler(targetAngles + d.angleOffset));
        transform()->SetPosition(target->position());
    } else {
        transform()->SetRotation(Quaternion::Euler(wantAngle + Vector3(jumpangleOffset, 0.0f, 0.0f)));
        if (!d.usePositionDamping) {
            transform()->SetPosition(target->position());
        } else {
            // Working in the target's space allows separate damping along its own axes. A pivot 2
            // m behind with damping 5 and a 0.02 s step moves to 1.8 m; zero damping locks that
            // axis to the target.
            Vector3 local = target->InverseTransformPoint(transform()->position());
            for (int i = 0; i < 3; ++i) {
                float damping = Axis(d.positionDamping, i);
                float& along = Axis(local, i);
                along = damping == 0.0f ? 0.0f : Mathf::Lerp(along, 0.0f, damping * dt);
            }
            transform()->SetPosition(target->TransformPoint(local));
        }
    }

    if (d.isDetectWall && AnchorPoint) {
        engine::RaycastHit hit;
        Vector3 from = transform()->position();
        // The new distance shapes the offset from the next step on: a wall 4 m from the pivot sets
        // it to 4.
        if (engine::Physics::Linecast(from, AnchorPoint->position(), hit, d.cullLayer))
            d.distance = (hit.point - from).magnitude();
        else
            d.distance = oldDistance;
    }
}

void SmoothFollow::Start() {
    if (nowFollowData) Activate(nowFollowData, false);
    // Without this the first measured speed would span the whole way from the world origin.
    if (target) oldSpeed = target->position();
}

void SmoothFollow::Update() {
    if (updateType == SmoothFollowUpdateType::Update) UpdateRig(false);
}

void SmoothFollow::FixedUpdate() {
    if (updateType == SmoothFollowUpdateType::FixedUpdate) UpdateRig(false);
}

void SmoothFollow::LateUpdate() {
    // The rig steps before the speed is measured, so in this mode the jump pitch uses the previous
    // frame's value.
    if (updateType == SmoothFollowUpdateType::LateUpdate) UpdateRig(false);
    float dt = engine::Time::deltaTime;
    // A frame of zero length, as when time is stopped, would divide by zero below.
    if (!target || dt == 0.0f) return;
    Vector3 now = target->position();
    targetSpeed = (now - oldSpeed) / dt;
    oldSpeed = now;
}

void SmoothFollow::Describe(engine::TypeBuilder<SmoothFollow>& t) {
    t.Base<engine::Script>();
    t.Field("cameraList", &SmoothFollow::cameraList);
    t.Field("nowFollowData", &SmoothFollow::nowFollowData);
    t.Field("target", &SmoothFollow::target);
    t.Field("nextTarget", &SmoothFollow::nextTarget);
    t.Field("AnchorPoint", &SmoothFollow::AnchorPoint);
    t.Field("updateType", &SmoothFollow::updateType);
    t.Method("FadeChange", &SmoothFollow::FadeChange);
}
