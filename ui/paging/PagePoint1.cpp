/*
 * Builds a row of dots to match selector->maxPage and repaints it from selector->nowPage. Start
 * only schedules Creat, which replaces the dots and places them through LayOut. Update then sets
 * the sprites each frame and, if freashPositionInRuntime is set, lays the row out again first.
 */
#include "ui/paging/PagePoint1.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/paging/PageSelect.h"

void PagePoint1::Start() {
    points.clear();
    Invoke("Creat", 0.1f);
}

// Old dot objects are destroyed before the list is cleared, because the list holds the handles to
// them; a second call therefore replaces the row instead of adding to it.
void PagePoint1::Creat() {
    for (const engine::Ref<engine::Image>& dot : points)
        if (dot) engine::Destroy(dot->gameObject());
    points.clear();
    if (!selector) return;
    for (int i = 0; i < selector->maxPage; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("point" + std::to_string(i));
        auto* rect = dot->AddComponent<engine::RectTransform>();
        rect->SetParent(transform(), false);
        rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        rect->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        points.emplace_back(dot->AddComponent<engine::Image>());
    }
    LayOut();
}

// Dot i sits i steps from positionOffset: with the default distances of 10 and 0, dot 3 is 30
// units along x from it.
void PagePoint1::LayOut() {
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Image* dot = points[i].get();
        if (!dot) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(dot->transform()))
            rect->SetAnchoredPosition(
                engine::Vector2(xDistance * static_cast<float>(i), yDistance * static_cast<float>(i)) +
                positionOffset);
    }
}

void PagePoint1::Update() {
    if (freashPositionInRuntime) LayOut();
    // An empty list would make last -1, and std::clamp requires its low bound not to exceed its
    // high one.
    if (points.empty()) return;
    for (const engine::Ref<engine::Image>& dot : points) {
        if (!dot) continue;
        dot->sprite = noChoosePoint;
        dot->SetNativeSize();
    }
    // A page set from outside beyond the dots marks the nearest end rather than nothing.
    const int last = static_cast<int>(points.size()) - 1;
    // With five dots, page 7 marks dot 4 and page -2 marks dot 0.
    const int page = selector ? std::clamp(selector->nowPage, 0, last) : 0;
    if (engine::Image* chosen = points[page].get()) {
        chosen->sprite = choosePoint;
        chosen->SetNativeSize();
    }
}

void PagePoint1::Describe(engine::TypeBuilder<PagePoint1>& t) {
    t.Base<engine::Script>();
    t.Field("choosePoint", &PagePoint1::choosePoint);
    t.Field("noChoosePoint", &PagePoint1::noChoosePoint);
    t.Field("points", &PagePoint1::points);
    t.Field("xDistance", &PagePoint1::xDistance);
    t.Field("yDistance", &PagePoint1::yDistance);
    t.Field("positionOffset", &PagePoint1::positionOffset);
    t.Field("selector", &PagePoint1::selector);
    t.Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime);
    t.Method("Creat", &PagePoint1::Creat);
}
