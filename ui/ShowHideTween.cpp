/*
 * Moves one property of an object between its stored looks, either over time (Play) or at once
 * (Jump). Both set the isShow/isHide pair first and then share the same helpers: AnimatedProperty
 * picks the kind, AnimatedObject finds what it acts on, StageValue supplies the look, and Write or
 * MakeAnimation applies it. Play leaves the finish to TweenOver, which switches the root object
 * and chains to further names, while Jump switches the root itself. Completion reads the state
 * pair as it is then, not as it was when the animation began.
 */
#include "ui/ShowHideTween.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/RenderTweens.h"
#include "kits/tween/TransformTweens.h"
#include "kits/tween/Tweens.h"
#include "kits/tween/UiTweens.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// Unpacks a look as the type its property needs. A variant holding another type gives V{} instead
// of throwing as std::get would: a float 0.5 read as a Vector3 comes out as Vector3{}.
template <class V>
V As(const ShowHideValue& value) {
    if (const V* v = std::get_if<V>(&value)) return *v;
    return V{};
}

}  // namespace

void ShowHideTween::Show() { Play(true); }
void ShowHideTween::Hide() { Play(false); }
void ShowHideTween::SetShow() { Jump(ShowHideStage::ShowStart); }
void ShowHideTween::SetTarget() { Jump(ShowHideStage::ShowTarget); }
void ShowHideTween::SetHide() { Jump(ShowHideStage::Hide); }

// Runs a message timer and an animation side by side with the same delay. With showDelayTime 0.5,
// showTime 0.3 and one loop, the message goes out after about 0.5 seconds and TweenOver follows at
// about 0.8.
void ShowHideTween::Play(bool show) {
    // The root is switched on for a hide too, so the element stays visible while it leaves.
    if (rootTarget) rootTarget->SetActive(true);
    // Set before the hook and the early return below, so the new direction is recorded even when
    // there is nothing to animate.
    isShow = show;
    isHide = !show;
    const float delay = show ? showDelayTime : hideDelayTime;
    // Scheduled ahead of the check for something to animate, so an element that lacks the animated
    // component still sends its message.
    Schedule(delay, ignoreTimeScale, show ? &ShowHideTween::SendShowMessage : &ShowHideTween::SendHideMessage);
    if (show) OnShowScheduled();

    const ShowHideProperty property = AnimatedProperty();
    if (!AnimatedObject(property)) {  // nothing to animate, and no completion will come
        // Emptied so that lastAnimation() does not pass off an earlier run as this one.
        lastAnimation_ = {};
        return;
    }
    // The starting look is written now, not when the delay ends: a show delayed by 2 seconds waits
    // those 2 seconds at its show-start look. A relative run keeps the present value, because its
    // end is counted from there, and a derived class can make its hide begin at the present value
    // through HideStartsFromTarget.
    if (!isRelated && (show || HideStartsFromTarget()))
        Write(property, StageValue(property, show ? ShowHideStage::ShowStart : ShowHideStage::ShowTarget));
    // For a relative run this stage value is the distance to travel: from x = 10 with a target of
    // x = 5 the animation ends at x = 15, otherwise at x = 5.
    kits::Tween tween = MakeAnimation(property, StageValue(property, show ? ShowHideStage::ShowTarget : ShowHideStage::Hide),
                                      show ? showTime : hideTime);
    // Owned by this component: destroying it kills the animation without a completion.
    tween.SetDelay(delay)
        .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .SetUpdate(ignoreTimeScale)
        .SetRelative(isRelated)
        .SetOwner(this)
        .OnComplete([this] { TweenOver(); });
    // Stays true through the delay as well as the movement. With a loop count of -1 no completion
    // comes, so it remains true until a jump clears it.
    isTweening = true;
    if (show ? useShowAnmation : useHideAnmation)
        tween.SetEase(show ? showAnimationCurve : hideAnimationgCurve);
    else
        tween.SetEase(show ? showEase : hideEase);
    lastAnimation_ = tween;
}

