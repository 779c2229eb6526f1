#pragma once
// The finish of a level: the vehicle (an object tagged "Player") entering it wins the main
// mission by posting "MissionComplete" to the level rule.
#include "engine/core/Script.h"

class EndTriger : public engine::Script {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<EndTriger>& t);
};
