#pragma once
// A loaded scene: its name, build index and ordered root objects.
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = true;
    std::vector<GameObject*> roots;  // in order

    int rootCount() const { return static_cast<int>(roots.size()); }
};

}  // namespace engine
