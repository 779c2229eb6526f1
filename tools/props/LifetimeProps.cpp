/*
 * Each script does its work from Awake or Start, with no per-frame update. Where a class has
 * initInAwake, both callbacks test the flag with opposite sense, so one applies the change and the
 * other does nothing. The Describe functions register fields and actions under strings, and
 * toolrun finds an action by that string rather than by its C++ name.
 */
#include "tools/props/LifetimeProps.h"

#include "core/helpers/ExtensityMethod.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"

void DelayDistroy::Start() { engine::Destroy(gameObject(), dalaySecond); }

void DelayDistroy::Describe(engine::TypeBuilder<DelayDistroy>& t) {
    t.Base<engine::Script>();
    t.Field("dalaySecond", &DelayDistroy::dalaySecond);
}

// Batch is named by a string here, so the compiler won't notice a rename of the method; change
// this text and the entry in Describe along with it.
void BatchScene::Start() { Invoke("Batch", 0.1f); }

void BatchScene::Batch() { batched = true; }

void BatchScene::Describe(engine::TypeBuilder<BatchScene>& t) {
    t.Base<engine::Script>();
    t.Method("Batch", &BatchScene::Batch);
}

// This runs a single time over the renderers found at that moment; a renderer added below the
// object later keeps its own shadow mode.
void SetDontCastShadow::Awake() {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false))
        r->shadowCastingMode = engine::ShadowCastingMode::Off;
}

void SetDontCastShadow::Describe(engine::TypeBuilder<SetDontCastShadow>& t) { t.Base<engine::Script>(); }

void SetGameObjectLayer::Awake() {
    if (initInAwake) SetToTargetLayer();
}

void SetGameObjectLayer::Start() {
    if (!initInAwake) SetToTargetLayer();
}

void SetGameObjectLayer::SetToTargetLayer() {
    int layer = engine::LayerMask::NameToLayer(targetlayerName);
    // A negative index means the name is unknown. Returning here leaves the objects on the layers
    // they already had.
    if (layer < 0) {
        engine::LogError("SetToTargetLayer: no layer named \"" + targetlayerName + "\"", gameObject());
        return;
    }
    ExtensityMethod::SetGameObjectLayer(gameObject(), layer, true);
}

void SetGameObjectLayer::Describe(engine::TypeBuilder<SetGameObjectLayer>& t) {
    t.Base<engine::Script>();
    t.Field("targetlayerName", &SetGameObjectLayer::targetlayerName);
    t.Field("initInAwake", &SetGameObjectLayer::initInAwake);
    t.Method("SetToTargetLayer", &SetGameObjectLayer::SetToTargetLayer);
}

void SetParent::Start() { transform()->SetParent(nullptr, true); }

void SetParent::Describe(engine::TypeBuilder<SetParent>& t) { t.Base<engine::Script>(); }

void MeshRendererInit::Awake() {
    if (initInAwake) SetMeshRendererState();
}

void MeshRendererInit::Start() {
    if (!initInAwake) SetMeshRendererState();
}

void MeshRendererInit::SetMeshRendererState() {
    if (!targetRenderer) {
        engine::LogError("Target MeshRenderer is null", gameObject());
        return;
    }
    targetRenderer->SetEnabled(targetFlag);
}

// The flag is stored before it is applied, so it lasts: a later call without an argument applies
// the same value again. It is stored even when there is no target renderer.
void MeshRendererInit::SetMeshRendererState(bool flag) {
    targetFlag = flag;
    SetMeshRendererState();
}

void MeshRendererInit::Reset() { targetRenderer = GetComponent<engine::MeshRenderer>(); }

void MeshRendererInit::Describe(engine::TypeBuilder<MeshRendererInit>& t) {
    t.Base<engine::Script>();
    t.Field("initInAwake", &MeshRendererInit::initInAwake);
    t.Field("targetRenderer", &MeshRendererInit::targetRenderer);
    t.Field("targetFlag", &MeshRendererInit::targetFlag);
    // The name has two overloads, and the cast picks the one without a parameter.
    t.Method("SetMeshRendererState", static_cast<void (MeshRendererInit::*)()>(&MeshRendererInit::SetMeshRendererState));
    t.Method("Reset", &MeshRendererInit::Reset);
}

void Replace::Awake() {
    engine::Log("xdcfds", gameObject());
    if (!replaceObj) {
        engine::LogError("Replace: nothing to put in " + gameObject()->name + "'s place", gameObject());
        return;
    }
    // The placeholder's pose and parent are read while it still exists, so its own destruction
    // comes last. Position and rotation are passed on; its scale and name are not.
    engine::Transform* own = transform();
    engine::GameObject* copy = engine::Instantiate(replaceObj, own->position(), own->rotation());
    if (copy) copy->transform()->SetParent(own->parent(), true);
    engine::Destroy(gameObject());
}

void Replace::Describe(engine::TypeBuilder<Replace>& t) {
    t.Base<engine::Script>();
    t.Field("replaceObj", &Replace::replaceObj);
}

void Dontde::Start() { engine::DontDestroyOnLoad(gameObject()); }

namespace {

// An inactive object ends the walk for its whole branch, since nothing below it can be active in
// the hierarchy. The walk goes on below a match, so a "Tree" inside another "Tree" is listed too,
// after its parent.
void CollectTrees(engine::GameObject& g, std::vector<engine::Ref<engine::GameObject>>& out) {
    if (!g.activeInHierarchy()) return;
    if (g.name == "Tree") out.emplace_back(&g);
    for (engine::Transform* child : g.transform()->children()) CollectTrees(*child->gameObject(), out);
}

}  // namespace

void Dontde::sas() {
    // Gathered first, destroyed after: searching again after each destroy would find the same
    // object forever wherever destroying is deferred to the end of the frame.
    std::vector<engine::Ref<engine::GameObject>> trees;
    for (const auto& scene : engine::World::Current().scenes())
        for (engine::GameObject* root : scene->roots)
            if (root) CollectTrees(*root, trees);
    // A nested "Tree" goes together with its parent; the test on the reference skips it when its
    // turn comes.
    for (auto& tree : trees)
        if (tree) engine::DestroyImmediate(tree.get());
}

void Dontde::Describe(engine::TypeBuilder<Dontde>& t) {
    t.Base<engine::Script>();
    // The label differs from the method name: toolrun reaches sas() through "fgfgd".
    t.Method("fgfgd", &Dontde::sas);
}
