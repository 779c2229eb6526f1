#pragma once
// A car button of the paged car list: the car's look, a lock while it is not owned, and a
// chosen mark. A tap shows its car in the garage and unmarks every other button.
#include <memory>

#include "core/records/Car.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace ozm {
class Garage;
}

class CarPreviewButton : public engine::Script {
public:
    engine::Ref<engine::Image> carView;
    engine::Ref<engine::GameObject> lockObj;
    std::shared_ptr<Car> data;
    engine::Ref<engine::Button> clickButton;
    engine::Ref<ozm::Garage> garage;
    int number = 0;
    engine::Ref<engine::Image> choosedImage;

    void Start() override;
    void OnDestroy() override;
    void LoadData(std::shared_ptr<Car> car);
    void OnClick();
    void SetChoosed();
    void SetUnChoosed();
    void LoadIcon() {}

    static void Describe(engine::TypeBuilder<CarPreviewButton>& t);
};
