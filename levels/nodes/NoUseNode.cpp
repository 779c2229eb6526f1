/*
 * Passes a start straight on to MissionComplete, which this class inherits unchanged.
 */
#include "levels/nodes/NoUseNode.h"

#include "engine/reflect/TypeBuilder.h"

void NoUseNode::MissionStart() {
    MissionComplete();
}

void NoUseNode::Describe(engine::TypeBuilder<NoUseNode>& t) {
    t.Base<MissionNode>();
}
