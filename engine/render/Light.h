#pragma once
// A light source: sun, lamps, head lights.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;  // "lightType" in templates
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot lights
    float spotAngle = 30.0f;  // full cone angle, degrees
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Light>& t);

private:
    friend class RenderSystem;
    int systemSlot_ = -1;
};

}  // namespace engine