// Applies a look within one call. The order matters: state, derived hook, stopping, writing, and
// the root last. Unlike Play, it schedules no UI message and starts no name chain of its own.
void ShowHideTween::Jump(ShowHideStage stage) {
    const bool shown = stage == ShowHideStage::ShowTarget;
    isShow = shown;
    isHide = !shown;
    // The hook below is derived code and may destroy this component. The handle then turns empty,
    // and it has to be tested before any member is used again.
    engine::Ref<ShowHideTween> self(this);
    OnJumped(stage);
    if (!self) return;
    const ShowHideProperty property = AnimatedProperty();
    if (AnimatedObject(property)) {
        // Stopping comes before writing, or an animation still running would overwrite the look on
        // its next step.
        StopAnimations(property);
        Write(property, StageValue(property, stage));
        // Cleared here and not left to TweenOver, since the run that would have got there has just
        // been stopped.
        isTweening = false;
    }
    // Outside the block above, so a jump still switches the root when the property has nothing to
    // act on.
    SetActive();
}

// With the default flags a shown state turns the root on and a hidden one turns it off. Until
// isShow or isHide is set, the root keeps whatever active state it already has.
void ShowHideTween::SetActive() {
    if (!rootTarget) return;
    if (isShow)
        rootTarget->SetActive(showActive);
    else if (isHide)
        rootTarget->SetActive(hideActive);
}

void ShowHideTween::TweenOver() {
    // The completion hook can run code that destroys this component, so the handle is checked
    // before the members below are written.
    engine::Ref<ShowHideTween> self(this);
    OnAnimationComplete();
    if (!self) return;
    // Cleared before the root is switched and the next name is played, so code run by either finds
    // this tween finished.
    isTweening = false;
    SetActive();
    // Tested a second time because switching the root can also run foreign code. The handle must
    // stay first in the condition, as useTweenOverCall may only be read while the component lives.
    if (!self || !useTweenOverCall) return;
    // The state now decides: a show that completes after a later hide runs the hide chain.
    if (isShow && !ShowOverNextIDToPlayer.empty()) {
        // At 0 the next name is played inside this completion call. At 0.2 it waits on a timer
        // owned by this component, so destroying the component during the wait drops the chain.
        if (ShowOverNextIDToPlayerDelay == 0.0f)
            ShowOverPlayNextTween();
        else
            Schedule(ShowOverNextIDToPlayerDelay, ignoreTimeScale, &ShowHideTween::ShowOverPlayNextTween);
    }
    if (isHide && !HideOverNextIDToPlayer.empty()) {
        if (HideOverNextIDToPlayerDelay == 0.0f)
            HideOverPlayNextTween();
        else
            Schedule(HideOverNextIDToPlayerDelay, ignoreTimeScale, &ShowHideTween::HideOverPlayNextTween);
    }
}

// The flag sets the direction of the next name independently of this run, so a finished show can
// hide something else. PlayName takes the name by value and keeps its own copy even if the tweens
// it plays change this field.
void ShowHideTween::ShowOverPlayNextTween() { PlayName(ShowOverNextIDToPlayer, showOverIsUseShow); }
void ShowHideTween::HideOverPlayNextTween() { PlayName(HideOverNextIDToPlayer, HideOverIsUseShow); }

// Callers pass ignoreTimeScale, the same setting the animation gets, so a message and its
// animation wait equally long. At time scale 0.5 a delay of 1 takes one real second with the flag
// set and two without it.
void ShowHideTween::Schedule(float delay, bool realTime, void (ShowHideTween::*step)()) {
    // Owned by this component, so nothing scheduled outlives it.
    kits::Tweens::DelayedCall(delay, [this, step] { (this->*step)(); }, realTime).SetOwner(this);
}

