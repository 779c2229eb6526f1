#pragma once
// A drop place for crane cargo: it can put its goods out at start, be filled (which tells its
// parents "ContainOK") and, in crane mode, be emptied again.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Template;
}
class CargoBox;

class ContainerArea : public engine::Script {
public:
    engine::Ref<engine::GameObject> container;  // shown while empty
    std::shared_ptr<engine::Template> goods;
    bool autoAdd = true;
    bool isEmpty = true;
    engine::Ref<CargoBox> currentCargoBox;
    engine::Ref<engine::GameObject> view;
    bool sendMassage = true;
    bool usePreAdjust = false;
    bool isCraneMode = false;

    void ReplaceGoods();
    void SetFull(CargoBox* target);
    void Reset();
    void DoPreAdjust() {}

    void Awake() override;

    static void Describe(engine::TypeBuilder<ContainerArea>& t);
};
