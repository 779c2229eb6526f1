/*
 * Declares the picture rotation: Start draws an index into tipsSprite and Change moves it on.
 */
#pragma once
// Rotates tip pictures as ChangeText rotates texts.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class ChangeTips : public engine::Script {
public:
    std::vector<std::string> strs;
    int nowIndex = 0;
    // Seconds handed to Invoke between two pictures.
    float changetime = 2.0f;
    // May be empty; Change then skips the drawing.
    engine::Ref<engine::Image> tipsImage;
    std::vector<std::shared_ptr<engine::Sprite>> tipsSprite;

    void Change();
    void Start() override;

    static void Describe(engine::TypeBuilder<ChangeTips>& t);
};
