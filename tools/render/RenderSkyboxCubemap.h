#pragma once
// Renders what a camera sees all around into a cube texture and hands it to materials as their
// reflection; with useRealtimeReflection it renders again every frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/TextureFormat.h"

class RenderSkyboxCubemap : public engine::Script {
public:
    bool useRealtimeReflection = false;
    int textureSize = 128;
    engine::Ref<engine::Camera> renderCamera;
    std::shared_ptr<engine::Cubemap> cubemap;
    engine::TextureFormat targetFormat = engine::TextureFormat::RGB24;
    std::vector<std::shared_ptr<engine::Material>> targetMaterials;
    // For each material, the texture property that takes the cube texture.
    std::vector<std::string> targetProprotyNames;

    void Update() override;
    void RenderCubemap();

    static void Describe(engine::TypeBuilder<RenderSkyboxCubemap>& t);
};
