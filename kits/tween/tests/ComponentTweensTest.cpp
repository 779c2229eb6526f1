/*
 * Runs tweens in a test world and checks what they leave on components, on a material and in a
 * plain float. Each test creates its tweens, advances two steps of 0.25 seconds and compares the
 * halfway values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/RenderTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

using namespace engine;
using namespace kits;

namespace {

// Each shortcut halfway through a linear one-second tween.
TEST(ComponentTweens, UiAndRenderShortcutsReachTheirProperties) {
    // The world has to exist before any tween is made, since Tweens::Start drops tweens that have
    // no world.
    TestWorld tw;
    GameObject* g = GameObject::Create("panel");
    auto* rt = g->AddComponent<RectTransform>();
    auto* image = g->AddComponent<Image>();
    auto* group = g->AddComponent<CanvasGroup>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    auto material = std::make_shared<Material>();
    material->SetColor("_Tint", Color::black());

    rt->SetAnchoredPosition({0, 0});
    image->color = Color::white();
    image->SetFillAmount(0.0f);
    group->alpha = 1.0f;
    // Linear is named because the default OutQuad gives 0.75 at half time, which would put x at 75
    // instead of 50.
    TweenAnchorPos(rt, {100, -50}, 1.0f).SetEase(Ease::Linear);
    TweenSizeDelta(rt, {200, 300}, 1.0f).SetEase(Ease::Linear);  // from the default 100 x 100
    TweenColor(image, Color(0, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    TweenFillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    TweenFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    TweenFade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    TweenColor(material, Color::white(), 1.0f, "_Tint").SetEase(Ease::Linear);
    tw.Step(2, 0.25);

    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -25.0f);
    // Halfway from 100 to 300.
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, 200.0f);
    EXPECT_FLOAT_EQ(image->color.r, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    // Red must stay at full, which shows that the fade touches alpha alone.
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
    EXPECT_FLOAT_EQ(material->GetColor("_Tint").g, 0.5f);

    // The colour and fill tweens match. The rect and group tweens belong to the same game object
    // but have other components as targets, so they are not counted and the rect's go on running.
    EXPECT_EQ(Tweens::Kill(image), 2);  // both of the image's tweens, by target
    EXPECT_TRUE(Tweens::IsTweening(rt));
}

TEST(ComponentTweens, AnimationCurveAsEase) {
    TestWorld tw;
    AnimationCurve overshoot{{0.0f, 0.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}};
    float v = 0.0f;
    Tweens::Float(0, 2, 1.0f, [&](float x) { v = x; }).SetEase(overshoot);
    tw.Step(2, 0.25);
    // The curve's middle key gives 1.5, so the value is 0 + 2 * 1.5 = 3, beyond the end value of
    // 2: eased progress above 1 must not be clamped.
    EXPECT_FLOAT_EQ(v, 3.0f);
}

}  // namespace
