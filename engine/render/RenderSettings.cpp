/*
 * Finds the settings that apply now and ties their members to the names they are stored under. A
 * caller gets the current world's record, or one static record when no world exists, so it always
 * has something to read and write.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/serialize/AssetCodec.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    // Without a world (a tool, a test of plain data) the settings still have somewhere to live.
    static RenderSettings detached;
    // The static record is shared by every caller without a world and keeps its values between
    // them; nothing here copies it into a world made later.
    World* world = World::TryCurrent();
    return world ? world->GetSystem<RenderSettings>() : detached;
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& t) {
    t.Field("ambientMode", &RenderSettings::ambientMode);
    t.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
    // This goes through a getter and setter because no such member exists. Both land in
    // ambientSkyColor, so if a record sets both names, the one applied last wins.
    t.Property("ambientLight", &RenderSettings::ambientLight, &RenderSettings::SetAmbientLight);
    t.Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
    t.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
    t.Field("ambientIntensity", &RenderSettings::ambientIntensity);
    t.Field("skybox", &RenderSettings::skybox);
    t.Field("fog", &RenderSettings::fog);
    t.Field("fogColor", &RenderSettings::fogColor);
    t.Field("fogDensity", &RenderSettings::fogDensity);
    t.Field("fogMode", &RenderSettings::fogMode);
    t.Field("fogStartDistance", &RenderSettings::fogStartDistance);
    t.Field("fogEndDistance", &RenderSettings::fogEndDistance);
    t.Field("sun", &RenderSettings::sun);
}

}  // namespace engine
