#pragma once
// Small development scripts of the test scenes: animation-state preview, a component search demo,
// the snow switcher, a scene-load button and a trigger that logs, and field holders without
// behaviour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class AnimatorStatePreview : public engine::Script {
public:
    engine::Ref<engine::Animator> targetAnimator;
    std::vector<std::string> stateList;
    float crossfadeTime = 0.5f;

    void PlayState(std::string stateName);
    void CrossState(std::string_view stateName, float transitionDuration);
    void CrossStateByName(std::string stateName) { CrossState(stateName, crossfadeTime); }
    // The text after the last "/", else after the last "\", else the whole text.
    static std::string GetFileName(std::string_view source);

    static void Describe(engine::TypeBuilder<AnimatorStatePreview>& t);
};

class DemoScript1 : public engine::Script {
public:
    std::string targetTypeName;
    bool includeInactive = false;
    engine::Ref<engine::Component> current;
    std::vector<engine::Ref<engine::Component>> list;

    void Start() override { GetComponentList(); }
    void GetComponentList();

    static void Describe(engine::TypeBuilder<DemoScript1>& t);
};

// The snow effects switched by the test scene's buttons: one on, the others off.
class Snow : public engine::Script {
public:
    engine::Ref<engine::GameObject> Blizzard;
    engine::Ref<engine::GameObject> FastSnow;
    engine::Ref<engine::GameObject> FluffySnow;

    void Start() override { Close(); }
    void ShowBlizzard() { Show(Blizzard.get()); }
    void ShowFastSnow() { Show(FastSnow.get()); }
    void ShowFluffySnow() { Show(FluffySnow.get()); }
    void Close() { Show(nullptr); }

    static void Describe(engine::TypeBuilder<Snow>& t);

private:
    void Show(engine::GameObject* effect);
};

// A debug switch that hides or shows the mesh renderer of its own object and every one below it,
// active or not. Devices too weak for the debug shaders take it out of the scene at start.
class Wireframe : public engine::Script {
public:
    static constexpr int kLowestShaderLevel = 40;

    void Start() override;
    // The switch's state: whether the own mesh renderer is enabled.
    bool shown() const;
    // Flipping the switch: every mesh renderer from this object down follows it.
    void SetShown(bool on);
    void Toggle() { SetShown(!shown()); }

    static void Describe(engine::TypeBuilder<Wireframe>& t);
};

class setrssss : public engine::Script {
public:
    void Init();
    static void Describe(engine::TypeBuilder<setrssss>& t);
};

class triggrttrrtrt : public engine::Script {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    static void Describe(engine::TypeBuilder<triggrttrrtrt>& t);
};

class DataFillHelper : public engine::Script {
public:
    std::string sourceText;
    std::string resultText;
    static void Describe(engine::TypeBuilder<DataFillHelper>& t);
};

class TestButton : public engine::Script {
public:
    static void Describe(engine::TypeBuilder<TestButton>& t);
};

class DemoScript2 : public engine::Script {
public:
    static void Describe(engine::TypeBuilder<DemoScript2>& t);
};

class ParseProjectSetting : public engine::Script {
public:
    static void Describe(engine::TypeBuilder<ParseProjectSetting>& t);
};
