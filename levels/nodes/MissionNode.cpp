/*
 * Passes control through a tree of mission nodes. MissionStart sets a node up if needed, starts
 * its first child or all of its children, and completes the node at once when isAutoComplete is
 * set. MissionComplete goes on to the parent, then to a sibling, then to overEvent. These steps to
 * other nodes go through StartNode and CompleteNode, which share one static depth counter that
 * cuts off endless chains.
 */
#include "levels/nodes/MissionNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

MissionNode* NodeOn(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<MissionNode>() : nullptr;
}

}  // namespace

void MissionNode::Awake() {
    if (nodeName.empty()) nodeName = gameObject()->name;
}

void MissionNode::Start() {
    // A node that was started earlier must not be set up again here: MissionInit would strip the
    // running suffix, and an override such as the gate's would hide its view.
    if (!initialised_) MissionInit();
}

void MissionNode::GetExData() {
    EasyPrefabExData::GetExData();
    nodeName = gameObject()->name;
    RegisterValue(jumpType, "jumpType");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(isParent, "isParent");
    RegisterValue(isParallel, "isParallel");
    RegisterValue(isAutoComplete, "isAutoComplete");
    RegisterValue(isCompleteParent, "isCompleteParent");
    RegisterValue(nodeName, "nodeName");
    RegisterValue(useJump, "useJump");
}

void MissionNode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
    EasyPrefabExData::SetExData(list);
    for (const EasyPrefabsStringData& entry : list) {
        if (entry.Name == "nodeName") {
            gameObject()->name = entry.value;
        } else if (entry.Name == "jumpType") {
            // Text that matches no JumpType leaves the current value in place.
            if (std::optional<JumpType> value = GetEnumValue<JumpType>(entry.value)) jumpType = *value;
        }
    }
}

void MissionNode::SetStateName(const char* suffix) {
    gameObject()->name = nodeName + suffix;
}

void MissionNode::MissionInit() {
    initialised_ = true;
    gameObject()->name = nodeName;
}

void MissionNode::MissionStart() {
    if (!initialised_) MissionInit();
    // Set before the children start, because a child with isCompleteParent can complete this node
    // within the calls below. Set afterwards, the flag would mark a finished node as running.
    isActive = true;
    SetStateName(kRunningSuffix);
    if (isParent) {
        engine::Transform* self = transform();
        if (isParallel) {
            // Starting a child may move objects about; walk the children as they were.
            std::vector<engine::Ref<engine::GameObject>> children;
            for (engine::Transform* child : self->children()) children.emplace_back(child->gameObject());
            for (const auto& child : children)
                if (child) StartNode(child->GetComponent<MissionNode>());
        } else if (self->childCount() > 0) {
            StartNode(NodeOn(self->GetChild(0)));
        }
    }
    // A derived start that called this one resumes with the node already done, which is why
    // CranOnItemNode and GetBodyNode test isActive after the base call.
    if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
    SetStateName(kDoneSuffix);
    // Cleared before control passes on, so that a later node can jump back and start this one
    // again without the flag being wiped afterwards.
    isActive = false;
    // When isCompleteParent and useJump are both set, everything the parent's completion sets off
    // runs before this node's own jump.
    if (isCompleteParent) CompleteNode(ParentNode());
    if (useJump) Jump();
    CheckMissionOverEvent();
}

void MissionNode::CheckMissionOverEvent() {
    if (!overEvent) return;
    // Moved out and cleared before the call, so the callback can store a new overEvent and a
    // nested completion does not run the old one twice.
    std::function<void()> event = std::move(overEvent);
    overEvent = nullptr;
    event();
}

MissionNode* MissionNode::ParentNode() const {
    return NodeOn(transform()->parent());
}

// A node at the top of a scene has no siblings to go to: its chain ends there.
void MissionNode::Jump() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    int index = transform()->GetSiblingIndex();
    int count = parent->childCount();
    int target = -1;
    switch (jumpType) {
        case JumpType::NEXT:
            target = index + 1;
            break;
        case JumpType::BACK:
            target = index - 1;
            break;
        case JumpType::JUMP:
            target = JumpTo;
            break;
    }
    // Among three siblings, NEXT from index 2 gives 3 and BACK from index 0 gives -1. Both lie
    // outside 0 to 2 and end the chain, as does a JumpTo beyond the last sibling.
    if (target < 0 || target >= count) return;
    // A sibling without a mission node ends the chain too; it is not skipped over.
    StartNode(NodeOn(parent->GetChild(target)));
}

bool MissionNode::EnterChain(MissionNode* node, const char* what) {
    // The counter holds the calls open at this moment: a depth of 63 admits one more, a depth of
    // 64 logs an error and refuses.
    if (chainDepth_ < kMaxChainDepth) return true;
    engine::LogError("MissionNode: " + std::string(what) + " of " + node->gameObject()->name +
                         " stopped, the chain is deeper than " + std::to_string(kMaxChainDepth) + " calls",
                     node);
    return false;
}

namespace {
// Counts one open call and gives it back when the scope ends, even by an exception. A missed
// decrement would shorten the chains of all nodes from then on, since they share the counter.
struct ChainStep {
    explicit ChainStep(int& depth) : depth_(depth) { ++depth_; }
    ~ChainStep() { --depth_; }
    int& depth_;
};
}  // namespace

void MissionNode::StartNode(MissionNode* node) {
    if (!node || !EnterChain(node, "start")) return;
    // Created after the check, so a refused call leaves the depth as it was.
    ChainStep step(chainDepth_);
    node->MissionStart();
}

void MissionNode::CompleteNode(MissionNode* node) {
    if (!node || !EnterChain(node, "completion")) return;
    ChainStep step(chainDepth_);
    node->MissionComplete();
}

void MissionNode::Describe(engine::TypeBuilder<MissionNode>& t) {
    t.Base<EasyPrefabExData>();
    t.Field("jumpType", &MissionNode::jumpType);
    t.Field("JumpTo", &MissionNode::JumpTo);
    t.Field("isParent", &MissionNode::isParent);
    t.Field("isParallel", &MissionNode::isParallel);
    t.Field("isAutoComplete", &MissionNode::isAutoComplete);
    t.Field("isCompleteParent", &MissionNode::isCompleteParent);
    t.Field("nodeName", &MissionNode::nodeName);
    t.Field("useJump", &MissionNode::useJump);
    t.Method("MissionInit", &MissionNode::MissionInit);
    t.Method("MissionStart", &MissionNode::MissionStart);
    t.Method("MissionComplete", &MissionNode::MissionComplete);
}
