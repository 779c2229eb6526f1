#pragma once
// A snapshot part before flattening: the part and its own nested parts.
#include <memory>
#include <string>
#include <vector>

#include "core/settings/EasyPrefabsStringData.h"
#include "engine/math/Vector3.h"
#include "engine/serialize/Template.h"

struct EasyPrefabNodeDataTree {
    std::string name;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 angle{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    std::shared_ptr<engine::Template> prefabTemplate;
    std::vector<EasyPrefabsStringData> exData;
    std::vector<EasyPrefabNodeDataTree> list;
};
