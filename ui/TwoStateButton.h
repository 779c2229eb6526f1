#pragma once
// An image button that swaps its sprite by state: 0 the normal look, 1 the selected look, any
// further index for ChangeTo. The cab functions, the camera buttons and the HUD panels switch
// their looks through it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}

class TwoStateButton : public engine::Script {
public:
    std::string buttonName;  // kept for the owner (the camera buttons hold their preset's name)
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    engine::Ref<engine::Image> image;  // the sprite's target when isChangeChild
    bool isChangeChild = false;        // else the image on the button's own object

    // An index outside icons is logged and changes nothing.
    void ChangeTo(int id);
    void ChangeToSelect() { ChangeTo(1); }
    void ChangeToNormal() { ChangeTo(0); }

    static void Describe(engine::TypeBuilder<TwoStateButton>& t);

private:
    engine::Ref<engine::Image> ownImage_;  // the HUD switches some looks every frame
};
