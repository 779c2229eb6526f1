#pragma once
// The scene names a test page's scene switchers offer.
#include <string>
#include <vector>

#include "engine/core/Script.h"

class SceneLoadingList : public engine::Script {
public:
    std::vector<std::string> sceneList;

    static void Describe(engine::TypeBuilder<SceneLoadingList>& t);
};
