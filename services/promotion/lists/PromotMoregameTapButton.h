#pragma once
// One tab button of the more-games window: it reports its click with itself and shows whether
// its tab is the one on screen.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace PromotSystem {

class PromotMoregameTapButton;
using PromotMoregameTapButtonEvent = engine::EventOf<PromotMoregameTapButton*>;

class PromotMoregameTapButton : public engine::Script {
public:
    PromotMoregameTapButtonEvent onClickEvent;
    engine::Ref<engine::Image> stateImage;
    std::shared_ptr<engine::Sprite> onStateSprite;
    std::shared_ptr<engine::Sprite> offStateSprite;
    engine::Ref<engine::Text> stateLable;
    engine::Color onStateLableColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color offStateLableColor{0.0f, 0.0f, 0.0f, 0.0f};

    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SetButtonStateView(bool flag);

    static void Describe(engine::TypeBuilder<PromotMoregameTapButton>& t);
};

}  // namespace PromotSystem
