#pragma once
// Base of every mission node. A level's missions are a tree of objects: a node is started by its
// parent or by the sibling before it, does its work, completes, and then starts the next, the
// previous or a chosen sibling. Starts and completions are plain nested calls, so a node that
// completes inside its own start has started the next node before its start returns. The
// settings are named values, so level templates can be stored and rebuilt (see EasyPrefabExData).
// The object's name shows the state: base name, then "--Running..." or "--Done".
#include <functional>
#include <string>
#include <vector>

#include "core/settings/EasyPrefabExData.h"

class MissionNode : public EasyPrefabExData {
public:
    enum class JumpType { NEXT = 0, BACK = 1, JUMP = 2 };

    static constexpr const char* kRunningSuffix = "--Running...";
    static constexpr const char* kDoneSuffix = "--Done";
    // Auto-completing nodes that jump into each other would otherwise recurse without end.
    static constexpr int kMaxChainDepth = 64;

    JumpType jumpType = JumpType::NEXT;
    int JumpTo = 0;
    bool isParent = false;
    bool isParallel = false;
    bool isAutoComplete = false;
    bool isCompleteParent = false;
    std::string nodeName;
    bool useJump = true;

    bool isActive = false;
    // Run once at completion, then cleared (the free-ride manager chains its next node with it).
    std::function<void()> overEvent;

    void GetExData() override;
    void SetExData(const std::vector<EasyPrefabsStringData>& list) override;
    virtual void MissionInit();
    virtual void MissionStart();
    virtual void MissionComplete();
    // For a node that ends without completing.
    void CheckMissionOverEvent();

    // A node's base name defaults to its object's name.
    void Awake() override;
    // Initialises the node before its first frame, unless that already happened.
    void Start() override;

    // Start or complete another node through the chain guard; null does nothing.
    static void StartNode(MissionNode* node);
    static void CompleteNode(MissionNode* node);

    static void Describe(engine::TypeBuilder<MissionNode>& t);

protected:
    void SetStateName(const char* suffix);
    MissionNode* ParentNode() const;

private:
    void Jump();
    // A node started before its first frame (by its parent, a sibling's jump or the free-ride
    // manager) still needs its own set-up, and it must come before the start, not undo it later.
    bool initialised_ = false;
    static bool EnterChain(MissionNode* node, const char* what);
    static inline int chainDepth_ = 0;
};
