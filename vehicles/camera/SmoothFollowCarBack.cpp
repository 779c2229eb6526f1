#include "vehicles/camera/SmoothFollowCarBack.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "vehicles/camera/SmoothFollow.h"

bool SmoothFollowCarBack::Listed(const std::string& name) const {
    return std::find(useCameraList.begin(), useCameraList.end(), name) != useCameraList.end();
}

void SmoothFollowCarBack::Awake() {
    smoothFollowCamera = GetComponent<SmoothFollow>();
    if (smoothFollowCamera) {
        engine::Ref<SmoothFollowCarBack> self(this);
        subscription_ = smoothFollowCamera->OnChangeCamera.Add(
            [self](engine::Transform* t, std::shared_ptr<SmoothFollowData> preset) {
                if (!self || !preset) return;
                if (preset->name != self->cameraName) self->lastname = preset->name;
                self->target = t;
            });
    }
    Invoke("TakeRigTarget", 0.1f);
}

void SmoothFollowCarBack::OnDestroy() {
    if (smoothFollowCamera) smoothFollowCamera->OnChangeCamera.Remove(subscription_);
}

void SmoothFollowCarBack::TakeRigTarget() {
    if (smoothFollowCamera) target = smoothFollowCamera->target;
}

void SmoothFollowCarBack::Update() {
    SmoothFollow* rig = smoothFollowCamera.get();
    if (!rig || !rig->nowFollowData) return;
    bool inBackView = rig->nowFollowData->name == cameraName;
    if (target) {
        float forward = target->InverseTransformDirection(rig->targetSpeed).z;
        if (forward < -2.0f && !inBackView && Listed(lastname)) {
            rig->ChangeCameraByName(cameraName, true);
            return;
        }
        // A level starts in the back view, with no earlier view to go back to: asking for one
        // by an empty name would fail and log every frame while the vehicle drives on.
        if (forward > 5.0f && inBackView && !lastname.empty()) {
            rig->ChangeCameraByName(lastname, true);
            return;
        }
    }
    // A back view entered from a view that may not use it goes back (a scripted cut, say).
    if (inBackView && !lastname.empty() && !Listed(lastname)) rig->ChangeCameraByName(lastname, true);
}

void SmoothFollowCarBack::Describe(engine::TypeBuilder<SmoothFollowCarBack>& t) {
    t.Base<engine::Script>();
    t.Field("cameraName", &SmoothFollowCarBack::cameraName);
    t.Field("useCameraList", &SmoothFollowCarBack::useCameraList);
    t.Method("TakeRigTarget", &SmoothFollowCarBack::TakeRigTarget);
}
