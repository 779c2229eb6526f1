/*
 * Implements what renderers have in common: material slots, a default box in the world, and
 * signing on and off with the render system. Materials start out shared; asking for material() or
 * materials() swaps a private copy into the slot, and from then on sharedMaterial() returns that
 * copy too. Subclasses override bounds() and use the box helpers here to carry a local box into
 * the world.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

// Leaves instances_ alone: the new material no longer matches the recorded copy, so the next
// material() call makes a fresh one.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
}

// The slot must be below sharedMaterials.size(); both callers see to that. The pointers in
// instances_ are only compared, never followed, and own nothing. A copy handed to another renderer
// is not in that renderer's list, so it is copied again there.
std::shared_ptr<Material> Renderer::InstanceOf(size_t slot) {
    std::shared_ptr<Material>& current = sharedMaterials[slot];
    if (!current) return nullptr;
    if (instances_.size() < sharedMaterials.size()) instances_.resize(sharedMaterials.size(), nullptr);
    if (instances_[slot] == current.get()) return current;
    auto copy = std::make_shared<Material>(*current);
    copy->name = current->name + " (Instance)";
    copy->path.clear();  // a copy is no resource: written out it would read back as the original
    current = copy;
    instances_[slot] = copy.get();
    return copy;
}

std::shared_ptr<Material> Renderer::material() {
    return sharedMaterials.empty() ? nullptr : InstanceOf(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < sharedMaterials.size(); ++i) InstanceOf(i);
    return sharedMaterials;
}

// Fallback for renderers without a shape: a box of no size at the object's position.
Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

Bounds Renderer::LocalToWorld(const Bounds& local) const {
    return TransformBounds(transform()->localToWorldMatrix(), local);
}

Bounds Renderer::TransformBounds(const Matrix4x4& m, const Bounds& local) {
    // The box's half-size along each world axis is the absolute matrix times the local half-size.
    Bounds world;
    world.center = m.MultiplyPoint3x4(local.center);
    // Absolute values keep the box from shrinking when it turns: half-size (1, 1, 1) turned 45
    // degrees about y gives about (1.41, 1, 1.41).
    for (int row = 0; row < 3; ++row)
        world.extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                             std::fabs(m(row, 2)) * local.extents.z;
    return world;
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Register(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Base<Behaviour>();
    t.Field("sharedMaterials", &Renderer::sharedMaterials);
    // Has no storage of its own; it reads and writes slot 0 of the list above.
    t.Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial);
    t.Field("shadowCastingMode", &Renderer::shadowCastingMode);
    t.Field("receiveShadows", &Renderer::receiveShadows);
    t.Field("sortingOrder", &Renderer::sortingOrder);
    t.Field("sortingLayerName", &Renderer::sortingLayerName);
}

}  // namespace engine
