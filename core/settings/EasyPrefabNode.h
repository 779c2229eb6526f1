#pragma once
// A nested set-up of parts (a level's mission nodes, items and detectors) that can be recorded as
// a flat snapshot (template, pose and settings of each part) and rebuilt from it when the level
// starts. Sits on the root of the set-up and on each nested part.
#include <string>
#include <vector>

#include "core/settings/EasyPrefabNodeData.h"
#include "core/settings/EasyPrefabNodeDataTree.h"
#include "engine/core/Script.h"

class EasyPrefabNode : public engine::Script {
public:
    std::string assetName;  // the part's template path
    std::string tag1;
    std::string tag2;
    std::string tag3;
    bool CreatBySelf = false;  // builds its own children: a snapshot does not descend into it
    bool AutoCreat = false;    // rebuild from the snapshot when the object starts
    std::vector<EasyPrefabNodeData> nodeList;

    void Start() override;

    // Replaces the nested parts below this object by fresh instances built from nodeList.
    void LoadAsset();
    // Records the nested parts below this object into nodeList (a level-building step).
    void GetNowData();
    void FreashAssetName();

    static void Describe(engine::TypeBuilder<EasyPrefabNode>& t);

private:
    static std::vector<EasyPrefabNodeDataTree> Collect(engine::Transform* parent);
    static void Flatten(const std::vector<EasyPrefabNodeDataTree>& nodes, int depth,
                        std::vector<EasyPrefabNodeData>& out);
};
