#include "vehicles/controls/DpadAxis.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

std::vector<engine::Ref<DpadAxis>>& DpadAxis::ItemList() {
    static std::vector<engine::Ref<DpadAxis>> items;
    return items;
}

std::vector<DpadAxis*> DpadAxis::Items() {
    std::vector<DpadAxis*> out;
    for (const auto& item : ItemList())
        if (item) out.push_back(item.get());
    return out;
}

void DpadAxis::ForceReleaseAllItems() {
    for (DpadAxis* item : Items()) item->TryForceRelease();
}

void DpadAxis::TryForceRelease() {
    float held = value();
    if (held == 0.0f) return;
    engine::LogError(gameObject()->name + ":" + AxisName + " relsease from " + std::to_string(held), this);
    ForceRelease();
}

void DpadAxis::CollectRects() {
    rects.clear();
    engine::Canvas::ForceUpdateCanvases();
    for (auto* rt : gameObject()->GetComponentsInChildren<engine::RectTransform>()) {
        auto corners = rt->GetWorldCorners();  // screen pixels on a screen-space canvas
        engine::Vector2 min{corners[0].x, corners[0].y};
        engine::Vector2 max = min;
        for (const auto& c : corners) {
            min = engine::Vector2::Min(min, {c.x, c.y});
            max = engine::Vector2::Max(max, {c.x, c.y});
        }
        rects.push_back(engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y));
    }
}

void DpadAxis::OnEnable() {
    kits::DpadButton::OnEnable();
    auto& items = ItemList();
    std::erase_if(items, [](const engine::Ref<DpadAxis>& r) { return !r; });
    if (std::none_of(items.begin(), items.end(), [this](const engine::Ref<DpadAxis>& r) { return r.get() == this; }))
        items.emplace_back(this);
}

void DpadAxis::OnDisable() {
    TryForceRelease();
    kits::DpadButton::OnDisable();
    std::erase_if(ItemList(), [this](const engine::Ref<DpadAxis>& r) { return !r || r.get() == this; });
}

void DpadAxis::Start() {
    if (rects.empty()) CollectRects();
}

void DpadAxis::Describe(engine::TypeBuilder<DpadAxis>& t) {
    t.Base<kits::DpadButton>();
    t.Field("LastFingerId", &DpadAxis::LastFingerId);
    t.Method("TryForceRelease", &DpadAxis::TryForceRelease);
    t.Method("CollectRects", &DpadAxis::CollectRects);
}
