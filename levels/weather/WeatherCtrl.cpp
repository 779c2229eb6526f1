/*
 * Sets the exposure on the sky material assigned here, not on the render settings' skybox, with
 * the values SceneChanger defines, so that both classes give a look the same exposure.
 */
#include "levels/weather/WeatherCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "levels/weather/SceneChanger.h"

namespace {
void Expose(const std::shared_ptr<engine::Material>& sky, float exposure) {
    if (sky) sky->SetFloat("_Exposure", exposure);
}
// An object whose own active flag is already on is left alone, so choosing the same look twice
// does not switch it on again; an unset one is skipped.
void Show(const engine::Ref<engine::GameObject>& object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}
}  // namespace

void WeatherCtrl::SetNormal() {
    Expose(sky, SceneChanger::kNormalExposure);
}

void WeatherCtrl::SetSmallSnow() {
    Expose(sky, SceneChanger::kSmallSnowExposure);
    Show(snow1);
}

void WeatherCtrl::SetBigSnow() {
    Expose(sky, SceneChanger::kBigSnowExposure);
    Show(snow2);
}

void WeatherCtrl::Describe(engine::TypeBuilder<WeatherCtrl>& t) {
    t.Base<engine::Script>();
    t.Field("sky", &WeatherCtrl::sky);
    t.Field("snow1", &WeatherCtrl::snow1);
    t.Field("snow2", &WeatherCtrl::snow2);
    t.Method("SetNormal", &WeatherCtrl::SetNormal);
    t.Method("SetSmallSnow", &WeatherCtrl::SetSmallSnow);
    t.Method("SetBigSnow", &WeatherCtrl::SetBigSnow);
}