// The option makes a receiver optional, so elements without a handler for this message can use the
// tween too.
void ShowHideTween::SendShowMessage() {
    gameObject()->SendMessage("OMBRAUIShow", {}, engine::SendMessageOptions::DontRequireReceiver);
}
void ShowHideTween::SendHideMessage() {
    gameObject()->SendMessage("OMBRAUIHide", {}, engine::SendMessageOptions::DontRequireReceiver);
}

// Only a component that was found is kept. While there is none the handle stays empty and each
// call looks again, so one added later is picked up.
engine::RectTransform* ShowHideTween::GetRectTrandform() {
    if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
    return rectTransform_.get();
}

engine::Graphic* ShowHideTween::GetImage() {
    if (!graphic_) graphic_ = GetComponent<engine::Graphic>();
    return graphic_.get();
}

// Separate from GetImage because the fill amount needs an engine::Image, while the colour works on
// any engine::Graphic.
engine::Image* ShowHideTween::GetUIImage() {
    if (!image_) image_ = GetComponent<engine::Image>();
    return image_.get();
}

engine::CanvasGroup* ShowHideTween::GetCanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
    return canvasGroup_.get();
}

engine::SpriteRenderer* ShowHideTween::GetSpriteRender() const { return GetComponent<engine::SpriteRenderer>(); }

Color ShowHideTween::uIComponentColor() {
    if (isSprite) {
        engine::SpriteRenderer* sprite = GetSpriteRender();
        return sprite ? sprite->color : Color::clear();
    }
    engine::Graphic* graphic = GetImage();
    return graphic ? graphic->color : Color::clear();
}

// Without the matching component the colour is dropped silently; the warning comes from
// AnimatedObject.
void ShowHideTween::SetUIComponentColor(const Color& color) {
    if (isSprite) {
        if (engine::SpriteRenderer* sprite = GetSpriteRender()) sprite->color = color;
    } else if (engine::Graphic* graphic = GetImage()) {
        graphic->color = color;
    }
}

// Doubles as the test for whether a property can be animated: Play and Jump go on only with a
// non-null result. The choice made here must match the one in MakeAnimation, because that method
// uses the components unchecked and StopAnimations kills by the object returned here.
engine::Object* ShowHideTween::AnimatedObject(ShowHideProperty property) {
    engine::Object* found = nullptr;
    switch (property) {
        case ShowHideProperty::Position:
            if (isTransfromPosition) return transform();
            if (!(found = GetRectTrandform())) WarnMissing("a UI rectangle");
            return found;
        case ShowHideProperty::Scale:
        case ShowHideProperty::Rotation:
            return transform();
        case ShowHideProperty::RectSize:
            if (!(found = GetRectTrandform())) WarnMissing("a UI rectangle");
            return found;
        case ShowHideProperty::Color:
            if (isSprite)
                found = GetSpriteRender();
            else
                found = GetImage();
            if (!found) WarnMissing(isSprite ? "a sprite renderer" : "a UI graphic");
            return found;
        // A missing canvas group or image is an accepted set-up: the tween animates nothing.
        case ShowHideProperty::CanvasAlpha:
            return GetCanvasGroup();
        case ShowHideProperty::FillAmount:
            return GetUIImage();
        case ShowHideProperty::ColorGradient:
            // A gradient position belongs to no separate component, so this one stands in as the
            // target. It is never null, so a gradient run always goes ahead.
            return this;
        case ShowHideProperty::None:
            break;
    }
    return nullptr;
}

// Warns once in the component's life: ten shows of an element without its graphic log a single
// line.
void ShowHideTween::WarnMissing(const char* what) {
    if (warnedMissing_) return;
    warnedMissing_ = true;
    engine::LogWarning("UITween '" + tweenName + "' on '" + gameObject()->name + "' has no " + what +
                           " to animate; it does nothing",
                       this);
}

