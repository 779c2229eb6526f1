/*
 * Carries weather presets between weatherList and the live scene in both directions. After Awake
 * and a short delay, FreashScene looks up the current level's record and ApplyWeather writes the
 * chosen preset to the render settings, water, light and rain; StoreWeather reads the colours and
 * light back into a preset. The exposure setters are separate: no preset holds an exposure, so
 * applying weather leaves it alone. Materials and objects that are not assigned are skipped.
 */
#include "levels/weather/SceneChanger.h"

#include <string>

#include "core/Main.h"
#include "core/records/LevelData.h"
#include "core/records/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

// Defined here because the WeatherData header only declares TypeBuilder, and these calls need the
// full type.
void WeatherData::Describe(engine::TypeBuilder<WeatherData>& t) {
    t.Field("skyBoxColor", &WeatherData::skyBoxColor);
    t.Field("skyColor", &WeatherData::skyColor);
    t.Field("waterColor", &WeatherData::waterColor);
    t.Field("lightColor", &WeatherData::lightColor);
    t.Field("lightValue", &WeatherData::lightValue);
    t.Field("rain", &WeatherData::rain);
}

void SceneChanger::Awake() {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    // Must come before any tint is applied, since ApplyWeather tints only the render settings'
    // skybox; one the scene already has is kept.
    if (!settings.skybox && sky) settings.skybox = sky;
    // Init is named by string, so renaming the method means changing this text and its entry in
    // Describe.
    Invoke("Init", kInitDelay);
}

void SceneChanger::Init() {
    FreashScene();
}

void SceneChanger::FreashScene() {
    Main* main = Main::Sington();
    std::shared_ptr<UserData> user = main ? main->GetUserData() : nullptr;
    // Any missing link, be it Main, the user or the level record, ends up as a null level and the
    // one warning below.
    std::shared_ptr<LevelData> level = user ? main->GetNowLevelData(user->nowlevel) : nullptr;
    if (!level) {
        engine::LogWarning("SceneChanger: no record of the current level; the weather stays as the scene has it", this);
        return;
    }
    ApplyWeather(level->weatherSave);
}

void SceneChanger::ApplyWeather(int index) {
    if (weatherList.empty()) {
        engine::LogWarning("SceneChanger: no weather presets; the weather stays as the scene has it", this);
        return;
    }
    const int last = static_cast<int>(weatherList.size()) - 1;
    // With four presets, -2 uses 0 and 7 uses 3. The empty list is turned away earlier, as last
    // would be -1 there.
    if (index < 0 || index > last) {
        const int used = index < 0 ? 0 : last;
        engine::LogWarning("SceneChanger: weather " + std::to_string(index) + " is not one of the " +
                               std::to_string(weatherList.size()) + " presets; using " + std::to_string(used),
                           this);
        index = used;
    }
    const WeatherData& preset = weatherList[static_cast<size_t>(index)];
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    if (settings.skybox) settings.skybox->SetColor("_Tint", preset.skyBoxColor);
    settings.ambientSkyColor = preset.skyColor;
    if (water) water->SetColor("_horizonColor", preset.waterColor);
    if (light) {
        light->color = preset.lightColor;
        light->intensity = preset.lightValue;
    }
    if (rain && rain->activeSelf() != preset.rain) rain->SetActive(preset.rain);
    // Holds the index really used, so it is valid in the list even after a request outside it.
    nowWeaher = index;
}

void SceneChanger::StoreWeather(int index) {
    if (index < 0) return;
    // Storing at 3 in a list of one grows it to four; entries 1 and 2 get default values, white
    // with no rain. The reference is taken after this, as growing may move the entries.
    if (static_cast<size_t>(index) >= weatherList.size()) weatherList.resize(static_cast<size_t>(index) + 1);
    WeatherData& preset = weatherList[static_cast<size_t>(index)];
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    if (settings.skybox) preset.skyBoxColor = settings.skybox->GetColor("_Tint");
    preset.skyColor = settings.ambientSkyColor;
    if (water) preset.waterColor = water->GetColor("_horizonColor");
    if (light) {
        preset.lightColor = light->color;
        preset.lightValue = light->intensity;
    }
}

// Acts on the render settings' skybox, which need not be the material in sky.
void SceneChanger::SetNormal() {
    if (auto& skybox = engine::RenderSettings::Current().skybox) skybox->SetFloat("_Exposure", kNormalExposure);
}

void SceneChanger::SetSmallSnow() {
    if (auto& skybox = engine::RenderSettings::Current().skybox) skybox->SetFloat("_Exposure", kSmallSnowExposure);
}

// The heavy snow darkens this component's own sky material.
void SceneChanger::SetBigSnow() {
    if (sky) sky->SetFloat("_Exposure", kBigSnowExposure);
}

void SceneChanger::Describe(engine::TypeBuilder<SceneChanger>& t) {
    t.Base<engine::Script>();
    t.Field("sky", &SceneChanger::sky);
    t.Field("rain", &SceneChanger::rain);
    t.Field("water", &SceneChanger::water);
    t.Field("weatherList", &SceneChanger::weatherList);
    t.Field("light", &SceneChanger::light);
    t.Field("nowWeaher", &SceneChanger::nowWeaher);
    t.Method("Init", &SceneChanger::Init);
    t.Method("FreashScene", &SceneChanger::FreashScene);
    t.Method("SetWeather1", &SceneChanger::SetWeather1);
    t.Method("SetWeather2", &SceneChanger::SetWeather2);
    t.Method("SetWeather3", &SceneChanger::SetWeather3);
    t.Method("SetWeather4", &SceneChanger::SetWeather4);
    t.Method("GetWeather1", &SceneChanger::GetWeather1);
    t.Method("GetWeather2", &SceneChanger::GetWeather2);
    t.Method("GetWeather3", &SceneChanger::GetWeather3);
    t.Method("GetWeather4", &SceneChanger::GetWeather4);
    t.Method("SetNormal", &SceneChanger::SetNormal);
    t.Method("SetSmallSnow", &SceneChanger::SetSmallSnow);
    t.Method("SetBigSnow", &SceneChanger::SetBigSnow);
}
