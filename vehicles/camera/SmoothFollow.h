#pragma once
// The driving scene's follow-camera rig: follows a target transform with the framing of a named
// preset (chase views, the cab view, back views, scripted views), switching presets with a cut or
// a glide, and shakes its camera on hard hits. The camera hangs under the rig's child
// "AnchorPoint", which sits `distance` behind the rig's pivot; the rig turns and moves with the
// target.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "vehicles/camera/SmoothFollowData.h"

enum class SmoothFollowUpdateType { Update = 0, LateUpdate = 1, FixedUpdate = 2 };

class SmoothFollow : public engine::Script {
public:
    using SmoothFollowEvent = engine::ListenerList<engine::Transform*, std::shared_ptr<SmoothFollowData>>;

    std::vector<std::shared_ptr<SmoothFollowData>> cameraList;
    std::shared_ptr<SmoothFollowData> nowFollowData;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> nextTarget;
    engine::Ref<engine::Transform> AnchorPoint;
    SmoothFollowUpdateType updateType = SmoothFollowUpdateType::LateUpdate;
    std::shared_ptr<SmoothFollowData> sfdsave;  // waiting for the fade to reach black
    float oldDistance = 0.0f;
    bool isShaking = false;

    engine::Vector3 wantAngle;
    engine::Vector3 wantPosition;
    float jumpangleOffset = 0.0f;
    engine::Vector3 targetSpeed;  // the target's measured velocity
    engine::Vector3 oldSpeed;     // the target's position a frame ago

    SmoothFollowEvent OnChangeTarget;
    SmoothFollowEvent OnChangeCamera;

    // The first preset of that name becomes the active one (a copy); a cut unless smooth.
    void ChangeCameraByName(const std::string& name, bool smooth);
    // `preset` itself becomes the active one (a view saved earlier comes back as it was).
    void ChangeCamera(std::shared_ptr<SmoothFollowData> preset, bool smooth);
    // Cuts to the preset at the full black of a screen fade.
    void ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime);
    void FadeChange();
    // The first preset of that name, or null.
    std::shared_ptr<SmoothFollowData> ReturnCamera(std::string_view name) const;
    // The first preset of data's name becomes a copy of data, and the active preset when it has
    // that name; nothing without a preset of that name.
    void OverrideCamera(const SmoothFollowData& data);
    // Every preset of that name becomes `data` itself; the active preset stays.
    void FreashCameraData(std::string_view name, const std::shared_ptr<SmoothFollowData>& data);
    void ChangeTargetNow(engine::Transform* t);
    void ChangeTargetAtNext(engine::Transform* t);
    // Dropped while a shake runs or when the active preset has no shakes.
    void ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping);

    // One rig step; snap places the rig on its goal at once (used by cuts).
    void UpdateRig(bool snap);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<SmoothFollow>& t);

private:
    void Activate(std::shared_ptr<SmoothFollowData> preset, bool smooth);
    engine::Transform* ShakenCamera() const;
    float StepTime() const;
};
