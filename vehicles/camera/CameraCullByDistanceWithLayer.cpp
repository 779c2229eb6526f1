/*
 * Keeps an editable list of distances and copies it to the camera on the same object. The set-up
 * actions change only the list, so ApplyConfugration has to run after them before the camera sees
 * the new values.
 */
#include "vehicles/camera/CameraCullByDistanceWithLayer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    // A list of the wrong length from a template is padded or cut to the 32 layers.
    std::vector<float> distances = cullDistance;
    // Only the copy is resized, so the field keeps its length: 20 entries gain twelve zeros, 40
    // lose the last eight.
    distances.resize(kLayers, 0.0f);
    camera->layerCullDistances = distances;
}

void CameraCullByDistanceWithLayer::DefaultData() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    cullDistance.assign(kLayers, camera->farClipPlane);
}

void CameraCullByDistanceWithLayer::FreashData() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    // Entries added here are 0, so the loop below fills them with the far plane too.
    cullDistance.resize(kLayers, 0.0f);
    for (float& d : cullDistance)
        if (d <= 0.0f) d = camera->farClipPlane;
}

void CameraCullByDistanceWithLayer::Describe(engine::TypeBuilder<CameraCullByDistanceWithLayer>& t) {
    t.Base<engine::Script>();
    t.Field("layerName", &CameraCullByDistanceWithLayer::layerName);
    t.Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance);
    t.Method("ApplyConfugration", &CameraCullByDistanceWithLayer::ApplyConfugration);
    t.Method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData);
    t.Method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
}
