/*
 * Draws one level button and handles its tap. The lock state and the choice are separate: SetLock
 * and SetUnLock decide what the button displays, while SetChoosed and SetUnChoosed handle the
 * highlight. Icons share no pointer to each other; a tapped icon posts "SetUnChoosed", which every
 * started icon observes, and then highlights itself. level and starCount must be set before
 * SetUnLock, which reads both.
 */
#include "levels/selection/LevelIcon.h"

#include "core/Main.h"
#include "core/records/UserData.h"
#include "core/sound/SoundSetting.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Sprite.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/notify/NotificationCenter.h"
#include "levels/rule/LevelSeams.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

void LevelIcon::Start() {
    SetUnChoosed();
    kits::NotificationCenter::DefaultCenter().AddObserver(this, "SetUnChoosed");
}

void LevelIcon::OnDestroy() {
    // Pairs with the AddObserver in Start, so the center does not keep a destroyed icon as an
    // observer.
    kits::NotificationCenter::DefaultCenter().RemoveObserver(this);
}

void LevelIcon::StopBackgroundTweens() {
    if (bgImage) kits::Tweens::Kill(static_cast<const engine::Object*>(bgImage.get()));
}

void LevelIcon::SetUnChoosed() {
    if (bgquan) bgquan->gameObject()->SetActive(false);
    if (bgImage) {
        bgImage->sprite = nomalbgSprite;
        bgImage->SetNativeSize();
        // The pulse from SetChoosed loops without end, so it has to be stopped before the color is
        // reset, or it would go on tinting the image.
        StopBackgroundTweens();
        bgImage->color = engine::Color::white();
    }
    choosed = false;
}

void LevelIcon::SetChoosed() {
    if (bgquan) bgquan->gameObject()->SetActive(true);
    if (bgImage) {
        bgImage->sprite = choosedbgSprite;
        bgImage->SetNativeSize();
        // Choosing an icon that is already chosen would otherwise lay a second pulse over the
        // first.
        StopBackgroundTweens();
        bgImage->color = engine::Color::white();
        // Swings between white and half grey, 0.6 seconds each way, until StopBackgroundTweens
        // kills it.
        kits::TweenColor(bgImage.get(), {0.5f, 0.5f, 0.5f, 1.0f}, 0.6f)
            .SetLoops(-1, kits::LoopType::Yoyo)
            .SetEase(kits::Ease::InOutSine);
        kits::TweenScale(bgImage->transform(), 1.2f, 0.2f);
    }
    choosed = true;
}

void LevelIcon::SetLock() {
    islock = true;
    if (lockimage) lockimage->SetEnabled(true);
    if (starImage) starImage->transform()->SetLocalScale({0, 0, 0});
    if (levelText) levelText->SetEnabled(false);
    if (cup) cup->SetActive(false);
}

// Shows the number and then either the stars or the cup. The cup replaces the stars once its
// animation has been recorded as shown; a three-star level seen for the first time displays its
// stars for a second before PlayGetCupAnim takes over.
void LevelIcon::SetUnLock() {
    islock = false;
    if (lockimage) lockimage->SetEnabled(false);
    if (starImage) starImage->transform()->SetLocalScale({1, 1, 1});
    if (levelText) {
        levelText->SetEnabled(true);
        levelText->text = std::to_string(level);
    }
    // The first starCount images light up: a count of 2 enables indexes 0 and 1 and disables index
    // 2.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetEnabled(static_cast<int>(i) < starCount);
    const bool cupShownBefore = engine::Prefs::GetInt(kCupShownKeyPrefix + std::to_string(level), 0) != 0;
    if (starCount != 3 || !cupShownBefore) {
        if (cup) cup->SetActive(false);
        if (starRoot) starRoot->SetActive(true);
        if (starCount == 3) Invoke("PlayGetCupAnim", 1.0f);
        return;
    }
    if (cup) cup->SetActive(true);
    if (starRoot) starRoot->SetActive(false);
}

void LevelIcon::PlayGetCupAnim() {
    // Recorded before anything is animated, so leaving the screen midway does not bring the
    // animation back next time. The key carries the level number, as in "levelShowCupAnim7".
    engine::Prefs::SetInt(kCupShownKeyPrefix + std::to_string(level), 1);
    if (!cup) return;
    cup->SetActive(true);
    // Starts hugely enlarged and shrinks to 0.44 in 0.2 seconds, so the cup seems to drop onto the
    // button.
    cup->transform()->SetLocalScale({100, 100, 100});
    // The callback runs later and holds a Ref, not a bare this, so it can tell whether the icon
    // still exists.
    engine::Ref<LevelIcon> self(this);
    kits::TweenScale(cup->transform(), 0.44f, 0.2f).SetOwner(this).OnComplete([self] {
        if (!self) return;
        SoundSetting::PlaySound("VS");
        if (self->starRoot) self->starRoot->SetActive(false);
        if (self->cup) LevelSeams::Current().PlayCelebration(self->cup->transform()->position(), self->transform());
    });
}

void LevelIcon::OnClick() {
    SoundSetting::PlaySound("Menu_Click01");
    // Placed after the sound, so a locked icon clicks but changes nothing.
    if (islock) return;
    // Must come before SetChoosed: this icon observes the notification too and would otherwise
    // clear its own highlight.
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "SetUnChoosed");
    SetChoosed();
    if (Main* main = Main::Sington())
        if (std::shared_ptr<UserData> user = main->GetUserData()) user->nowlevel = level;
    // Posted after nowlevel is written, so whoever answers can read the newly chosen level.
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "FreshTaskText");
}

// "SetUnChoosed" and "PlayGetCupAnim" are also the strings given to AddObserver and Invoke, so a
// rename has to change both sides. level and starCount are not registered and have to be set from
// code.
void LevelIcon::Describe(engine::TypeBuilder<LevelIcon>& t) {
    t.Base<engine::Script>();
    t.Field("levelText", &LevelIcon::levelText);
    t.Field("lockimage", &LevelIcon::lockimage);
    t.Field("stars", &LevelIcon::stars);
    t.Field("starImage", &LevelIcon::starImage);
    t.Field("choosedbgSprite", &LevelIcon::choosedbgSprite);
    t.Field("nomalbgSprite", &LevelIcon::nomalbgSprite);
    t.Field("bgImage", &LevelIcon::bgImage);
    t.Field("bgquan", &LevelIcon::bgquan);
    t.Field("cup", &LevelIcon::cup);
    t.Field("starRoot", &LevelIcon::starRoot);
    t.Method("SetUnChoosed", &LevelIcon::SetUnChoosed);
    t.Method("PlayGetCupAnim", &LevelIcon::PlayGetCupAnim);
    t.Method("OnClick", &LevelIcon::OnClick);
}
