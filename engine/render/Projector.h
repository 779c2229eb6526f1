#pragma once
// Projects a material onto whatever lies in front of it: blob shadows under a crane's load,
// lamp light pools on the road. Switched on and off, and resized through orthographicSize.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Material;

class Projector : public Behaviour {
public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f;  // half the projected height in world units
    std::shared_ptr<Material> material;
    int ignoreLayers = 0;  // bit per layer that receives nothing

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Projector>& t);

private:
    friend class RenderSystem;
    int systemSlot_ = -1;
};

}  // namespace engine
