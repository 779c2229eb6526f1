#pragma once
// Switches the follow camera to the back view while the vehicle reverses (below -2 units per
// second along its own forward axis) and back to the view it came from once it drives forward
// faster than 5. Only views listed in useCameraList hand over to the back view.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"

class SmoothFollow;

class SmoothFollowCarBack : public engine::Script {
public:
    std::string cameraName = "CarBack";
    std::vector<std::string> useCameraList;

    engine::Ref<SmoothFollow> smoothFollowCamera;
    engine::Ref<engine::Transform> target;
    std::string lastname;  // the last view that was not the back view

    void TakeRigTarget();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<SmoothFollowCarBack>& t);

private:
    bool Listed(const std::string& name) const;
    int subscription_ = 0;
};
