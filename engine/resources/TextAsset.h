#pragma once
// A text or raw-bytes file from the resource folder (.json, .txt, .bytes, .csv).
#include <string>

#include "engine/resources/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    std::string text;  // the file's bytes unchanged; .bytes files may hold anything
};

}  // namespace engine
