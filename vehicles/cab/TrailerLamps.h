#pragma once
// A towed body that mirrors the tractor's rear lamps (indicators, reverse, brake). The trailer
// component implements it; the cab hands it its lamps every frame.
namespace engine {
class GameObject;
}

class TrailerLamps {
public:
    virtual ~TrailerLamps() = default;
    virtual void TrackLightState(engine::GameObject* leftBackLight, engine::GameObject* rightBackLight,
                                 engine::GameObject* backRunLight, engine::GameObject* breakLight) = 0;
};
