#pragma once
// Marks a place where free ride may put a mission node.
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"

class NodePosition : public engine::Script {
public:
    // Its object's world position.
    engine::Vector3 _position() const;

    static void Describe(engine::TypeBuilder<NodePosition>& t);
};
