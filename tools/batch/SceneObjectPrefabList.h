#pragma once
// A list of object templates kept sorted by name, where a replacement is looked up by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/serialize/Template.h"

class SceneObjectPrefabList : public engine::Script {
public:
    std::vector<std::shared_ptr<engine::Template>> prefabs;

    // Drops missing and repeated entries, sorts by name and reports names that clash.
    void SortPrefabList();
    // The last entry named exactly `name`, or null.
    std::shared_ptr<engine::Template> GetPrefab(const std::string& name) const;

    static void Describe(engine::TypeBuilder<SceneObjectPrefabList>& t);
};

// Settings of swapping a scene object for a template instance, and the placement copy that puts
// the new object where the old one was.
class SceneObjectPrefabReplace : public engine::Script {
public:
    std::shared_ptr<engine::Template> targetPrefab;
    engine::Ref<SceneObjectPrefabList> prefabList;
    bool usePrefabName = false;
    bool ignoreLocalScale = false;

    static void CopyTransformInfo(engine::Transform* source, engine::Transform* target, bool usePrefabName,
                                  bool ignoreLocalScale);

    static void Describe(engine::TypeBuilder<SceneObjectPrefabReplace>& t);
};
