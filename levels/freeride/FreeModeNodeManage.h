#pragma once
// Places free ride's mission nodes on the map one at a time, at the stored node positions,
// nearest to the player first; every position is used once before any is used again. The kinds
// decide what to place (see FreeModeNodeManage_Truck); this base places nothing by itself.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/math/Vector3.h"
#include "levels/nodes/NodePosition.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

class FreeModeNodeManage : public engine::Script {
public:
    static constexpr float kStartDelay = 0.1f;        // real time, from set-up to start
    static constexpr float kDoneNodeLifetime = 15.0f;  // a completed node stays this long

    std::vector<engine::Ref<NodePosition>> notUsedPositions;
    std::vector<engine::Ref<NodePosition>> UsedPositions;

    virtual void Init();
    virtual void AddCheckPoint() {}

    // Places a node made from `source` at the next position and starts it; null without a
    // position or a node.
    engine::GameObject* AddNode(const std::shared_ptr<engine::Template>& source);
    NodePosition* GetRamdomPosition();
    void SortPositions(const engine::Vector3& position);
    engine::GameObject* CopyObj(const std::shared_ptr<engine::Template>& source, engine::Transform* parent);
    // Set-up action: the positions are the NodePosition children of the manager.
    void GetPositions();

    static void Describe(engine::TypeBuilder<FreeModeNodeManage>& t);

protected:
    void SortByPlayer();

private:
    bool warnedNoPositions_ = false;
    bool warnedNoTemplate_ = false;
};
