/*
 * Shows the sprites of tipsSprite in turn on tipsImage, starting from a drawn position. Change
 * books its own next run by name, and the fade is borrowed from ChangeText.
 */
#include "core/menu/ChangeTips.h"

#include "core/menu/ChangeText.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"

void ChangeTips::Start() {
    if (tipsSprite.empty()) return;
    nowIndex = engine::Random::Range(0, static_cast<int>(tipsSprite.size()));
    Change();
}

void ChangeTips::Change() {
    if (tipsSprite.empty()) return;
    // Wraps at the end: with 4 sprites, index 3 is followed by 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(tipsSprite.size());
    // With no image the index still moves on and the next run is still booked.
    if (tipsImage) {
        tipsImage->sprite = tipsSprite[static_cast<size_t>(nowIndex)];
        ChangeText::FadeIn(tipsImage.get());
    }
    Invoke("Change", changetime);
}

void ChangeTips::Describe(engine::TypeBuilder<ChangeTips>& t) {
    t.Base<engine::Script>();
    t.Field("strs", &ChangeTips::strs);
    t.Field("changetime", &ChangeTips::changetime);
    t.Field("tipsImage", &ChangeTips::tipsImage);
    t.Field("tipsSprite", &ChangeTips::tipsSprite);
    t.Method("Change", &ChangeTips::Change);
}
