#pragma once
// Swaps materials on every renderer that a renderer condition's selection holds: each slot that
// holds oldMaterials[i] gets newMaterials[i], pair after pair.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/render/Material.h"
#include "tools/selection/SelectorRendererCondition.h"

class MaterialReplace : public engine::Script {
public:
    engine::Ref<SelectorRendererCondition> selector;
    std::vector<std::shared_ptr<engine::Material>> oldMaterials;
    std::vector<std::shared_ptr<engine::Material>> newMaterials;

    void Awake() override;
    void Reset();
    void Replace();

    static void Describe(engine::TypeBuilder<MaterialReplace>& t);
};

// Marks an object that holds several template tools; it has no behaviour.
class MultiplePrefabsManager : public engine::Script {
public:
    static void Describe(engine::TypeBuilder<MultiplePrefabsManager>& t);
};
