#pragma once
// Keeps an object at the centre of the box around a group of items (a marker between props).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Math.h"

class TransformCenterPositionTrack : public engine::Script {
public:
    using compareFunction = float (*)(float, float);

    engine::Ref<engine::Transform> centerTransform;
    engine::Vector3 position;
    std::vector<engine::Ref<engine::Transform>> itemList;
    bool autoTrack = true;

    void Start() override;
    void Update() override;
    void TrackCenterPosition();
    void Reset();

    // compare applied axis by axis (a minimum or a maximum).
    static engine::Vector3 ClampPosition(engine::Vector3 current, engine::Vector3 position,
                                         compareFunction compare);

    static void Describe(engine::TypeBuilder<TransformCenterPositionTrack>& t);
};
