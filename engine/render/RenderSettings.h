#pragma once
// The world's ambient light, sky and fog. One per world (RenderSettings::Current()); it is also a
// plain record, so a scene file can carry its values under these field names.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Light;
class Material;
class World;
template <class T>
class TypeBuilder;

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    RenderSettings() = default;
    explicit RenderSettings(World&) {}

    // The current world's settings, made on first use.
    static RenderSettings& Current();

    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;  // its "_Tint" and "_Exposure" are set by the weather
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Ref<Light> sun;

    // The flat ambient colour is the sky colour under another name.
    Color ambientLight() const { return ambientSkyColor; }
    void SetAmbientLight(Color c) { ambientSkyColor = c; }

    static void Describe(TypeBuilder<RenderSettings>& t);
};

}  // namespace engine
