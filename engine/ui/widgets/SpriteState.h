#pragma once
// The sprites a widget swaps onto its target image in each state (the normal one is the image's
// own sprite).
#include <memory>

#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    static void Describe(TypeBuilder<SpriteState>& t) {
        t.Field("highlightedSprite", &SpriteState::highlightedSprite);
        t.Field("pressedSprite", &SpriteState::pressedSprite);
        t.Field("selectedSprite", &SpriteState::selectedSprite);
        t.Field("disabledSprite", &SpriteState::disabledSprite);
    }
};

}  // namespace engine
