/*
 * Reads the object's transform afresh on each call, so a moved marker reports its new place.
 */
#include "levels/nodes/NodePosition.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

engine::Vector3 NodePosition::_position() const {
    return transform()->position();
}

void NodePosition::Describe(engine::TypeBuilder<NodePosition>& t) {
    t.Base<engine::Script>();
}
