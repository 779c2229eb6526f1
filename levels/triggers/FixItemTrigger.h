#pragma once
// A slot an item snaps into: when the item's marker collider (an object named "fixcube") enters,
// the marker's parent, the item itself, is moved under this object at local position zero.
#include "engine/core/Script.h"

class FixItemTrigger : public engine::Script {
public:
    static constexpr const char* kMarkerName = "fixcube";

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<FixItemTrigger>& t);
};