ShowHideValue ShowHideTween::StageValue(ShowHideProperty property, ShowHideStage stage) const {
    // The stated return type wraps the chosen member in the variant, so one lambda serves the
    // Vector3, Vector2 and Color looks.
    auto pick = [stage](const auto& start, const auto& target, const auto& hide) -> ShowHideValue {
        if (stage == ShowHideStage::ShowStart) return start;
        if (stage == ShowHideStage::ShowTarget) return target;
        return hide;
    };
    switch (property) {
        case ShowHideProperty::Position: return pick(showStartPosition, showTargetPosition, hidePosition);
        case ShowHideProperty::Scale: return pick(showStartScale, showTargetScale, hideScale);
        case ShowHideProperty::Rotation: return pick(showStartAngle, showTargetAngle, hideAngle);
        case ShowHideProperty::RectSize: return pick(showStartSize, showTargetSize, hideSize);
        case ShowHideProperty::Color: return pick(showStartColor, showTargetColor, hideColor);
        // This class stores no alpha, fill or gradient looks, so a derived class that animates
        // those has to override this method. Otherwise each of their stages is 0, a float as Write
        // and MakeAnimation expect for them.
        default: return 0.0f;
    }
}

// The reading side of Write: each property uses the same component and the same variant type in
// both. A missing component yields a default of that type, so the result still unpacks correctly.
ShowHideValue ShowHideTween::ReadProperty(ShowHideProperty property) {
    switch (property) {
        case ShowHideProperty::Position:
            if (isTransfromPosition) return transform()->localPosition();
            if (engine::RectTransform* rt = GetRectTrandform()) return rt->anchoredPosition3D();
            return Vector3{};
        case ShowHideProperty::Scale: return transform()->localScale();
        case ShowHideProperty::Rotation: return transform()->localEulerAngles();
        case ShowHideProperty::RectSize:
            if (engine::RectTransform* rt = GetRectTrandform()) return rt->sizeDelta();
            return Vector2{};
        case ShowHideProperty::Color: return uIComponentColor();
        case ShowHideProperty::CanvasAlpha:
            if (engine::CanvasGroup* group = GetCanvasGroup()) return group->alpha;
            return 0.0f;
        case ShowHideProperty::FillAmount:
            if (engine::Image* image = GetUIImage()) return image->fillAmount();
            return 0.0f;
        case ShowHideProperty::ColorGradient: return GradientPosition();
        case ShowHideProperty::None: break;
    }
    return 0.0f;
}

// Sets a value without animating it and skips a missing component. A value of the wrong type is
// written as that type's default, so a new property needs the same type here as in StageValue,
// ReadProperty and MakeAnimation.
void ShowHideTween::Write(ShowHideProperty property, const ShowHideValue& value) {
    switch (property) {
        case ShowHideProperty::Position:
            if (isTransfromPosition)
                transform()->SetLocalPosition(As<Vector3>(value));
            else if (engine::RectTransform* rt = GetRectTrandform())
                rt->SetAnchoredPosition3D(As<Vector3>(value));
            break;
        case ShowHideProperty::Scale: transform()->SetLocalScale(As<Vector3>(value)); break;
        case ShowHideProperty::Rotation: transform()->SetLocalEulerAngles(As<Vector3>(value)); break;
        case ShowHideProperty::RectSize:
            if (engine::RectTransform* rt = GetRectTrandform()) rt->SetSizeDelta(As<Vector2>(value));
            break;
        case ShowHideProperty::Color: SetUIComponentColor(As<Color>(value)); break;
        case ShowHideProperty::CanvasAlpha:
            if (engine::CanvasGroup* group = GetCanvasGroup()) group->alpha = As<float>(value);
            break;
        case ShowHideProperty::FillAmount:
            if (engine::Image* image = GetUIImage()) image->SetFillAmount(As<float>(value));
            break;
        case ShowHideProperty::ColorGradient: SetGradientPosition(As<float>(value)); break;
        case ShowHideProperty::None: break;
    }
}

