#pragma once
// The edge of the playable area: the vehicle (an object tagged "Player") entering it posts
// "OutSide". Nothing in the game listens yet; the post is kept for levels that will.
#include "engine/core/Script.h"

class OutSideTriger : public engine::Script {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<OutSideTriger>& t);
};
