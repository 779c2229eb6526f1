#include "engine/ui/events/HitRectCache.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/GraphicRegistry.h"

namespace engine {

bool HitRectCache::Valid(const World& world, const GraphicRegistry& registry) const {
    // The versions first: a destroyed top transform always renews the hierarchy's.
    if (!built_ || registryVersion_ != registry.version() || hierarchyVersion_ != world.hierarchyVersion() ||
        layoutGeneration_ != RectTransform::layoutGeneration())
        return false;
    for (const Top& top : tops_)
        if (top.transform->changeStamp() != top.stamp) return false;
    return true;
}

void HitRectCache::Rebuild(const World& world, const GraphicRegistry& registry) {
    entries_.clear();
    tops_.clear();
    for (Graphic* g : registry.graphics()) {
        if (!g) continue;
        Entry e{g, 1, 1, 0, 0, Rect(), false};
        if (RectTransform* rt = g->rectTransform()) {
            // Above the top rect transform only a transform stamp tells of a move.
            const Transform* top = rt;
            while (top->parent() && ComponentCast<RectTransform>(top->parent())) top = top->parent();
            if (std::none_of(tops_.begin(), tops_.end(), [&](const Top& t) { return t.transform == top; }))
                tops_.push_back({top, top->changeStamp()});
            const Matrix4x4& m = rt->localToWorldMatrix();
            // The same flat case, and the same arithmetic, as the hit test itself.
            e.exact = m(0, 1) == 0.0f && m(1, 0) == 0.0f && m(2, 0) == 0.0f && m(2, 1) == 0.0f && m(0, 0) != 0.0f &&
                      m(1, 1) != 0.0f;
            e.sx = m(0, 0);
            e.sy = m(1, 1);
            e.tx = m(0, 3);
            e.ty = m(1, 3);
            e.rect = rt->rect();
        }
        entries_.push_back(e);
    }
    // Reading the stamps above brought every pose up to date, so the generation is read last.
    built_ = true;
    registryVersion_ = registry.version();
    hierarchyVersion_ = world.hierarchyVersion();
    layoutGeneration_ = RectTransform::layoutGeneration();
}

}  // namespace engine
