#pragma once
// What makes an object show up: its materials (one per sub-mesh), shadow settings, sort order
// and world bounds. The render system tests every enabled renderer against every enabled camera
// once per frame; when a renderer comes into or goes out of all views, the object gets the
// message "OnBecameVisible" or "OnBecameInvisible" (methods registered under those names).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    // The first shared material, or null; setting it replaces the first slot (adding one if needed).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of its first material, made on first use (named "<name> (Instance)"),
    // so changing it leaves other renderers alone. Null when there is no material.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
        sharedMaterials = std::move(materials);
    }

    // World-space box around what is drawn.
    virtual Bounds bounds() const;
    // Seen by at least one enabled camera at the last frame.
    bool isVisible() const { return visible_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Renderer>& t);

protected:
    // Once per frame before the visibility test, for renderers that change by themselves (trails).
    virtual void UpdateForFrame() {}
    // True when bounds() changes only with the transform (and the rarely swapped mesh): such a
    // renderer is tested again only when it moved, when a camera changed, or when a slow sweep
    // reaches it. Others (trails, lines, skins) are tested every frame.
    virtual bool boundsFollowTransform() const { return false; }
    // A box in this object's local space carried into world space.
    Bounds LocalToWorld(const Bounds& local) const;
    // The smallest world box around a local box placed by the matrix.
    static Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

private:
    friend class RenderSystem;
    std::shared_ptr<Material> InstanceOf(size_t slot);

    std::vector<const Material*> instances_;  // per slot: the copy this renderer made, if any
    bool visible_ = false;
    // What the last visibility test found, per view (a bit each), for the box and layer it tested
    // under the views of generation `views`: an unmoved renderer under unchanged cameras is not
    // tested again.
    struct SeenCache {
        Bounds box;
        int layer = 0;
        unsigned long long views = 0;
        unsigned long long seen = 0;
    };
    SeenCache seen_;
    int systemSlot_ = -1;
    int restlessSlot_ = -1;  // in the render system's list of renderers tested every frame
};

}  // namespace engine
