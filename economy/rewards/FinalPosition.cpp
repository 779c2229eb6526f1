/*
 * Keeps a shared list of anchors that OnEnable and OnDisable maintain, and answers look-ups by
 * kind from its newest end. If Money anchors A and B are enabled in that order, B is found; once B
 * is disabled, A is found again.
 */
#include "economy/rewards/FinalPosition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

void FinalPosition::AddToList(FinalPosition* anchor) {
    if (!anchor) return;
    // Anchors of a world that went away without being disabled leave dead handles behind.
    std::erase_if(positionList_, [](const engine::Ref<FinalPosition>& r) { return !r; });
    // An anchor already listed keeps its place; it moves to the newest end only by being disabled
    // and enabled again.
    if (std::find(positionList_.begin(), positionList_.end(), anchor) == positionList_.end())
        positionList_.emplace_back(anchor);
}

void FinalPosition::RemoveFromList(FinalPosition* anchor) {
    std::erase_if(positionList_, [anchor](const engine::Ref<FinalPosition>& r) { return r.get() == anchor; });
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType type) {
    for (auto it = positionList_.rbegin(); it != positionList_.rend(); ++it)
        if (FinalPosition* anchor = it->get(); anchor && anchor->positionType == type) return anchor;
    return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
    // A registered anchor is preferred; the search by name is the fallback.
    if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform();
    engine::GameObject* window = engine::GameObject::Find("FWindow");
    return window ? window->transform() : nullptr;
}

void FinalPosition::OnEnable() {
    AddToList(this);
}

void FinalPosition::OnDisable() {
    RemoveFromList(this);
}

void FinalPosition::Describe(engine::TypeBuilder<FinalPosition>& t) {
    t.Base<engine::Script>();
    t.Field("positionType", &FinalPosition::positionType);
}
