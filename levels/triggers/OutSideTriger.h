#pragma once
// The edge of the playable area: the vehicle (an object tagged "Player") entering it posts
// "OutSide" for whoever in the level listens to it.
#include "engine/core/Script.h"

class OutSideTriger : public engine::Script {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<OutSideTriger>& t);
};
