#pragma once
// Base of everything loaded from the resource folder.
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset();

    std::string path;  // resource path it was loaded from, without extension ("Level/Level1")
    std::string name;  // last segment of path ("Level1")
};

}  // namespace engine