// Takes only the end value, since the movement begins at whatever the property holds; that is why
// Play writes the starting look first. The components are passed on unchecked, so AnimatedObject
// must have returned non-null for this property.
kits::Tween ShowHideTween::MakeAnimation(ShowHideProperty property, const ShowHideValue& end, float duration) {
    switch (property) {
        case ShowHideProperty::Position:
            if (isTransfromPosition) return kits::TweenLocalMove(transform(), As<Vector3>(end), duration);
            return kits::TweenAnchorPos3D(GetRectTrandform(), As<Vector3>(end), duration);
        case ShowHideProperty::Scale: return kits::TweenScale(transform(), As<Vector3>(end), duration);
        case ShowHideProperty::Rotation:
            return kits::TweenLocalRotate(transform(), As<Vector3>(end), duration, kits::RotateMode::Fast);
        case ShowHideProperty::RectSize: return kits::TweenSizeDelta(GetRectTrandform(), As<Vector2>(end), duration);
        case ShowHideProperty::Color:
            if (isSprite) return kits::TweenColor(GetSpriteRender(), As<Color>(end), duration);
            return kits::TweenColor(GetImage(), As<Color>(end), duration);
        case ShowHideProperty::CanvasAlpha: return kits::TweenFade(GetCanvasGroup(), As<float>(end), duration);
        case ShowHideProperty::FillAmount: return kits::TweenFillAmount(GetUIImage(), As<float>(end), duration);
        // Goes through the virtual position hooks, so the derived class decides what a position
        // does. The captured this depends on Play making the component the owner of the returned
        // tween.
        case ShowHideProperty::ColorGradient:
            // Keyed by this component, so a jump stops exactly this component's gradient runs.
            return kits::Tweens::To<float>([this] { return GradientPosition(); },
                                           [this](float position) { SetGradientPosition(position); }, As<float>(end),
                                           duration)
                .SetId(static_cast<const engine::Object*>(this));
        case ShowHideProperty::None: break;
    }
    // Left for None, which Play never passes on because AnimatedObject returns null for it.
    return {};
}

void ShowHideTween::StopAnimations(ShowHideProperty property) {
    if (property == ShowHideProperty::ColorGradient) {
        // The pointer has to be cast just as in MakeAnimation's SetId, because that is the key the
        // run is found by.
        kits::Tweens::Kill(static_cast<const engine::Object*>(this));
        return;
    }
    // Every animation on that component stops, also those of other tweens on the same object.
    if (engine::Object* target = AnimatedObject(property)) kits::Tweens::Kill(static_cast<const engine::Object*>(target));
}

void ShowHideTween::Awake() {
    // No run exists yet, whatever value the described field was given.
    isTweening = false;
    GetRectTrandform();
    SetActive();
}

void ShowHideTween::Start() {
    // The two flags are independent. With both set, this component is shown first and then
    // everything registered under its name.
    if (autoPlay) Show();
    if (autoPlayThisID) PlayName(tweenName, true);
}

void ShowHideTween::OnDestroy() { lastAnimation_.Kill(); }

