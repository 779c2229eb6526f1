#pragma once
// Gives a map its normal or its snow look: material textures, the terrain and the snow objects.
// In the career the map decides (the first map is the snowy one); in free ride it is a coin toss.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Texture2D;
class GameObject;
class Material;
class Terrain;
class TerrainData;
}  // namespace engine

class SceneChange : public engine::Script {
public:
    static constexpr const char* kSnowScene = "scene1";

    struct ChangeTextureItem {
        std::shared_ptr<engine::Material> targetMaterial;
        std::shared_ptr<engine::Texture2D> texture;
        static void Describe(engine::TypeBuilder<ChangeTextureItem>& t);
    };
    struct weatherItem {
        std::string weatherName = "Spring";
        std::vector<ChangeTextureItem> changeTextureItem;
        std::shared_ptr<engine::TerrainData> terraindata;
        static void Describe(engine::TypeBuilder<weatherItem>& t);
    };

    engine::Ref<engine::Terrain> targetTerrain;
    std::vector<weatherItem> weathers;  // 0 normal, 1 snow
    engine::Ref<engine::GameObject> snow;

    void Start() override;
    void OnDestroy() override;

    void FreshView();
    void ChangeWeather(int weatherNumber);
    void ChangeTo1() { ChangeWeather(0); }
    void ChangeTo2() { ChangeWeather(1); }

    static void Describe(engine::TypeBuilder<SceneChange>& t);
};
