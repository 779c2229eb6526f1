#pragma once
// A tab or menu button with a selected overlay and a red notification dot. The dot shows only
// while its object is active and its image enabled: choosing works on the image, the dot
// switches on the object, so the two never overrule each other.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class ThreeStateButton : public engine::Script {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> redPoint;            // the child "RedPoint"
    engine::Ref<engine::GameObject> selectedObj;    // the child "SelectedImage"
    bool choosed = false;

    // The set-up run when the button is first put together: the button on this object and the
    // children named "RedPoint" and "SelectedImage". At run time the stored references are used.
    void FindReferences();

    // Selected: the overlay shows and the dot's image is hidden until deselected.
    void SetChoosed(bool setChoosed);
    void SetResPoint(bool setEnable);
    // Switches the dot's object only when its own active state differs.
    void SetLight(bool isLight);

    static void Describe(engine::TypeBuilder<ThreeStateButton>& t);
};