// The quoted names are separate from the members, so renaming a member leaves its registered name
// unchanged. The cached components, lastAnimation_ and warnedMissing_ are working state and are
// not registered.
void ShowHideTween::Describe(engine::TypeBuilder<ShowHideTween>& t) {
    t.Base<engine::Script>();
    t.Field("tweenName", &ShowHideTween::tweenName);
    t.Field("showTime", &ShowHideTween::showTime);
    t.Field("hideTime", &ShowHideTween::hideTime);
    t.Field("showDelayTime", &ShowHideTween::showDelayTime);
    t.Field("hideDelayTime", &ShowHideTween::hideDelayTime);
    t.Field("showEase", &ShowHideTween::showEase);
    t.Field("useShowAnmation", &ShowHideTween::useShowAnmation);
    t.Field("useHideAnmation", &ShowHideTween::useHideAnmation);
    t.Field("showAnimationCurve", &ShowHideTween::showAnimationCurve);
    t.Field("hideAnimationgCurve", &ShowHideTween::hideAnimationgCurve);
    t.Field("hideEase", &ShowHideTween::hideEase);
    t.Field("ignoreTimeScale", &ShowHideTween::ignoreTimeScale);
    t.Field("showLoopTime", &ShowHideTween::showLoopTime);
    t.Field("showLoopType", &ShowHideTween::showLoopType);
    t.Field("hideLoopTime", &ShowHideTween::hideLoopTime);
    t.Field("hideLoopType", &ShowHideTween::hideLoopType);
    t.Field("autoPlay", &ShowHideTween::autoPlay);
    t.Field("autoPlayThisID", &ShowHideTween::autoPlayThisID);
    t.Field("isTweening", &ShowHideTween::isTweening);
    t.Field("isRelated", &ShowHideTween::isRelated);
    t.Field("isTransfromPosition", &ShowHideTween::isTransfromPosition);
    t.Field("isSprite", &ShowHideTween::isSprite);
    // The state pair is registered beside the settings, so one of them may already be set when
    // Awake calls SetActive, and the root then follows it.
    t.Field("isShow", &ShowHideTween::isShow);
    t.Field("isHide", &ShowHideTween::isHide);
    t.Field("useTweenOverCall", &ShowHideTween::useTweenOverCall);
    t.Field("ShowOverNextIDToPlayer", &ShowHideTween::ShowOverNextIDToPlayer);
    t.Field("HideOverNextIDToPlayer", &ShowHideTween::HideOverNextIDToPlayer);
    t.Field("ShowOverNextIDToPlayerDelay", &ShowHideTween::ShowOverNextIDToPlayerDelay);
    t.Field("HideOverNextIDToPlayerDelay", &ShowHideTween::HideOverNextIDToPlayerDelay);
    t.Field("showOverIsUseShow", &ShowHideTween::showOverIsUseShow);
    t.Field("HideOverIsUseShow", &ShowHideTween::HideOverIsUseShow);
    t.Field("showStartPosition", &ShowHideTween::showStartPosition);
    t.Field("showTargetPosition", &ShowHideTween::showTargetPosition);
    t.Field("hidePosition", &ShowHideTween::hidePosition);
    t.Field("showStartAngle", &ShowHideTween::showStartAngle);
    t.Field("showTargetAngle", &ShowHideTween::showTargetAngle);
    t.Field("hideAngle", &ShowHideTween::hideAngle);
    t.Field("showStartScale", &ShowHideTween::showStartScale);
    t.Field("showTargetScale", &ShowHideTween::showTargetScale);
    t.Field("hideScale", &ShowHideTween::hideScale);
    t.Field("showStartSize", &ShowHideTween::showStartSize);
    t.Field("showTargetSize", &ShowHideTween::showTargetSize);
    t.Field("hideSize", &ShowHideTween::hideSize);
    t.Field("showStartColor", &ShowHideTween::showStartColor);
    t.Field("showTargetColor", &ShowHideTween::showTargetColor);
    t.Field("hideColor", &ShowHideTween::hideColor);
    t.Field("hideActive", &ShowHideTween::hideActive);
    t.Field("showActive", &ShowHideTween::showActive);
    t.Field("rootTarget", &ShowHideTween::rootTarget);
    // The registered methods take no arguments; Play and Jump stay private behind them.
    t.Method("Show", &ShowHideTween::Show);
    t.Method("Hide", &ShowHideTween::Hide);
    t.Method("SetShow", &ShowHideTween::SetShow);
    t.Method("SetTarget", &ShowHideTween::SetTarget);
    t.Method("SetHide", &ShowHideTween::SetHide);
}
