/*
 * Holds test-scene helpers that act on their own object or on referenced ones, plus classes that
 * merely register fields or their base. The scripts share no state with one another. Each Describe
 * binds names to members, and some bound names differ from the method behind them.
 */
#include "tools/debug/DebugScripts.h"

#include "core/helpers/ExtensityMethod.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/app/Application.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"

// Does nothing while no animator is set.
void AnimatorStatePreview::PlayState(std::string stateName) {
    if (targetAnimator) targetAnimator->Play(stateName);
}

void AnimatorStatePreview::CrossState(std::string_view stateName, float transitionDuration) {
    if (targetAnimator) targetAnimator->CrossFadeInFixedTime(stateName, transitionDuration);
}

std::string AnimatorStatePreview::GetFileName(std::string_view source) {
    size_t at = source.rfind('/');
    // The backslash counts only when there is no slash at all: a/b\c gives b\c. A text ending in
    // the separator used gives an empty name.
    if (at == std::string_view::npos) at = source.rfind('\\');
    return std::string(at == std::string_view::npos ? source : source.substr(at + 1));
}

void AnimatorStatePreview::Describe(engine::TypeBuilder<AnimatorStatePreview>& t) {
    t.Base<engine::Script>();
    t.Field("targetAnimator", &AnimatorStatePreview::targetAnimator);
    t.Field("stateList", &AnimatorStatePreview::stateList);
    t.Field("crossfadeTime", &AnimatorStatePreview::crossfadeTime);
    t.Method("PlayState", &AnimatorStatePreview::PlayState);
    // The bound name leads to the one-argument form, which fills in crossfadeTime as the duration.
    t.Method("CrossState", &AnimatorStatePreview::CrossStateByName);
}

void DemoScript1::GetComponentList() {
    current = ExtensityMethod::GetComponentInChildren(gameObject(), targetTypeName, includeInactive);
    // Emptied first, or a second call would append the same components again; Start already makes
    // one call.
    list.clear();
    for (engine::Component* c : ExtensityMethod::GetComponentsInChildren(gameObject(), targetTypeName, includeInactive))
        list.emplace_back(c);
}

void DemoScript1::Describe(engine::TypeBuilder<DemoScript1>& t) {
    t.Base<engine::Script>();
    t.Field("targetTypeName", &DemoScript1::targetTypeName);
    t.Field("includeInactive", &DemoScript1::includeInactive);
    t.Field("current", &DemoScript1::current);
    t.Field("list", &DemoScript1::list);
    t.Method("GetComponentList", &DemoScript1::GetComponentList);
}

void Snow::Show(engine::GameObject* effect) {
    // A null effect matches none of the objects checked, so those that are set go off. That is how
    // Close works, and showing an unset field has the same result.
    for (engine::GameObject* g : {Blizzard.get(), FastSnow.get(), FluffySnow.get()})
        if (g) g->SetActive(g == effect);
}

void Snow::Describe(engine::TypeBuilder<Snow>& t) {
    t.Base<engine::Script>();
    t.Field("Blizzard", &Snow::Blizzard);
    t.Field("FastSnow", &Snow::FastSnow);
    t.Field("FluffySnow", &Snow::FluffySnow);
    // These names are also field names above; the methods behind them are the Show ones.
    t.Method("Blizzard", &Snow::ShowBlizzard);
    t.Method("FastSnow", &Snow::ShowFastSnow);
    t.Method("FluffySnow", &Snow::ShowFluffySnow);
    t.Method("Close", &Snow::Close);
}

void Wireframe::Start() {
    // Level 40 itself passes; 39 and below switch the object off.
    if (engine::SystemInfo::graphicsShaderLevel() < kLowestShaderLevel) gameObject()->SetActive(false);
}

bool Wireframe::shown() const {
    // The own renderer alone decides, though SetShown also changes those below. An object without
    // one reads as not shown.
    auto* own = gameObject()->GetComponent<engine::MeshRenderer>();
    return own && own->enabled();
}

void Wireframe::SetShown(bool on) {
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->SetEnabled(on);
}

void Wireframe::Describe(engine::TypeBuilder<Wireframe>& t) {
    t.Base<engine::Script>();
    // Bound as Wireframe, a call flips the state rather than setting it.
    t.Method("Wireframe", &Wireframe::Toggle);
}

// The scene it asks for is not in the build; the scene manager logs that and changes nothing.
void setrssss::Init() { engine::SceneManager::LoadScene("1"); }

void setrssss::Describe(engine::TypeBuilder<setrssss>& t) {
    t.Base<engine::Script>();
    t.Method("Init", &setrssss::Init);
}

// Which collider came in makes no difference to the message.
void triggrttrrtrt::OnTriggerEnter(engine::Collider&) { engine::Log("hhhhhh", gameObject()); }

void triggrttrrtrt::Describe(engine::TypeBuilder<triggrttrrtrt>& t) { t.Base<engine::Script>(); }

void DataFillHelper::Describe(engine::TypeBuilder<DataFillHelper>& t) {
    t.Base<engine::Script>();
    t.Field("sourceText", &DataFillHelper::sourceText);
    t.Field("resultText", &DataFillHelper::resultText);
}

void TestButton::Describe(engine::TypeBuilder<TestButton>& t) { t.Base<engine::Script>(); }
void DemoScript2::Describe(engine::TypeBuilder<DemoScript2>& t) { t.Base<engine::Script>(); }
void ParseProjectSetting::Describe(engine::TypeBuilder<ParseProjectSetting>& t) { t.Base<engine::Script>(); }
