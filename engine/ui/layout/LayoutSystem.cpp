#include "engine/ui/layout/LayoutSystem.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The enabled group on an object, if any.
LayoutGroup* GroupOn(const GameObject* g) {
    for (size_t i = 0; i < g->componentCount(); ++i)
        if (auto* group = ComponentCast<LayoutGroup>(g->componentAt(i)); group && group->isActiveAndEnabled())
            return group;
    return nullptr;
}

// A group is driven by its parent's group unless it takes itself out of that layout.
bool DrivenByParent(const LayoutGroup& group) {
    Transform* parent = group.transform()->parent();
    return parent && GroupOn(parent->gameObject()) && !LayoutUtility::IgnoresLayout(*group.gameObject());
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

// The chain of groups below `group` that it drives: children with groups of their own.
void CalculateInputs(LayoutGroup& group, int axis) {
    for (RectTransform* child : group.rectChildren())
        if (LayoutGroup* inner = GroupOn(child->gameObject())) CalculateInputs(*inner, axis);
    group.CalculateLayoutInput(axis);
}

void SetLayouts(LayoutGroup& group, int axis) {
    group.SetLayout(axis);
    for (RectTransform* child : group.rectChildren())
        if (LayoutGroup* inner = GroupOn(child->gameObject())) SetLayouts(*inner, axis);
}

// Children lists are refreshed on the horizontal input pass, which runs children first; a group
// has to know its children before it can recurse into them.
void CollectChain(LayoutGroup& group) {
    group.CalculateLayoutInput(0);
    for (RectTransform* child : group.rectChildren())
        if (LayoutGroup* inner = GroupOn(child->gameObject())) CollectChain(*inner);
}

}  // namespace

LayoutSystem::LayoutSystem(World& world) : world_(world) {
    // After input (order 0), before the EventSystem, which also asks for a rebuild first.
    hooks_[0] = world.AddHook(FramePhase::FrameStart, [this] { Rebuild(); }, 5);
    hooks_[1] = world.AddHook(FramePhase::Render, [this] { Rebuild(); }, -100);
}

LayoutSystem::~LayoutSystem() {
    for (int id : hooks_) world_.RemoveHook(id);
}

void LayoutSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
    scalersKnown_ = false;
    if (canvas->isRootCanvas()) canvas->DriveRootRect(Screen::width, Screen::height);
}

void LayoutSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
    scalersKnown_ = false;
}

void LayoutSystem::AddGroup(LayoutGroup* group) {
    if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
}

void LayoutSystem::RemoveGroup(LayoutGroup* group) { std::erase(groups_, group); }

void LayoutSystem::Rebuild() {
    if (rebuilding_) return;  // a layout step that asks for layout gets the pass in progress
    rebuilding_ = true;
    DriveCanvases();
    RunGroups();
    rebuilding_ = false;
}

void LayoutSystem::ForceRebuildLayoutImmediate(RectTransform*) {
    if (World* w = World::TryCurrent()) w->GetSystem<LayoutSystem>().Rebuild();
}

void LayoutSystem::DriveCanvases() {
    if (!scalersKnown_ || scalersVersion_ != world_.hierarchyVersion()) {
        scalers_.clear();
        for (Canvas* canvas : canvases_) scalers_.push_back(canvas->GetComponent<CanvasScaler>());
        scalersVersion_ = world_.hierarchyVersion();
        scalersKnown_ = true;
    }
    auto list = canvases_;
    auto scalers = scalers_;  // a canvas driven below may add or remove canvases
    for (size_t i = 0; i < list.size(); ++i) {
        Canvas* canvas = list[i];
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (CanvasScaler* scaler = scalers[i]; scaler && scaler->isActiveAndEnabled()) {
            canvas->SetScaleFactor(scaler->ScaleFactorFor(static_cast<float>(Screen::width),
                                                          static_cast<float>(Screen::height), Screen::dpi));
            canvas->SetReferencePixelsPerUnit(scaler->ReferencePixelsPerUnitFor());
        }
        canvas->DriveRootRect(Screen::width, Screen::height);
    }
}

void LayoutSystem::RunGroups() {
    if (groups_.empty()) return;
    std::vector<std::pair<int, LayoutGroup*>> roots;
    for (LayoutGroup* g : groups_)
        if (g->isActiveAndEnabled() && g->rectTransform() && !DrivenByParent(*g))
            roots.emplace_back(Depth(g->transform()), g);
    // Outer layouts first: a group nested under a plain child takes the size its parent gave it.
    std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, root] : roots) {
        CollectChain(*root);
        for (int axis = 0; axis < 2; ++axis) {
            CalculateInputs(*root, axis);
            SetLayouts(*root, axis);
        }
    }
}

}  // namespace engine
