/*
 * Runs the base start before posting, so the node has already been started when observers of the
 * notification react.
 */
#include "levels/nodes/SuccessNode.h"

#include "engine/reflect/TypeBuilder.h"
#include "kits/notify/NotificationCenter.h"

void SuccessNode::MissionStart() {
    MissionNode::MissionStart();
    kits::NotificationCenter::DefaultCenter().PostNotification(this, "MissionComplete");
}

void SuccessNode::Describe(engine::TypeBuilder<SuccessNode>& t) {
    t.Base<MissionNode>();
}
