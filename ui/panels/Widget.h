#pragma once
// A panel of the panel stack: knows its id, pool and dialog flags, shows and hides itself with
// its own tween (the panel tween on its object) and any further tweens, raises OnShow / OnHide
// first, and gates its interactivity through the canvas group every panel carries (added when
// the panel wakes if the template has none). Screen panels derive from it and replace OnCreate.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "ui/panels/IWidget.h"
#include "ui/widget/UITween.h"

namespace engine {
class CanvasGroup;
}

namespace Norvik::Widget {

using WidgetEvent = engine::Event;

class Widget : public engine::Script, public IWidget {
public:
    WidgetName m_id = WidgetName::None;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Ref<UITween> m_tween;
    std::vector<engine::Ref<UITween>> uiTweenList;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    WidgetName Id() const final { return m_id; }
    void SetId(WidgetName id) final { m_id = id; }
    bool IsActive() const final { return m_isActive; }
    void SetIsActive(bool active) final { m_isActive = active; }
    bool IsPoolOnLoad() const final { return m_isPool; }
    void SetIsPoolOnLoad(bool pooled) final { m_isPool = pooled; }
    bool IsDialogWidget() const { return m_isDialog; }
    void SetIsDialogWidget(bool dialog) { m_isDialog = dialog; }

    // The own tween, looked up on first use when the creation step did not keep one.
    UITween* UITweens();
    void SetUITweens(UITween* tween) { m_tween = tween; }
    // Logs a request for one when the object has no canvas group.
    engine::CanvasGroup* CanvasGroup();

    void Init() override {}
    void Show(bool IsPlayTween) final;
    void Hide(bool IsPlayTween) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }
    void UpdateWidget() override {}
    void DestroyWidget() override;

    // What the completion of the hide now running does, in place of deactivating the panel. A
    // later Show cancels it, so a panel shown again while it was leaving stays up.
    void SetHideCompletion(std::function<void()> completion);

    void Awake() final;

    static void Describe(engine::TypeBuilder<Widget>& t);

protected:
    // The creation step: keeps the tween on the panel's own object.
    virtual void OnCreate();

private:
    std::uint64_t showCount_ = 0;
};

}  // namespace Norvik::Widget
