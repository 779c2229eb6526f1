#pragma once
// A re-armable mission element beside the node tree: a trigger volume starts it when the vehicle
// drives in; after completing it rests for waitResetTime seconds of game time and then resets
// itself. The object's name shows the state: "--Running", "--Done", "--Wait".
#include <memory>
#include <string>
#include <vector>

#include "core/settings/EasyPrefabExData.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

class MissionItem : public EasyPrefabExData {
public:
    static constexpr const char* kRunningSuffix = "--Running";
    static constexpr const char* kDoneSuffix = "--Done";
    static constexpr const char* kWaitSuffix = "--Wait";

    std::string nodeName;
    float waitResetTime = 10.0f;
    bool isActive = false;
    bool isComplete = false;
    bool isWait = false;
    float realWaitResetTime = 0.0f;
    int ID = 0;

    void GetExData() override;
    virtual void MissionInit() {}
    // Ignored while the item rests.
    virtual void MissionStart();
    virtual void MissionComplete();
    virtual void MissionReset();
    virtual void HideMission() {}
    virtual void ShowMission() {}
    virtual void SetWait();

    // A copy under parent, active, with its local pose cleared and scale 1.
    engine::GameObject* CopyObj(engine::GameObject* original, engine::Transform* parent);
    engine::GameObject* CopyObj(const std::shared_ptr<engine::Template>& source, engine::Transform* parent);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<MissionItem>& t);

private:
    static engine::GameObject* Settle(engine::GameObject* copy);
};
