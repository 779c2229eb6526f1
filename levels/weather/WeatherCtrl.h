#pragma once
// A simpler sky switch: the sky's exposure for the normal, light-snow and heavy-snow looks, and
// the snowfall objects of the two snow looks.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class WeatherCtrl : public engine::Script {
public:
    std::shared_ptr<engine::Material> sky;
    engine::Ref<engine::GameObject> snow1;
    engine::Ref<engine::GameObject> snow2;

    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();

    static void Describe(engine::TypeBuilder<WeatherCtrl>& t);
};
