#pragma once
// Places a TerrainData in the world with its base corner at the object's position (terrains are
// neither turned nor scaled).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material;
class TerrainData;

class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData;
    std::shared_ptr<Material> materialTemplate;
    bool drawTreesAndFoliage = true;
    float treeDistance = 5000.0f;
    float detailObjectDistance = 80.0f;

    // The first enabled terrain, or null.
    static Terrain* activeTerrain();
    static std::vector<Terrain*> activeTerrains();

    Vector3 GetPosition() const;
    // Height of the ground under the world position, measured from the terrain's base (not
    // from world zero); positions off the terrain take the nearest edge. 0 without data.
    float SampleHeight(const Vector3& worldPosition) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Terrain>& t);

private:
    friend class RenderSystem;
    int systemSlot_ = -1;
};

}  // namespace engine
