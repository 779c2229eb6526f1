#pragma once
// Shows one of two images by the state of the toggle on the same object, every frame.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

class ONOFF : public engine::Script {
public:
    engine::Ref<engine::Image> on;
    engine::Ref<engine::Image> off;
    engine::Ref<engine::Toggle> toggle;  // taken from this object when it starts

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ONOFF>& t);
};
