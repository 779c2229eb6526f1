#pragma once
// Per-layer culling distances of its camera, applied when it starts. A distance of 0 or less
// means the layer is drawn out to the far clip plane.
#include <string>
#include <vector>

#include "engine/core/Script.h"

class CameraCullByDistanceWithLayer : public engine::Script {
public:
    static constexpr int kLayers = 32;
    std::vector<std::string> layerName = std::vector<std::string>(kLayers);
    std::vector<float> cullDistance = std::vector<float>(kLayers, 0.0f);

    void Start() override { ApplyConfugration(); }
    void ApplyConfugration();
    // Set-up actions: every distance to the far clip plane, or only those of 0 or less.
    void DefaultData();
    void FreashData();

    static void Describe(engine::TypeBuilder<CameraCullByDistanceWithLayer>& t);
};
