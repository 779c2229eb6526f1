#pragma once
// The shared core of the game's two show/hide tween components (the screens' UITween and the
// panel framework's Norvik::Widget::UITween): one property of the component's object animated
// between three stored looks (show start, show target, hide), the jumps straight to a look, the
// root object switched on and off with the state, the UI sound messages and the name chained on
// completion. Each derived class keeps its own registry of names, its own list of properties and
// its own events.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/AnimationCurve.h"
#include "kits/tween/Ease.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenOptions.h"
#include "ui/ShowHideProperty.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

class ShowHideTween : public engine::Script {
public:
    std::string tweenName;  // matched exactly, case included
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0.0f;  // before the animation and its message
    float hideDelayTime = 0.0f;
    kits::Ease showEase = kits::Ease::Linear;
    bool useShowAnmation = false;  // ease by showAnimationCurve instead of showEase
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    engine::AnimationCurve hideAnimationgCurve;
    kits::Ease hideEase = kits::Ease::Linear;
    bool ignoreTimeScale = true;  // animations, delays and chains keep running at time scale 0
    int showLoopTime = 1;         // -1 repeats forever (and never completes)
    kits::LoopType showLoopType = kits::LoopType::Restart;
    int hideLoopTime = 1;
    kits::LoopType hideLoopType = kits::LoopType::Restart;
    bool autoPlay = false;        // Show() when the object starts
    bool autoPlayThisID = false;  // show every component of this name when the object starts
    bool isTweening = false;
    bool isRelated = false;            // the end value is an offset from the value at the start
    bool isTransfromPosition = false;  // position moves the local position, not the anchored one
    bool isSprite = false;             // colours go to the sprite renderer, not the UI graphic
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;  // chain the names below on completion
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0.0f;
    float HideOverNextIDToPlayerDelay = 0.0f;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor = engine::Color::clear();
    engine::Color showTargetColor = engine::Color::clear();
    engine::Color hideColor = engine::Color::clear();
    bool hideActive = false;  // given to rootTarget once hidden
    bool showActive = true;   // given to rootTarget once shown
    engine::Ref<engine::GameObject> rootTarget;

    // Animate to the shown / hidden look.
    void Show();
    void Hide();
    // Jump, without animation, to the show-start (counts as hidden), show-target (shown) or hide
    // look, stopping every animation on the animated component.
    void SetShow();
    void SetTarget();
    void SetHide();

    // rootTarget's active state from the current state; nothing with neither state.
    void SetActive();
    // The completion of an animation (after its last run).
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();

    // The object's components, looked up on first use and kept while they live.
    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::Image* GetUIImage();
    engine::CanvasGroup* GetCanvasGroup();
    engine::SpriteRenderer* GetSpriteRender() const;  // looked up on every call
    // The sprite renderer's colour when isSprite, else the UI graphic's; clear without either.
    engine::Color uIComponentColor();
    void SetUIComponentColor(const engine::Color& color);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ShowHideTween>& t);

protected:
    virtual ShowHideProperty AnimatedProperty() const = 0;
    // The stored look of a property; this class knows the five shared ones.
    virtual ShowHideValue StageValue(ShowHideProperty property, ShowHideStage stage) const;
    virtual bool HideStartsFromTarget() const { return true; }
    // Called by Show() right after the UI message is scheduled.
    virtual void OnShowScheduled() {}
    // Called by a jump right after the state is set.
    virtual void OnJumped(ShowHideStage /*stage*/) {}
    // The first step of a completion.
    virtual void OnAnimationComplete() {}
    // Shows or hides every component of the derived class's registry with this name.
    virtual void PlayName(std::string name, bool show) = 0;
    // The gradient kind animates a position on a gradient that only the panel tween has.
    virtual float GradientPosition() const { return 0.0f; }
    virtual void SetGradientPosition(float /*position*/) {}

    // The property's present value (recording looks while authoring).
    ShowHideValue ReadProperty(ShowHideProperty property);
    // The animation made last; stopped when this component is destroyed.
    const kits::Tween& lastAnimation() const { return lastAnimation_; }

private:
    void Play(bool show);
    void Jump(ShowHideStage stage);
    // What the property's animations target; null when the object lacks the component.
    engine::Object* AnimatedObject(ShowHideProperty property);
    void Write(ShowHideProperty property, const ShowHideValue& value);
    kits::Tween MakeAnimation(ShowHideProperty property, const ShowHideValue& end, float duration);
    void StopAnimations(ShowHideProperty property);
    void Schedule(float delay, bool realTime, void (ShowHideTween::*step)());
    void SendShowMessage();
    void SendHideMessage();
    void WarnMissing(const char* what);

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Graphic> graphic_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    kits::Tween lastAnimation_;
    bool warnedMissing_ = false;
};
