/*
 * Runs a panel's showing and hiding and the step that follows a hide tween. Show and Hide raise
 * their event, then drive the panel's own tween and those in uiTweenList, and update m_isActive.
 * showCount_ ties a hide's completion to the showing it ends, so a completion overtaken by a new
 * Show is ignored.
 */
#include "ui/panels/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Norvik::Widget {

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = GetComponent<UITween>();
    return m_tween.get();
}

engine::CanvasGroup* Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!m_canvasGroup)
        engine::Log(
            "<color=red>Please attach a CanvasGroup to this widget's object: </color>" + gameObject()->name,
            this);
    return m_canvasGroup.get();
}

void Widget::Show(bool IsPlayTween) {
    ++showCount_;  // a hide still running no longer deactivates or destroys the panel
    engine::Ref<Widget> self(this);
    OnShow.Invoke();
    // An OnShow handler may destroy this panel, so the Ref is tested before any more members are
    // touched.
    if (!self) return;
    gameObject()->SetActive(true);
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) own->Show();
        for (const auto& tween : std::vector<engine::Ref<UITween>>(uiTweenList))
            if (tween) tween->Show();
    } else {
        if (own) own->SetTarget();
        for (const auto& tween : std::vector<engine::Ref<UITween>>(uiTweenList))
            if (tween) tween->SetTarget();
    }
    m_isActive = true;
    if (engine::CanvasGroup* group = CanvasGroup()) group->interactable = true;
}

void Widget::Hide(bool IsPlayTween) {
    engine::Ref<Widget> self(this);
    OnHide.Invoke();
    if (!self) return;
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) {
            // Set before own->Hide() starts, so the callback is in place when the tween ends;
            // deactivating the object right away would cut the tween off from view.
            SetHideCompletion([self] {
                if (self) self->gameObject()->SetActive(false);
            });
            own->Hide();
        }
        for (const auto& tween : std::vector<engine::Ref<UITween>>(uiTweenList))
            if (tween) tween->Hide();
    } else {
        if (own) own->SetHide();
        for (const auto& tween : std::vector<engine::Ref<UITween>>(uiTweenList))
            if (tween) tween->SetHide();
        gameObject()->SetActive(false);
    }
    // Already false while a hide tween is still playing and the object is still active.
    m_isActive = false;
}

// A hide begun at count 3 stores 3; a Show before it ends raises the count to 4, and the callback
// then does nothing. Each call overwrites OverCallBack, so the last completion set wins, and
// without an own tween the completion is dropped.
void Widget::SetHideCompletion(std::function<void()> completion) {
    UITween* own = UITweens();
    if (!own) return;
    engine::Ref<Widget> self(this);
    const std::uint64_t shownAt = showCount_;
    own->OverCallBack = [self, shownAt, completion = std::move(completion)] {
        if (self && self->showCount_ == shownAt) completion();
    };
}

void Widget::DestroyWidget() {
    engine::Destroy(gameObject());
}

void Widget::Awake() {
    // Every panel gates its interactivity through a canvas group.
    if (!GetComponent<engine::CanvasGroup>()) gameObject()->AddComponent<engine::CanvasGroup>();
    // Runs after the canvas group is in place, so OnCreate overrides can count on it.
    OnCreate();
}

void Widget::OnCreate() {
    m_tween = GetComponent<UITween>();
}

void Widget::Describe(engine::TypeBuilder<Widget>& t) {
    t.Base<engine::Script>();
    t.Field("m_id", &Widget::m_id);
    t.Field("m_isActive", &Widget::m_isActive);
    t.Field("m_isPool", &Widget::m_isPool);
    t.Field("m_isDialog", &Widget::m_isDialog);
    t.Field("m_tween", &Widget::m_tween);
    t.Field("uiTweenList", &Widget::uiTweenList);
    t.Field("OnShow", &Widget::OnShow);
    t.Field("OnHide", &Widget::OnHide);
    t.Method("SetShow", &Widget::SetShow);
    t.Method("SetHide", &Widget::SetHide);
}

}  // namespace Norvik::Widget
