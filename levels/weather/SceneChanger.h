#pragma once
// The weather of the driving scene: applies the preset the level screen settled for the current
// level (sky tint, ambient sky colour, water horizon, sun light, rain) shortly after the scene
// opens, and sets the sky's exposure for the normal and snow looks. The level rule reads the
// applied preset and the rain object (the rain is hidden in tunnels).
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "levels/weather/WeatherData.h"

namespace engine {
class GameObject;
class Light;
class Material;
}  // namespace engine

class SceneChanger : public engine::Script {
public:
    static constexpr float kInitDelay = 0.1f;
    static constexpr float kNormalExposure = 1.73f;
    static constexpr float kSmallSnowExposure = 1.15f;
    static constexpr float kBigSnowExposure = 0.83f;

    std::shared_ptr<engine::Material> sky;
    engine::Ref<engine::GameObject> rain;
    std::shared_ptr<engine::Material> water;
    std::vector<WeatherData> weatherList;
    engine::Ref<engine::Light> light;
    int nowWeaher = 0;

    // A scene names its sky through `sky`: the render settings take it when they have none.
    void Awake() override;
    void Init();

    void FreashScene();
    // Applies preset `index`; an index outside the list is brought into it, with a log line.
    void ApplyWeather(int index);
    void SetWeather1() { ApplyWeather(0); }
    void SetWeather2() { ApplyWeather(1); }
    void SetWeather3() { ApplyWeather(2); }
    void SetWeather4() { ApplyWeather(3); }
    // Set-up actions: the scene's current look becomes preset `index` (its rain flag kept).
    void StoreWeather(int index);
    void GetWeather1() { StoreWeather(0); }
    void GetWeather2() { StoreWeather(1); }
    void GetWeather3() { StoreWeather(2); }
    void GetWeather4() { StoreWeather(3); }

    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();

    static void Describe(engine::TypeBuilder<SceneChanger>& t);
};
