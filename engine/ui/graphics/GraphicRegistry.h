#pragma once
// The enabled graphics of a world, for pointer ray casts, and the tint fades in progress, which
// it advances once a frame with the tweens.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class World;

class GraphicRegistry {
public:
    explicit GraphicRegistry(World& world);
    ~GraphicRegistry();
    GraphicRegistry(const GraphicRegistry&) = delete;
    GraphicRegistry& operator=(const GraphicRegistry&) = delete;

    void Add(Graphic* graphic);
    void Remove(Graphic* graphic);
    // In no particular order; entries may be null (removed during a pass).
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    // Renewed by every Add and Remove.
    unsigned version() const { return version_; }

    void StartFading(Graphic* graphic);

private:
    void AdvanceFades();

    World& world_;
    int hook_ = 0;
    std::vector<Graphic*> graphics_;
    unsigned version_ = 0;
    std::vector<Ref<Graphic>> fading_;
};

}  // namespace engine
