#pragma once
// Keeps renderers by their shared materials: how many slots, which materials, the textures and
// shaders those materials use.
#include <memory>

#include "engine/render/Material.h"
#include "engine/resources/Texture2D.h"
#include "tools/selection/SelectorCondition.h"

class SelectorRendererCondition : public SelectorCondition {
public:
    bool requireSingleMatetrial = false;
    bool requireMultiMatetrial = false;
    std::vector<std::shared_ptr<engine::Material>> exceptMaterials;
    std::vector<std::shared_ptr<engine::Material>> expectMaterials;
    std::vector<std::shared_ptr<engine::Texture2D>> exceptTextures;
    std::vector<std::shared_ptr<engine::Texture2D>> expectTextures;
    std::string texturePropertyName = "_MainTex";
    // Shaders by name, as materials name them.
    std::vector<std::string> exceptShaders;
    std::vector<std::string> expectShaders;

    void Reset() override;
    void CullResult() override;

    static void Describe(engine::TypeBuilder<SelectorRendererCondition>& t);
};
