#pragma once
// Building blocks for UI tests: a world with the UI types registered, and objects with rects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine::uitest {

inline RectTransform* MakeRect(const std::string& name, Transform* parent = nullptr, Vector2 size = {100, 100}) {
    GameObject* g = GameObject::Create(name);
    auto* rt = g->AddComponent<RectTransform>();
    if (parent) rt->SetParent(parent, false);
    rt->SetSizeDelta(size);
    return rt;
}

// A rect stretched over its parent, at (x, y) from the parent's bottom-left corner with this size.
inline RectTransform* MakeBox(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    RectTransform* rt = MakeRect(name, parent, {w, h});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

class UiTest : public ::testing::Test {
protected:
    UiTest() { RegisterUiTypes(TypeRegistry::Global()); }

    // A screen-space canvas over the default 1280x720 screen.
    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<RectTransform>();
        auto* canvas = g->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    TestWorld tw;
};

}  // namespace engine::uitest
