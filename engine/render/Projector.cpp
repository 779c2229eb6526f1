/*
 * Registers a projector with the render system when it is enabled, unregisters it when disabled,
 * and describes its settings for reflection.
 */
#include "engine/render/Projector.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

void Projector::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Register(*this);
}

void Projector::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

// Field names are strings separate from the members, so renaming a member does not rename its
// field. The slot number is not described, as it belongs to the registration rather than the
// settings.
void Projector::Describe(TypeBuilder<Projector>& t) {
    t.Base<Behaviour>();
    t.Field("nearClipPlane", &Projector::nearClipPlane);
    t.Field("farClipPlane", &Projector::farClipPlane);
    t.Field("fieldOfView", &Projector::fieldOfView);
    t.Field("aspectRatio", &Projector::aspectRatio);
    t.Field("orthographic", &Projector::orthographic);
    t.Field("orthographicSize", &Projector::orthographicSize);
    t.Field("material", &Projector::material);
    t.Field("ignoreLayers", &Projector::ignoreLayers);
}

}  // namespace engine
