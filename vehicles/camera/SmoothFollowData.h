#pragma once
// One named framing of the follow camera: how far behind the target it sits, how quickly its
// angles and offset follow, and the extras (jump pitch, shakes, a turning showcase, pulling in
// front of walls). Presets are shared records: the rig's list holds them by handle, so the
// active preset may be a copy or, after an override, the list entry itself.
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Codec.h"

namespace engine {
template <class T>
class TypeBuilder;
}

enum class CameraMotionType { Axle3LerpMode = 0, AxleSingleLerpMode = 1 };

struct SmoothFollowData {
    std::string name = "Camera";
    CameraMotionType motionType = CameraMotionType::Axle3LerpMode;
    float distance = 10.0f;
    float distanceDamping = 5.0f;
    engine::Vector3 rotationVec3Damping{1.0f, 1.0f, 1.0f};  // 0 on an axis: that axis keeps angleOffset
    float singleRotationDamping = 1.0f;
    bool usePositionDamping = false;
    engine::Vector3 positionDamping{0.0f, 0.0f, 0.0f};
    bool useJumpRoateEffect = false;
    float jumpRotateValue = 1.0f;
    float jumpMaxAngle = 20.0f;
    float jumpMinAngle = -20.0f;
    bool useShake = false;
    bool useLineRotate = false;
    engine::Vector3 rotateSpeed{0.0f, 0.0f, 0.0f};
    bool useLineMove = false;
    engine::Vector3 lineMoveSpeed{0.0f, 0.0f, 0.0f};
    float distanceScale = 1.0f;
    engine::Vector3 angleOffset{0.0f, 0.0f, 0.0f};
    engine::Vector3 positionOffset{0.0f, 0.0f, 0.0f};
    bool isDetectWall = false;
    engine::LayerMask cullLayer;

    std::shared_ptr<SmoothFollowData> Copy() const { return std::make_shared<SmoothFollowData>(*this); }

    static void Describe(engine::TypeBuilder<SmoothFollowData>& t);
};

namespace engine {

// A preset handle reads and writes as the preset record; a cloned rig gets presets of its own.
template <>
struct Codec<std::shared_ptr<SmoothFollowData>> {
    static constexpr FieldKind kind = FieldKind::Record;
    static bool Read(std::shared_ptr<SmoothFollowData>& v, const Json& j, ReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        auto data = std::make_shared<SmoothFollowData>();
        if (!Codec<SmoothFollowData>::Read(*data, j, c)) return false;
        v = std::move(data);
        return true;
    }
    static Json Write(const std::shared_ptr<SmoothFollowData>& v, WriteContext& c) {
        return v ? Codec<SmoothFollowData>::Write(*v, c) : Json(nullptr);
    }
    static void Copy(std::shared_ptr<SmoothFollowData>& dst, const std::shared_ptr<SmoothFollowData>& src,
                     CloneContext&) {
        dst = src ? src->Copy() : nullptr;
    }
};

}  // namespace engine
