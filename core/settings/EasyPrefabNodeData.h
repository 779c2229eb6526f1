#pragma once
// One part of a snapshot of nested parts, flattened depth first: what to instantiate, where under
// which parent (by depth), and the part's settings.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/EasyPrefabsStringData.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Template.h"

struct EasyPrefabNodeData {
    std::string name;
    engine::Vector3 position{0, 0, 0};  // local
    engine::Vector3 angle{0, 0, 0};     // local Euler angles, degrees
    engine::Vector3 scale{1, 1, 1};     // local
    int depth = 0;                      // 0 for a direct child of the root
    std::shared_ptr<engine::Template> prefabTemplate;  // "template" in data
    std::vector<EasyPrefabsStringData> exData;
    bool isFirsrOfChild = false;  // first entry of its sibling group

    static void Describe(engine::TypeBuilder<EasyPrefabNodeData>& t) {
        t.Field("name", &EasyPrefabNodeData::name);
        t.Field("position", &EasyPrefabNodeData::position);
        t.Field("angle", &EasyPrefabNodeData::angle);
        t.Field("scale", &EasyPrefabNodeData::scale);
        t.Field("depth", &EasyPrefabNodeData::depth);
        t.Field("template", &EasyPrefabNodeData::prefabTemplate);
        t.Field("exData", &EasyPrefabNodeData::exData);
        t.Field("isFirsrOfChild", &EasyPrefabNodeData::isFirsrOfChild);
    }
};
