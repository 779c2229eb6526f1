/*
 * Keeps a flat list of graphics and a list of running fades. Each graphic stores its own slot, so
 * adding and removing need no search, and both renew the version that makes HitRectCache rebuild.
 * A hook in the Animate phase steps the fades and relists the unfinished ones.
 */
#include "engine/ui/graphics/GraphicRegistry.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

GraphicRegistry::GraphicRegistry(World& world) : world_(world) {
    hook_ = world.AddHook(FramePhase::Animate, [this] { AdvanceFades(); }, 10);
}

GraphicRegistry::~GraphicRegistry() {
    world_.RemoveHook(hook_);
    for (Graphic* g : graphics_) g->registrySlot_ = -1;
}

void GraphicRegistry::Add(Graphic* graphic) {
    if (graphic->registrySlot_ >= 0) return;
    graphic->registrySlot_ = static_cast<long>(graphics_.size());
    graphics_.push_back(graphic);
    ++version_;
}

void GraphicRegistry::Remove(Graphic* graphic) {
    long slot = graphic->registrySlot_;
    if (slot < 0 || slot >= static_cast<long>(graphics_.size()) || graphics_[slot] != graphic) return;
    // Swap with the last: the order of the list carries no meaning.
    Graphic* last = graphics_.back();
    graphics_[slot] = last;
    // If the graphic is itself the last one, this writes its old slot back, so the reset to -1
    // must come after.
    last->registrySlot_ = slot;
    graphics_.pop_back();
    graphic->registrySlot_ = -1;
    ++version_;
}

void GraphicRegistry::StartFading(Graphic* graphic) {
    for (auto& f : fading_)
        if (f.get() == graphic) return;
    fading_.emplace_back(graphic);
}

void GraphicRegistry::AdvanceFades() {
    if (fading_.empty()) return;
    // StartFading appends to fading_, so the pass walks a copy.
    auto list = fading_;
    fading_.clear();
    for (auto& ref : list) {
        Graphic* g = ref.get();
        // A fade restarted from inside a pass is listed again already.
        if (g && g->AdvanceFade(Time::deltaTime, Time::unscaledDeltaTime)) StartFading(g);
    }
}

}  // namespace engine
