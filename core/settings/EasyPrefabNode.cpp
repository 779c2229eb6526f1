/*
 * Records the parts nested below an object as a flat list and rebuilds them from it. GetNowData
 * walks the children into a tree with Collect, and Flatten writes that tree to nodeList, each
 * parent before its own parts. LoadAsset reads nodeList in that same order and finds each parent
 * from the entry's depth alone, so reordering entries moves parts to other parents. The root
 * itself is not recorded.
 */
#include "core/settings/EasyPrefabNode.h"

#include "core/settings/EasyPrefabExData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialize/Instantiate.h"

void EasyPrefabNode::Start() {
    if (AutoCreat) LoadAsset();
}

void EasyPrefabNode::LoadAsset() {
    std::vector<engine::Transform*> old = transform()->children();
    // Walks a copy of the child list, so destroying children cannot disturb the loop. Children
    // without this component are kept.
    for (engine::Transform* child : old)
        if (child->gameObject()->GetComponent<EasyPrefabNode>()) engine::Destroy(child->gameObject());

    // parents[d] is the transform that takes entries of depth d. For depths 0, 1, 1, 0 the four
    // parts go under the root, the first part, the first part and the root.
    std::vector<engine::Transform*> parents{transform()};
    // After an entry is refused, the entries below it (deeper, until one comes back to its depth)
    // are refused with it: they would land under the wrong parent.
    int skippedDepth = -1;
    for (size_t i = 0; i < nodeList.size(); ++i) {
        const EasyPrefabNodeData& entry = nodeList[i];
        // If depths run 0, 1, 2, 1 and the second entry is refused, the third is passed over and
        // the fourth is tried.
        if (skippedDepth >= 0 && entry.depth > skippedDepth) continue;
        skippedDepth = -1;
        auto refuse = [&](const std::string& why) {
            engine::LogError(gameObject()->name + ": snapshot entry " + std::to_string(i) + " (" + entry.name + ") " +
                             why + "; skipped with its parts");
            skippedDepth = entry.depth;
        };
        if (entry.depth < 0 || entry.depth >= static_cast<int>(parents.size())) {
            refuse("has no parent at depth " + std::to_string(entry.depth));
            continue;
        }
        if (!entry.prefabTemplate) {
            refuse("has no template");
            continue;
        }
        engine::GameObject* made = engine::Instantiate(entry.prefabTemplate, parents[entry.depth]);
        if (!made) {
            refuse("could not be built");
            continue;
        }
        engine::Transform* t = made->transform();
        // The recorded pose is local, so it is set once the part hangs under its parent.
        t->SetLocalPosition(entry.position);
        t->SetLocalEulerAngles(entry.angle);
        t->SetLocalScale(entry.scale);
        if (auto* settings = made->GetComponent<EasyPrefabExData>()) settings->SetExData(entry.exData);
        // Deeper slots belong to the previous sibling's parts; an entry that jumps past this
        // depth + 1 has no parent.
        parents.resize(entry.depth + 1);
        parents.push_back(t);
    }
}

void EasyPrefabNode::GetNowData() {
    nodeList.clear();
    Flatten(Collect(transform()), 0, nodeList);
}

void EasyPrefabNode::FreashAssetName() { assetName = gameObject()->name; }

std::vector<EasyPrefabNodeDataTree> EasyPrefabNode::Collect(engine::Transform* parent) {
    std::vector<EasyPrefabNodeDataTree> nodes;
    for (engine::Transform* child : parent->children()) {
        auto* node = child->gameObject()->GetComponent<EasyPrefabNode>();
        // A child without the component is passed over with everything below it, so a part deeper
        // down is not found through it.
        if (!node) continue;
        EasyPrefabNodeDataTree tree;
        tree.name = node->assetName;
        tree.position = child->localPosition();
        tree.angle = child->localEulerAngles();
        tree.scale = child->localScale();
        // With no asset name the template stays null, and LoadAsset later refuses this entry and
        // its parts.
        if (!node->assetName.empty()) {
            engine::RegisterSerializeTypes();
            tree.prefabTemplate = engine::Resources::Load<engine::Template>(node->assetName);
        }
        if (auto* settings = child->gameObject()->GetComponent<EasyPrefabExData>()) {
            // Called before dataList is copied, so the copy holds what this call leaves there.
            settings->GetExData();
            tree.exData = settings->dataList;
        }
        if (!node->CreatBySelf) tree.list = Collect(child);
        nodes.push_back(std::move(tree));
    }
    return nodes;
}

void EasyPrefabNode::Flatten(const std::vector<EasyPrefabNodeDataTree>& nodes, int depth,
                             std::vector<EasyPrefabNodeData>& out) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const EasyPrefabNodeDataTree& node = nodes[i];
        EasyPrefabNodeData entry;
        entry.name = node.name;
        entry.position = node.position;
        entry.angle = node.angle;
        entry.scale = node.scale;
        entry.depth = depth;
        entry.prefabTemplate = node.prefabTemplate;
        entry.exData = node.exData;
        entry.isFirsrOfChild = i == 0;
        out.push_back(std::move(entry));
        // The children follow their parent directly at depth + 1, which is the order LoadAsset's
        // parent lookup depends on.
        Flatten(node.list, depth + 1, out);
    }
}

void EasyPrefabNode::Describe(engine::TypeBuilder<EasyPrefabNode>& t) {
    t.Base<engine::Script>();
    t.Field("assetName", &EasyPrefabNode::assetName);
    t.Field("tag1", &EasyPrefabNode::tag1);
    t.Field("tag2", &EasyPrefabNode::tag2);
    t.Field("tag3", &EasyPrefabNode::tag3);
    t.Field("CreatBySelf", &EasyPrefabNode::CreatBySelf);
    t.Field("AutoCreat", &EasyPrefabNode::AutoCreat);
    t.Field("nodeList", &EasyPrefabNode::nodeList);
    t.Method("LoadAsset", &EasyPrefabNode::LoadAsset);
    t.Method("GetNowData", &EasyPrefabNode::GetNowData);
    t.Method("FreashAssetName", &EasyPrefabNode::FreashAssetName);
}
