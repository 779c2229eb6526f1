#pragma once
// Small props that change their object once: go after a while, stop casting shadows, take a
// layer, leave their parents, switch a mesh renderer, or swap a placeholder for the real object.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class MeshRenderer;
class Template;
}  // namespace engine

class DelayDistroy : public engine::Script {
public:
    float dalaySecond = 10.0f;
    void Start() override;
    static void Describe(engine::TypeBuilder<DelayDistroy>& t);
};

// Our renderer draws every mesh on its own, so there is nothing to combine; Batch stays as the
// named step levels call.
class BatchScene : public engine::Script {
public:
    bool batched = false;
    void Start() override;
    void Batch();
    static void Describe(engine::TypeBuilder<BatchScene>& t);
};

class SetDontCastShadow : public engine::Script {
public:
    void Awake() override;
    static void Describe(engine::TypeBuilder<SetDontCastShadow>& t);
};

class SetGameObjectLayer : public engine::Script {
public:
    std::string targetlayerName = "Ground";
    bool initInAwake = true;
    void Awake() override;
    void Start() override;
    void SetToTargetLayer();
    static void Describe(engine::TypeBuilder<SetGameObjectLayer>& t);
};

class SetParent : public engine::Script {
public:
    void Start() override;
    static void Describe(engine::TypeBuilder<SetParent>& t);
};

class MeshRendererInit : public engine::Script {
public:
    bool initInAwake = true;
    engine::Ref<engine::MeshRenderer> targetRenderer;
    bool targetFlag = false;
    void Awake() override;
    void Start() override;
    void SetMeshRendererState();
    void SetMeshRendererState(bool flag);
    void Reset();
    static void Describe(engine::TypeBuilder<MeshRendererInit>& t);
};

class Replace : public engine::Script {
public:
    std::shared_ptr<engine::Template> replaceObj;
    void Awake() override;
    static void Describe(engine::TypeBuilder<Replace>& t);
};

class Dontde : public engine::Script {
public:
    void Start() override;
    // Removes every active object named "Tree", at once: a tidy-up while a level is built.
    void sas();
    static void Describe(engine::TypeBuilder<Dontde>& t);
};
