#pragma once
// A paged strip dragged by the finger one page (one car) at a time: while dragging, the page
// under the content's offset is the current one; at the end of a drag it reports that page by
// message, then a quick last flick on the same page turns one page; between drags the content
// glides to its page.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/paging/PageSelect.h"

namespace engine {
class RectTransform;
}

class CarButtonDrag : public PageSelect,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> rectTransfrom;
    bool moveX = true;
    bool moveY = false;
    bool fixLimit = false;
    float moveScale = 3.0f;
    float screenScale = 1.0f;
    float moveSpeed = 5.0f;
    float movePageByDragSpeed = 50.0f;
    float pageDistance = 1280.0f;
    engine::Vector2 oldAnchoredPosition;
    engine::Vector2 oldPosition;
    engine::Vector2 vec;
    engine::Vector2 _movePosition;
    int oldPage = 0;
    bool draging = false;
    std::string dragEndMessageName = "DragEnd";
    bool useMessageToParents = false;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void SendDragEnd();

    // The drag itself, from the pointer's step, for callers without an event.
    void DragBy(engine::Vector2 step, bool dragging = true);
    void EndDrag();

    static void Describe(engine::TypeBuilder<CarButtonDrag>& t);

private:
    void ClampPage();
};
