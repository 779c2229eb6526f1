#pragma once
// A strip of pages the player drags sideways (or up and down). While dragging, the page is the one
// nearest the strip's position; letting go after a quick flick within a page turns one page;
// otherwise the strip glides, on game time, to the current page. Page k sits `pageDistance` × k
// before the rest position along the paging axis.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/paging/PageSelect.h"

namespace engine {
class RectTransform;
}

class SelectType1 : public PageSelect,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    bool draging = false;
    float moveScale = 3.0f;                            // strip movement per unit of finger movement
    float moveSpeed = 5.0f;                            // share of the remaining way glided per second
    float movePageByDragSpeed = 50.0f;                 // last finger movement, in pixels, that turns a page
    engine::Ref<engine::RectTransform> rectTransfrom;  // the strip
    bool moveX = true;
    bool moveY = false;
    bool fixLimit = false;  // keep the strip between the first and the last page while dragging
    float pageDistance = 1280.0f;
    engine::Vector2 vec;                  // finger movement of the last drag event
    engine::Vector2 oldAnchoredPosition;  // rest position: where page 0 sits
    int oldPage = 0;
    float screenScale = 1.0f;  // canvas units per screen pixel: 800 / screen width

    void Awake() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<SelectType1>& t);

private:
    int PageAt(float offsetAlongAxis) const;
};
