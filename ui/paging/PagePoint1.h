#pragma once
// The dots under a paged screen: one per page, built 0.1 s (game time) after the row starts, the
// current page's dot showing the chosen picture.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}
class PageSelect;

class PagePoint1 : public engine::Script {
public:
    std::shared_ptr<engine::Sprite> choosePoint;
    std::shared_ptr<engine::Sprite> noChoosePoint;
    std::vector<engine::Ref<engine::Image>> points;
    float xDistance = 10.0f;
    float yDistance = 0.0f;
    engine::Vector2 positionOffset;
    engine::Ref<PageSelect> selector;
    bool freashPositionInRuntime = false;

    // (Re)builds one dot per page of the selector.
    void Creat();

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PagePoint1>& t);

private:
    void LayOut();
};
