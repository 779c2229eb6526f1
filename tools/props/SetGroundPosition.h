#pragma once
// Snaps its object onto the ground below (or above) it: at creation, at start, or on demand.
#include "engine/core/Script.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Collider;
}

class SetGroundPosition : public engine::Script {
public:
    enum class GroundPositionType { Higher = 0, Lower = 1, Both = 2 };

    engine::LayerMask groundLayer;
    int groundDetectOffset = 1;  // half the height of the searched span
    float upOffset = 0.05f;
    bool setTOGroundInAwake = false;
    bool setTOGroundStart = false;
    bool setUpDirection = false;  // also tilt to the ground's normal
    engine::Vector3 groundPosiiton;
    bool checkGroudObject = false;  // snap a ground object that has this component first
    GroundPositionType positionType = GroundPositionType::Both;

    void Awake() override;
    void Start() override;

    void SetTOGround();
    engine::Vector3 GetGroundPosition(engine::Vector3 sourcePosition, GroundPositionType targetPositionType);
    engine::Vector3 GetGroundPosition(engine::Vector3 sourcePosition, engine::Collider*& groundCollider,
                                      GroundPositionType targetPositionType);
    // The search itself: the highest counted hit of a ray down through sourcePosition ± detectOffset.
    // Without a counted hit: sourcePosition, a zero normal and no collider.
    static engine::Vector3 GetGroundPosition(engine::Vector3 sourcePosition, float detectOffset, unsigned layerMask,
                                             engine::Vector3& normal, engine::Collider*& hitCollider,
                                             GroundPositionType targetPositionType);
    static engine::Vector3 GetGroundPosition(engine::Vector3 sourcePosition, float detectOffset, unsigned layerMask,
                                             engine::Collider*& hitCollider, GroundPositionType targetPositionType);

    static void Describe(engine::TypeBuilder<SetGroundPosition>& t);

private:
    int depth_ = 0;  // ground objects that snap each other in a ring stop here
};
