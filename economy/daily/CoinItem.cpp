/*
 * Shows a coin day's claim while the payment itself is handled elsewhere. Int has to run first,
 * since it finds the flying labels and creates the sound source; without it callbacks run at once
 * and no sound plays. Both claim methods pass their callback through AfterLabel.
 */
#include "economy/daily/CoinItem.h"

#include "core/sound/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tween/Tweens.h"
#include "ui/rewards/GetRewardAnim.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
// Null when the text is unset or carries no animation; AfterLabel accepts that.
GetRewardAnim* LabelOn(const engine::Ref<engine::Text>& text) {
    return text ? text->gameObject()->GetComponent<GetRewardAnim>() : nullptr;
}
}  // namespace

// Adds a new audio source on every call, so call it once per item.
void CoinItem::Int() {
    nomalRewardAnim = LabelOn(nomalReward);
    ADsRewardAnim = LabelOn(ADReward);
    Show(hasGotRewardShow, false);
    Show(ADRewardShow, false);
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    source->clip = sound;
    SoundSetting::AdditionSoundAudio(source, false);
    getRewardsAudio = source;
}

// The label flies for its animation time (real time); the callback only follows the animation:
// the reward itself was paid and stored when it was claimed.
void CoinItem::AfterLabel(GetRewardAnim* label, std::function<void()> callBack) {
    if (!label) {
        if (callBack) callBack();
        return;
    }
    label->PlayAnim();
    // The callback is dropped if the item is destroyed during the flight, so nothing that must
    // happen may depend on it.
    engine::Ref<CoinItem> self(this);
    kits::Tweens::DelayedCall(label->animTime, [self, callBack = std::move(callBack)] {
        if (self && callBack) callBack();
    }).SetOwner(this);
}

void CoinItem::GetNomalReward(std::function<void()> callBack) {
    SetTodayChoosed();
    // Does nothing in this class, whose override is empty, but a derived class may use it.
    SetGetNomalReward(false);
    AfterLabel(nomalRewardAnim.get(), std::move(callBack));
}

void CoinItem::GetADsReward(std::function<void()> callBack) { AfterLabel(ADsRewardAnim.get(), std::move(callBack)); }

void CoinItem::SetWatchAds() { Show(ADRewardShow, true); }

void CoinItem::SetToHasGet() {
    Show(hasGotRewardShow, true);
    Show(ADRewardShow, false);
}

void CoinItem::SetTodayChoosed() {
    if (dayText) dayText->text = "Today";
}

void CoinItem::InvokeRewardEvent(bool nomalRewardPaid, bool watchAdsRewardPaid) {
    // The base handles the event first; a missing source or clip only leaves out the sound.
    OneDayItem::InvokeRewardEvent(nomalRewardPaid, watchAdsRewardPaid);
    if (getRewardsAudio && getRewardsAudio->clip) getRewardsAudio->Play();
}

void CoinItem::Describe(engine::TypeBuilder<CoinItem>& t) {
    t.Base<OneDayItem>();
    t.Field("ADRewardShow", &CoinItem::ADRewardShow);
    t.Field("hasGotRewardShow", &CoinItem::hasGotRewardShow);
    t.Field("sound", &CoinItem::sound);
    t.Field("nomalReward", &CoinItem::nomalReward);
    t.Field("ADReward", &CoinItem::ADReward);
    t.Field("icon", &CoinItem::icon);
    t.Field("dayText", &CoinItem::dayText);
}
