#include "engine/render/Light.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Register(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

void Light::Describe(TypeBuilder<Light>& t) {
    t.Base<Behaviour>();
    // "type" names the component in a template, so the kind of light goes by another name.
    t.Field("lightType", &Light::type);
    t.Field("color", &Light::color);
    t.Field("intensity", &Light::intensity);
    t.Field("range", &Light::range);
    t.Field("spotAngle", &Light::spotAngle);
    t.Field("shadows", &Light::shadows);
    t.Field("shadowStrength", &Light::shadowStrength);
    t.Field("cullingMask", &Light::cullingMask);
}

}  // namespace engine
