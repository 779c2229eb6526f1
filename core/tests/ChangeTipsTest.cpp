// Rotating tip pictures.
#include <gtest/gtest.h>

#include <memory>

#include "core/menu/ChangeTips.h"
#include "core/sceneflow/SceneFlowTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST(ChangeTipsTest, PicturesRotateFromARandomOneAndNoneDoNothing) {
    engine::TestWorld tw;
    RegisterSceneFlowTypes(engine::TypeRegistry::Global());  // "Change" is called by name
    engine::GameObject* g = engine::GameObject::Create("Tips");
    // The object stays inactive while it is put together, so the picture list is complete before
    // the component starts.
    g->SetActive(false);
    g->AddComponent<engine::RectTransform>();
    auto* image = g->AddComponent<engine::Image>();
    auto* tips = g->AddComponent<ChangeTips>();
    tips->tipsImage = image;
    for (int i = 0; i < 3; ++i) tips->tipsSprite.push_back(std::make_shared<engine::Sprite>());
    g->SetActive(true);
    tw.Step();
    // The starting picture is random, so only its range is checked and the next one is worked out
    // from it.
    const int first = tips->nowIndex;
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 3);
    EXPECT_EQ(image->sprite, tips->tipsSprite[static_cast<size_t>(first)]);
    // Slightly over two seconds moves the index by exactly one; from the last picture it wraps, (2
    // + 1) % 3 = 0.
    tw.StepSeconds(2.05);
    EXPECT_EQ(tips->nowIndex, (first + 1) % 3);
    EXPECT_EQ(image->sprite, tips->tipsSprite[static_cast<size_t>((first + 1) % 3)]);

    // With no pictures the index stays put and no repeating call is left pending.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ChangeTips>();
    tw.StepSeconds(3);
    EXPECT_EQ(empty->nowIndex, 0);
    EXPECT_FALSE(empty->IsInvoking());
}

}  // namespace
