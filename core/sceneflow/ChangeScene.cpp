/*
 * Runs the overlay in two phases on real time. StartChange checks the request, makes the object
 * and hands it the rate and the target; Update then raises the opacity to 1, requests the load,
 * and lowers the opacity to 0 before destroying the object. isOut tells the phases apart, and Draw
 * copies the opacity to the graphic after each step.
 */
#include "core/sceneflow/ChangeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialize/AssetCodec.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/graphics/RawImage.h"
#include "kits/tween/Tweens.h"

namespace {

// An object the coming single load destroys: a scene object outside the kept scene.
bool LeftBehindByTheLoad(const engine::Object& object) {
    const engine::GameObject* owner = dynamic_cast<const engine::GameObject*>(&object);
    if (!owner)
        if (const auto* component = dynamic_cast<const engine::Component*>(&object)) owner = component->gameObject();
    // Objects that are neither a game object nor an attached component, and owners without a
    // scene, count as kept, so their tweens run on.
    if (!owner || !owner->scene()) return false;
    return owner->scene() != &engine::World::Current().dontDestroyScene();
}

}  // namespace

void ChangeScene::StartChange(std::string_view scenename, float caddtime) {
    if (engine::GameObject::Find(kObjectName)) return;
    if (engine::SceneManager::GetBuildIndexByName(scenename) < 0) {
        engine::LogError("ChangeScene: '" + std::string(scenename) + "' is not in the build; the change is refused");
        return;
    }
    engine::GameObject* made = engine::InstantiatePath(kTemplatePath);
    ChangeScene* change = made ? made->GetComponent<ChangeScene>() : nullptr;
    if (!change) {
        engine::LogError("ChangeScene: the template 'changer' has no ChangeScene");
        if (made) engine::Destroy(made);
        return;
    }
    // The object has to outlive the load it requests, or nothing would be left to fade out in the
    // new scene.
    engine::DontDestroyOnLoad(made);
    change->addtime = caddtime;
    change->loadName = std::string(scenename);
    // The check at the top finds a running change by this name, so the instance must carry it
    // until it is destroyed.
    made->name = std::string(kObjectName);
}

void ChangeScene::Awake() {
    lastTime = engine::Time::realtimeSinceStartup();
    Draw();
}

void ChangeScene::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    // With addtime 5 and a frame of 0.02 s the step is 0.1, so either phase takes about ten
    // frames.
    const float step = static_cast<float>((now - lastTime) * addtime);
    if (isOut) {
        nowalpha += step;
        if (nowalpha >= 1.0f) {
            nowalpha = 1.0f;
            // Switched together with the load request, so the load is asked for once and the next
            // Update starts fading out.
            isOut = false;
            // Tweens of the scene being left must not call into objects that the load destroys;
            // a kept object's tweens and free-standing calls (the loader's release) run on.
            kits::Tweens::KillOwnedBy(LeftBehindByTheLoad);
            engine::SceneManager::LoadScene(loadName);
        }
    } else {
        nowalpha -= step;
        if (nowalpha <= 0.0f) {
            nowalpha = 0.0f;
            engine::Destroy(gameObject());
        }
    }
    lastTime = now;
    Draw();
}

void ChangeScene::Draw() {
    if (!overlay) return;
    overlay->texture = image;
    overlay->color = engine::Color(1.0f, 1.0f, 1.0f, nowalpha);
}

// lastTime is left out because Awake sets it from the clock.
void ChangeScene::Describe(engine::TypeBuilder<ChangeScene>& t) {
    t.Base<engine::Script>();
    t.Field("image", &ChangeScene::image);
    t.Field("overlay", &ChangeScene::overlay);
    t.Field("nowalpha", &ChangeScene::nowalpha);
    t.Field("addtime", &ChangeScene::addtime);
    t.Field("isOut", &ChangeScene::isOut);
    t.Field("loadName", &ChangeScene::loadName);
}
