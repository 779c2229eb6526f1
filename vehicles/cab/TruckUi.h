#pragma once
// The driving HUD's references, set on its template: the cab buttons, the pedal, the dial
// needles and texts, and the dial group hidden in the cab view.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class DpadAxis;
class TwoStateButton;

class TruckUi : public engine::Script {
public:
    engine::Ref<TwoStateButton> twoFlashButton;  // hazard lights
    engine::Ref<TwoStateButton> leftFlashButton;
    engine::Ref<TwoStateButton> rightFlashButton;
    engine::Ref<TwoStateButton> wiperButton;
    engine::Ref<TwoStateButton> carLightButton;  // three icons: off, dipped, main beam
    engine::Ref<TwoStateButton> audioButton;     // radio
    engine::Ref<TwoStateButton> engineButton;
    engine::Ref<engine::Button> trumpetButton;   // horn
    engine::Ref<engine::Button> resetCarButton;
    engine::Ref<engine::Text> audioMusicText;    // radio channel label
    engine::Ref<DpadAxis> carRunDir;             // the pedal: multiplier +1 forward, else reverse
    engine::Ref<engine::Transform> speedArrow;
    engine::Ref<engine::Transform> rpmArrow;
    engine::Ref<engine::Transform> waterArrow;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> dirText;
    engine::Ref<engine::GameObject> biao;  // the dial group

    static void Describe(engine::TypeBuilder<TruckUi>& t);
};
