#pragma once
// The stamina display: one cell per point, the countdown to a full bar, and an add button that
// opens the stamina refill dialog.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class OilSlider : public engine::Script {
public:
    engine::Ref<engine::Text> needTimeText;
    engine::Ref<engine::GameObject> normalIcon;
    engine::Ref<engine::GameObject> fullIcon;
    engine::Ref<engine::GameObject> timeBar;
    engine::Ref<engine::GameObject> addButton;
    std::vector<engine::Ref<engine::Image>> cells;
    std::shared_ptr<engine::Sprite> cellTrueSp;
    std::shared_ptr<engine::Sprite> cellFalseSp;

    void Update() override;
    void OnAdd();

    static void Describe(engine::TypeBuilder<OilSlider>& t);
};
