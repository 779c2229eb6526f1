/*
 * Switches one day between its waiting and taken looks. Awake prepares the sound and the amount;
 * afterwards the window calls SetToHasGet for a past day, or ShowAnimate for today, which leads to
 * PlayGetCoins a second later.
 */
#include "economy/daily/DayItem.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Animator.h"
#include "engine/resources/AudioClip.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace {
void Show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}
}  // namespace

void DayItem::Awake() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    // Keeps the new source silent until PlayGetCoins plays it.
    source->playOnAwake = false;
    source->loop = false;
    source->clip = sound;
    getCoinsAudio = source;
    if (!showAnimator) showAnimator = GetComponentInChildren<engine::Animator>(true);
    if (money) money->text = hideMoney ? std::string() : "+" + std::to_string(coins);
}

// Must run after Awake, which would write the amount back into the cleared text. DailyBonusCtrl
// keeps this order by filling its row a second after its own Start.
void DayItem::SetToHasGet() {
    if (money) money->text.clear();
    Show(image, false);
    Show(hasImage, true);
}

void DayItem::ShowAnimate() {
    if (day) {
        day->text = "TODAY";
        day->color = engine::Color::white();
    }
    Invoke("PlayGetCoins", 1.0f);
}

void DayItem::PlayGetCoins() {
    // Written again whatever hideMoney says, so an amount hidden since Awake appears at the moment
    // it is taken: coins = 50 shows "+50".
    if (money) money->text = "+" + std::to_string(coins);
    Show(image, false);
    Show(hasImage, true);
    if (showAnimator) showAnimator->SetTrigger("GetCoins");
    if (getCoinsAudio && getCoinsAudio->clip) getCoinsAudio->Play();
}

void DayItem::Describe(engine::TypeBuilder<DayItem>& t) {
    t.Base<engine::Script>();
    t.Field("day", &DayItem::day);
    t.Field("image", &DayItem::image);
    t.Field("hasImage", &DayItem::hasImage);
    t.Field("money", &DayItem::money);
    t.Field("coins", &DayItem::coins);
    t.Field("hideMoney", &DayItem::hideMoney);
    t.Field("showAnimator", &DayItem::showAnimator);
    t.Field("sound", &DayItem::sound);
    t.Method("SetToHasGet", &DayItem::SetToHasGet);
    t.Method("ShowAnimate", &DayItem::ShowAnimate);
    t.Method("PlayGetCoins", &DayItem::PlayGetCoins);
    t.Method("SetToNoGet", &DayItem::SetToNoGet);
}
