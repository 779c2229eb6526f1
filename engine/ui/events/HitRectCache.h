#pragma once
// The ray-cast targets' rects as the pointer's hit test sees them, in one flat array, so a
// moving pointer over a still screen tests a few numbers per graphic instead of walking every
// graphic's object and transform. The array is made again when a graphic comes or goes, the
// hierarchy changes, any rect transform moves or resizes, or something above the top rect
// transforms (a plain transform holding a canvas) moves them.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Graphic;
class GraphicRegistry;
class Transform;
class World;

class HitRectCache {
public:
    // The registry's graphics whose rect may hold `p`, in registry order: every one that the
    // flat screen-rect test would find, and every one that test can't judge (turned, or
    // placed by something other than rect transforms). Null entries are skipped.
    template <class F>
    void ForEachCandidate(const World& world, const GraphicRegistry& registry, Vector2 p, F&& f) {
        if (!Valid(world, registry)) Rebuild(world, registry);
        for (const Entry& e : entries_) {
            if (e.exact && !e.rect.Contains(Vector2((p.x - e.tx) / e.sx, (p.y - e.ty) / e.sy))) continue;
            f(e.graphic);
        }
    }

private:
    struct Entry {
        Graphic* graphic;
        float sx, sy, tx, ty;  // the flat matrix: screen = local * s + t
        Rect rect;
        bool exact;
    };
    struct Top {
        const Transform* transform;
        unsigned long long stamp;
    };
    bool Valid(const World& world, const GraphicRegistry& registry) const;
    void Rebuild(const World& world, const GraphicRegistry& registry);

    std::vector<Entry> entries_;
    std::vector<Top> tops_;  // the top rect transform of each run of entries, with its stamp
    bool built_ = false;
    unsigned registryVersion_ = 0;
    unsigned hierarchyVersion_ = 0;
    unsigned long long layoutGeneration_ = 0;
};

}  // namespace engine
