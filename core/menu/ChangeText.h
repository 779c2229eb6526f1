#pragma once
// Rotates tip texts: from a random entry, the next one every `changetime` seconds of game time,
// each fading in over half a second. No entries: nothing.
#include <string>
#include <vector>

#include "engine/core/Script.h"

namespace engine {
class Graphic;
}

class ChangeText : public engine::Script {
public:
    std::vector<std::string> strs;
    int nowIndex = 0;
    float changetime = 2.0f;

    void Change();
    void Start() override;

    // Transparent now, opaque in half a second of real time.
    static void FadeIn(engine::Graphic* graphic);

    static void Describe(engine::TypeBuilder<ChangeText>& t);
};
