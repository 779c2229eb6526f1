/*
 * Shows the entries of strs in turn on the Text of its own object. Start draws a position, then
 * Change shows an entry and books its own next run. FadeIn is static because ChangeTips uses it
 * too.
 */
#include "core/menu/ChangeText.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/UiTweens.h"

void ChangeText::FadeIn(engine::Graphic* graphic) {
    engine::Color shown = graphic->color;
    shown.a = 1.0f;
    engine::Color hidden = shown;
    hidden.a = 0.0f;
    graphic->color = hidden;
    kits::TweenColor(graphic, shown, 0.5f).SetUpdate(true);
}

void ChangeText::Start() {
    if (strs.empty()) return;
    nowIndex = engine::Random::Range(0, static_cast<int>(strs.size()));
    // Change steps on before it shows: with 3 entries, a drawn 2 shows entry 0 first.
    Change();
}

void ChangeText::Change() {
    if (strs.empty()) return;
    nowIndex = (nowIndex + 1) % static_cast<int>(strs.size());
    auto* text = GetComponent<engine::Text>();
    if (text) {
        text->text = strs[static_cast<size_t>(nowIndex)];
        FadeIn(text);
    }
    // Booked even when the object has no Text, so the rotation goes on.
    Invoke("Change", changetime);
}

void ChangeText::Describe(engine::TypeBuilder<ChangeText>& t) {
    t.Base<engine::Script>();
    t.Field("strs", &ChangeText::strs);
    t.Field("changetime", &ChangeText::changetime);
    t.Method("Change", &ChangeText::Change);
}
