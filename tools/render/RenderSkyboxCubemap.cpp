/*
 * RenderCubemap does the work, either called as an action or from Update while
 * useRealtimeReflection is on. It makes the texture on first use, reuses it on later renders, and
 * then assigns it to the listed materials. The texture is shared with them through a shared_ptr.
 */
#include "tools/render/RenderSkyboxCubemap.h"

#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"

void RenderSkyboxCubemap::Update() {
    // Without a camera the action says so; every frame it would only repeat the line.
    if (useRealtimeReflection && renderCamera) RenderCubemap();
}

void RenderSkyboxCubemap::RenderCubemap() {
    if (!renderCamera) {
        engine::LogError("RenderSkyboxCubemap: " + gameObject()->name + " has no renderCamera", gameObject());
        return;
    }
    // A change of format drops this script's hold on the texture; the loop below then gives the
    // new one to the materials.
    if (cubemap && cubemap->format() != targetFormat) cubemap.reset();
    // A new size alone keeps the texture: materials may still hold it.
    if (!cubemap) cubemap = std::make_shared<engine::Cubemap>(textureSize, targetFormat, false);
    renderCamera->RenderToCubemap(*cubemap, 63);
    // Materials and property names pair up by index. An empty material slot is skipped before the
    // name check, so it causes no warning, and a missing name skips that material alone.
    for (size_t i = 0; i < targetMaterials.size(); ++i) {
        if (!targetMaterials[i]) continue;
        if (i >= targetProprotyNames.size()) {
            engine::LogWarning("RenderSkyboxCubemap: material " + std::to_string(i) + " has no property name",
                               gameObject());
            continue;
        }
        targetMaterials[i]->SetTexture(targetProprotyNames[i], cubemap);
    }
}

void RenderSkyboxCubemap::Describe(engine::TypeBuilder<RenderSkyboxCubemap>& t) {
    t.Base<engine::Script>();
    t.Field("useRealtimeReflection", &RenderSkyboxCubemap::useRealtimeReflection);
    t.Field("textureSize", &RenderSkyboxCubemap::textureSize);
    t.Field("renderCamera", &RenderSkyboxCubemap::renderCamera);
    t.Field("targetFormat", &RenderSkyboxCubemap::targetFormat);
    t.Field("targetMaterials", &RenderSkyboxCubemap::targetMaterials);
    t.Field("targetProprotyNames", &RenderSkyboxCubemap::targetProprotyNames);
    t.Method("RenderCubemap", &RenderSkyboxCubemap::RenderCubemap);
}
