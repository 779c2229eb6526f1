#pragma once
// Gives a scroll bar a handle the finger can hold: the bar's own handle is hidden and a copy
// follows the bar's value, or, while held, sets it; an invisible, wider touch area around the
// bar makes it easy to hit.
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine

class ScrollbarAdjust : public engine::Script,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr const char* kExpandAreaName = "ExpandScrollArea";

    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::ScrollRect> scrollRect;  // not used
    engine::Ref<engine::RectTransform> scrollBarRect;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> targetCloneHandle;
    engine::Vector2 targetAnchorPosition;
    engine::Ref<engine::RectTransform> expandArea;
    float expandScrollBarAreaValue = 1.0f;
    bool drag = false;

    // The set-up when the component is attached: the bar on this object, its handle and rectangle.
    void FindReferences();

    float OffsetPercent() const;
    // The bar value that puts the handle's centre `offset` from the bar's centre.
    float OffsetValue(float offset, float length) const;
    float MaxOffsetValue() const;
    void ClampHandle();
    void UpDateScrollRect() {}

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ScrollbarAdjust>& t);

private:
    bool Vertical() const;
    float HandleSize() const;
    void LayOutCopy();
    void MoveCopyTo(const engine::PointerEventData& eventData);
};
